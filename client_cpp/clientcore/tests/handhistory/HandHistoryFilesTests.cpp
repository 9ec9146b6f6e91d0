// File names, the byte-order mark and separators of appends, and the clean-up of old files.
#include "HandFixture.h"

#include "base/EException.h"

#include "clientcore/handhistory/CHandHistoryTextWriter.h"
#include "clientcore/handhistory/HandHistoryFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace hhtest;
namespace fs = std::filesystem;
namespace hh = Poker::cc::hh;

TEST(HandHistoryFiles, CleanUpDeletesOnlyDatedHandFilesOlderThanTheDaysToKeep)
{
    const std::vector<std::string> names = {"HH20240301 a.txt", "HH20240302 b.txt", "HH20240301.txt",
                                            "HH2024031 x.txt",  "Notes.txt",        "HHabcdefgh x.txt",
                                            "HH20240301 a.log"};
    struct Case {
        const char* now;
        std::int32_t days;
        std::vector<std::string> deleted;
    };
    const Case cases[] = {
        // 30 days: the file of March 1st is 31 days old at April 1st.
        {"2024-04-01 00:00:00", 30, {"HH20240301 a.txt"}},
        {"2024-03-31 23:59:59", 30, {}},
        // 0 days: every file of an earlier day.
        {"2024-03-02 12:00:00", 0, {"HH20240301 a.txt"}},
        {"2030-01-01 00:00:00", -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.now) + " days " + std::to_string(c.days));
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        for (const std::string& name : names)
            std::ofstream(folder / name) << "x";
        hh::removeOldHandHistoryFiles(folder.string().c_str(), c.days, c.now);
        for (const std::string& name : names) {
            const bool gone = std::find(c.deleted.begin(), c.deleted.end(), name) != c.deleted.end();
            EXPECT_EQ(fs::exists(folder / name), !gone) << name;
        }
    }
}

TEST(HandHistoryFiles, AppendStartsANewOrEmptyFileWithTheMarkAndSeparatesLaterHands)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/deep/er";
    hh::appendLinesToFile(folder.c_str(), "a.txt", {"one", "two"}, true);
    hh::appendLinesToFile(folder.c_str(), "a.txt", {"three"}, true);
    EXPECT_EQ(readFile(folder + "/a.txt"), "\xEF\xBB\xBFone\r\ntwo\r\n\r\n\r\nthree\r\n");
    std::ofstream(folder + "/empty.txt").flush();
    hh::appendLinesToFile(folder.c_str(), "empty.txt", {"x"}, true);
    EXPECT_EQ(readFile(folder + "/empty.txt"), "\xEF\xBB\xBFx\r\n");
}

TEST(HandHistoryFiles, AFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/plain";
    std::ofstream(file) << "x";
    try {
        hh::appendLinesToFile((file + "/sub").c_str(), "a.txt", {"x"}, true);
        FAIL() << "no error";
    } catch (const vex::base::EException& e) {
        EXPECT_EQ(std::string(e.message().view()), "Cannot create path: " + file + "/sub");
    }
}

TEST(HandHistoryFiles, FileNamesOfCashAndTournamentTables)
{
    TestContext context;
    context.now = "2024-03-07 23:59:59";
    Poker::CTableInfoPermanent table = sunsetTable();
    table.name = "Sun: set/6";
    {
        Poker::cc::CHandHistoryTextWriter writer(context, table, {}, 1);
        EXPECT_EQ(writer.fileName(), "HH20240307 Sun_ set_6 (#48211) - 0.50-1 - Real Money No Limit Hold_em.txt");
    }
    table.flags |= Poker::CTableFlagsMixin::kFastFold;
    {
        Poker::cc::CHandHistoryTextWriter writer(context, table, {}, 1);
        EXPECT_EQ(writer.fileName(),
                  "HH20240307 Sun_ set_6 (#48211) - 0.50-1 - Real Money No Limit Hold_em Rapid (Entry 1).txt");
    }

    table = sunsetTable();
    table.tournamentId = 98765;
    table.gameType = 'O';
    table.potType = 'P';
    Poker::CTournamentInfoEx tournament;
    tournament.buyIn = 1000;
    tournament.moneyType = 'R';
    tournament.entryFee = 100;
    tournament.entryFeeMoneyType = 'R';
    struct Case {
        std::uint32_t maxEntries;
        bool reEntry;
        const char* expected;
    };
    const Case cases[] = {
        {1, false, "HH20240307 T98765 Pot Limit Omaha 10 + 1.txt"},
        // The entry part "(1/3)" keeps no slash: a file name cannot hold one.
        {3, false, "HH20240307 T98765 (1_3) Pot Limit Omaha 10 + 1.txt"},
        {3, true, "HH20240307 T98765 (#1) Pot Limit Omaha 10 + 1.txt"},
    };
    for (const Case& c : cases) {
        tournament.maxEntries = c.maxEntries;
        tournament.flags = c.reEntry ? 1u << 21 : 0u;
        Poker::cc::CHandHistoryTextWriter writer(context, table, tournament, 1);
        EXPECT_EQ(writer.fileName(), c.expected);
    }
}
