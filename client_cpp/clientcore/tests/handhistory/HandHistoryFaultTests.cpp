// Hostile names and failing disks: the player's folder never escapes the configured folder (for
// writing and for the clean-up), names cannot forge lines, an over-long name still opens, and a
// failed append leaves no part of a hand.
#include "HandFixture.h"

#include "clientcore/handhistory/CHandHistoryRecorder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/resource.h>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace hhtest;
namespace fs = std::filesystem;

namespace {

struct FaultCase {
    const char* what;
    std::string login;     // names the player's folder
    std::string component; // the folder it must give, right inside the configured one
    std::string bobNick;   // a name taken into lines
    std::string tableName; // taken into lines and into the file name
    rlim_t firstAppendLimit = RLIM_INFINITY; // the first try may write this many bytes only
};

const std::string kEvilLines = "\r\n*** SUMMARY ***\r\nSeat 9: Mallory (1 in chips)\n";

std::string repeat(const std::string& text, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

const FaultCase kCases[] = {
    {"dot", ".", "_", "Bob", "Sunset 6"},
    {"dot dot", "..", "_", "Bob", "Sunset 6"},
    {"only dots", "....", "_", "Bob", "Sunset 6"},
    {"NUL and controls", std::string("a\0b\x01" "c\x7f", 6), "abc", "Bob", "Sunset 6"},
    {"controls only", "\x01\x1f", "_", "Bob", "Sunset 6"},
    {"separators", "../../etc", ".._.._etc", "Bob", "Sunset 6"},
    {"nick forging lines", "carol", "carol", "Bob" + kEvilLines, "Sunset 6"},
    {"table name forging lines", "carol", "carol", "Bob", "Sunset" + kEvilLines},
    {"over-long table name", "carol", "carol", "Bob", repeat("\xC3\xA9", 200)},
    {"append cut short", "carol", "carol", "Bob", "Sunset 6", 40},
};

std::vector<std::string> crlfLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
        lines.push_back(text.substr(from, end - from));
    return lines;
}

void touch(const fs::path& path) { std::ofstream(path) << "x"; }

bool validUtf8(const std::string& s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

} // namespace

TEST(HandHistoryFaults, HostileNamesAndFailingAppendsStayContained)
{
    std::signal(SIGXFSZ, SIG_IGN);
    for (const FaultCase& c : kCases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        const fs::path base = root / "hands";
        fs::create_directories(base);
        // Old hand-history files outside the player's folder: the clean-up must not reach them.
        touch(root / "HH20000101 parent.txt");
        touch(base / "HH20000101 base.txt");

        TestContext context;
        context.starts[777001] = "2026-03-07 09:05:02";
        Poker::cc::CHandHistoryRecorder recorder(context);
        recorder.setOptions(true, base.string().c_str(), 30);
        recorder.setPlayer(vex::base::CStringUtf8(c.login.data(), c.login.size()), "Carol", 1003);
        const std::string expectedFolder = base.string() + "/" + c.component + "/";
        ASSERT_EQ(std::string(recorder.playerFolder().view()), expectedFolder);

        HandBuilder hand = goldenFirstHand();
        for (std::size_t i = 0; i < hand.stateCount(); ++i)
            hand.stored(i).second.m_seats[1].m_playerNick = vex::base::CStringUtf8(c.bobNick.data(), c.bobNick.size());
        hand.feed(context.games());
        Poker::CTableInfoPermanent table = sunsetTable();
        table.name = vex::base::CStringUtf8(c.tableName.data(), c.tableName.size());

        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        if (c.firstAppendLimit != RLIM_INFINITY) {
            rlimit limit = saved;
            limit.rlim_cur = c.firstAppendLimit;
            setrlimit(RLIMIT_FSIZE, &limit);
            EXPECT_FALSE(recorder.onGameStateApplied(table, {}, 777001));
            setrlimit(RLIMIT_FSIZE, &saved);
        }
        ASSERT_TRUE(recorder.onGameStateApplied(table, {}, 777001));

        EXPECT_TRUE(fs::exists(root / "HH20000101 parent.txt"));
        EXPECT_TRUE(fs::exists(base / "HH20000101 base.txt"));
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(expectedFolder))
            files.push_back(entry.path());
        ASSERT_EQ(files.size(), 1u);
        const std::string name = files[0].filename().string();
        EXPECT_LE(name.size(), 255u);
        EXPECT_EQ(name.rfind("HH20260307 ", 0), 0u);
        EXPECT_EQ(name.substr(name.size() - 4), ".txt");
        EXPECT_TRUE(validUtf8(name));
        EXPECT_EQ(name.find_first_of(std::string("\r\n\x7f\0", 4)), std::string::npos);

        const std::vector<std::string> lines = crlfLines(readFile(files[0].string()));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "*** SUMMARY ***"), 1);
        for (const std::string& line : lines) {
            EXPECT_NE(line.rfind("Seat 9:", 0), 0u) << line;
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        }
    }
}
