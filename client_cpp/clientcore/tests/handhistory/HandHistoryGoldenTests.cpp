// Two scripted hands written into one file, compared byte for byte with a file written by hand.
#include "HandFixture.h"

#include "clientcore/handhistory/CHandHistoryRecorder.h"
#include "clientcore/handhistory/CHandHistoryTextWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <algorithm>
#include <csignal>
#include <filesystem>

using namespace hhtest;
using Poker::cc::CHandHistoryRecorder;
using Poker::cc::CHandHistoryTextWriter;

namespace {

const char* kFileName = "HH20260307 Sunset 6 (#48211) - 0.50-1 - Real Money No Limit Hold_em.txt";

std::string golden() { return readFile(std::string(VEX_TEST_DATA_DIR) + "/golden-two-hands.txt"); }

// Writes fail once the file would pass `bytes`; the default again when destroyed.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

struct GoldenHands : ::testing::Test {
    QTemporaryDir dir;
    TestContext context;
    std::string folder = dir.path().toStdString() + "/carol/";
    HandBuilder first = goldenFirstHand();
    HandBuilder second = goldenSecondHand();

    GoldenHands()
    {
        context.starts[777001] = "2026-03-07 09:05:02";
        context.starts[777002] = "2026-03-07 09:07:10";
    }
    bool write(std::uint64_t gameId)
    {
        CHandHistoryTextWriter writer(context, sunsetTable(), {}, gameId);
        return writer.writeHand(folder.c_str());
    }
    std::string file() const { return readFile(folder + kFileName); }
};

} // namespace

// The show-down of the first hand comes in one state: Carol shows, Alice mucks, Bob shows. The
// data model plays the actions of one state grouped by kind, so Bob's show follows Carol's, with
// the cards that only the state after the group holds; the blinds of the deal state move as one
// group of chips before the big blind's action, whose seat line still shows the stack before it.
TEST_F(GoldenHands, TwoHandsMakeTheHandWrittenFileByteForByte)
{
    // The hands start from a state the server sent before the blinds, or from the blinds and the
    // deal, before which the data model puts the table as it was.
    for (const std::size_t firstSent : {0, 1}) {
        SCOPED_TRACE(firstSent == 0 ? "clean start sent" : "opening states made by the data model");
        TestContext fresh;
        fresh.starts = context.starts;
        first.feed(fresh.games(), SIZE_MAX, firstSent);
        ASSERT_TRUE(CHandHistoryTextWriter(fresh, sunsetTable(), {}, 777001).writeHand(folder.c_str()));
        second.feed(fresh.games(), SIZE_MAX, firstSent);
        ASSERT_TRUE(CHandHistoryTextWriter(fresh, sunsetTable(), {}, 777002).writeHand(folder.c_str()));
        EXPECT_EQ(file(), golden());
        // A written hand is never written again, whatever state follows.
        EXPECT_FALSE(CHandHistoryTextWriter(fresh, sunsetTable(), {}, 777001).writeHand(folder.c_str()));
        EXPECT_EQ(file(), golden());
        std::filesystem::remove(folder + kFileName);
    }
}

TEST_F(GoldenHands, AFailedAppendLeavesNoPartOfTheHandAndTheRetryWritesItOnce)
{
    first.feed(context.games());
    ASSERT_TRUE(write(777001));
    second.feed(context.games());
    const auto before = std::filesystem::file_size(folder + kFileName);
    {
        FileSizeLimit limit(before + 40); // room for the separator and part of a line only
        EXPECT_FALSE(write(777002));
    }
    EXPECT_EQ(std::filesystem::file_size(folder + kFileName), before);
    EXPECT_TRUE(write(777002)); // the next applied state tries again
    EXPECT_EQ(file(), golden());
}

TEST_F(GoldenHands, TournamentHandsNameTheTournamentLevelTableAndFinishers)
{
    for (std::size_t i = 0; i < first.stateCount(); ++i)
        first.stored(i).second.m_tournLevel = 13;
    first.feed(context.games());
    Poker::CTableInfoPermanent table = sunsetTable();
    table.tournamentId = 98765;
    Poker::CTournamentInfoEx tournament;
    tournament.name = "Sunday\nSpecial";
    tournament.buyIn = 1000;
    tournament.moneyType = 'R';
    tournament.entryFee = 100;
    tournament.entryFeeMoneyType = 'R';
    Poker::CPlayerInTournamentInfo bob;
    bob.playerId = 1002;
    bob.place = 3;
    bob.mainPrizeAmount = 10000;
    bob.secondPrizeAmount = 2000;
    Poker::CPlayerInTournamentInfo aliceElsewhere; // another entry of Alice's: not this seat
    aliceElsewhere.playerId = 1001;
    aliceElsewhere.playerEntryIdx = 1;
    aliceElsewhere.place = 9;
    context.players = {aliceElsewhere, bob};

    struct Case {
        std::vector<std::uint64_t> tables;
        const char* tableLine;
    };
    const Case cases[] = {
        {{111, 48211}, "Table '98765 2'(48211) 4-max Seat #1 is the button"},
        {{111}, "Table '98765 0'(48211) 4-max Seat #1 is the button"},
    };
    for (const Case& c : cases) {
        context.tableIds = c.tables;
        CHandHistoryTextWriter writer(context, table, tournament, 777001);
        CHandHistoryTextWriter::Lines lines;
        ASSERT_TRUE(writer.formatLines(lines));
        ASSERT_GT(lines.size(), 2u);
        EXPECT_EQ(lines[0], "Velmora Hand #777001: Tournament (Sunday Special)#98765, 10+1 Hold'em No Limit - "
                            "Level XIV (0.50/1) - 2026/03/07 9:05:02 UTC");
        EXPECT_EQ(lines[1], c.tableLine);
        const auto summary = std::find(lines.begin(), lines.end(), "*** SUMMARY ***");
        ASSERT_NE(summary, lines.end());
        EXPECT_EQ(*(summary - 1), "Bob finished the tournament in 3rd place and received 120.");
        EXPECT_EQ(*(summary - 2), "Carol collected 99.50 from side pot");
    }
}
