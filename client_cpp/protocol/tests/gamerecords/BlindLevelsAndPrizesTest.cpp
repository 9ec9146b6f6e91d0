#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/records/CLevelsConfig.h"
#include "protocol/records/CPrizeConfig.h"

#include <gtest/gtest.h>

#include <limits>

namespace Poker {
namespace {

using test::bytes;
using test::hex;
using test::readBack;
using Level = CLevelsConfig::Level;

CLevelsConfig oneTable(std::vector<Level> levels, const char* name = "T")
{
    CLevelsConfig config;
    config.levelTables = {{name, std::move(levels)}};
    return config;
}

TEST(LevelsConfig, GoldenBytesModesAndVersions)
{
    // Mode byte, u32 count, name, u32 count, packed base stake and ante per level.
    const std::string golden = "01 01 00 00 00 01 00 54 02 00 00 00 44 03 00 00 21 21";
    const CLevelsConfig config = oneTable({{100, 0}, {-1, -1}});
    EXPECT_EQ(hex(test::written(config, 256)), golden);
    EXPECT_EQ(hex(test::written(config, 255)), golden.substr(3));
    EXPECT_EQ(test::written(CLevelsConfig(), 256).size(), 220u);

    // Below 256 there is no mode byte and the tables always follow.
    CLevelsConfig into(2);
    const auto old = readBack<CLevelsConfig>(bytes(golden.substr(3)), 255, into);
    EXPECT_EQ(old.mode, 1);
    ASSERT_EQ(old.levelTables.size(), 1u);
    EXPECT_EQ(old.levelTables[0].levels[1], (Level{-1, -1}));
    // Mode 2 ends the record and the reader keeps its tables.
    const auto kept = readBack<CLevelsConfig>(bytes("02"), 256);
    EXPECT_EQ(kept.mode, 2);
    EXPECT_EQ(kept.levelTables[0].name, "Default");
    EXPECT_EQ(test::written(CLevelsConfig(2), 256), bytes("02"));
    // Without a mode byte a reader always takes tables: a mode-2 record still sends them.
    EXPECT_EQ(test::written(CLevelsConfig(2), 255), test::written(CLevelsConfig(1), 255));

    for (std::int32_t mode : {1, 2, 3})
        test::expectRoundTripAtEveryEdge(CLevelsConfig(mode), CLevelsConfig::versionEdges());
    EXPECT_EQ(CLevelsConfig::versionEdges(), (std::vector<std::uint32_t>{256}));
}

TEST(LevelsConfig, TextForms)
{
    EXPECT_EQ(CLevelsConfig().toString(0).toStdString(), "CLevelsConfig( numberOfLevelTables=1)");
    EXPECT_EQ(CLevelsConfig(2).toString(0).toStdString(), "CLevelsConfig( )");
    EXPECT_EQ(CLevelsConfig(3).toString(0).toStdString(), "CLevelsConfig( )");
}

TEST(LevelsConfig, LevelStakes)
{
    const CLevelsConfig builtIn;
    const CLevelsConfig allIn = oneTable({{5, 1}, {-1, -1}});
    constexpr Funds kAllIn = 90000000000000000;
    const struct {
        const CLevelsConfig& config;
        std::uint32_t index;
        const char* table;
        bool allInAsAmount;
        Level expected;
    } cases[] = {
        {builtIn, 0, "Default", false, {100, 0}},
        {builtIn, 5, "Default", false, {1000, 100}},
        {builtIn, 30, "Default", false, {100000000, 10000000}},
        {builtIn, 31, "Default", false, {100000000, 10000000}},
        {builtIn, 1000, "Default", false, {100000000, 10000000}},
        {builtIn, 1, "Turbo", false, {150, 0}}, // unknown name: the "Default" table
        {allIn, 1, "T", true, {kAllIn, kAllIn}},
        {allIn, 1, "T", false, {-1, -1}},
        {allIn, 0, "T", true, {5, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.config.levelStakes(c.index, c.table, c.allInAsAmount), c.expected) << c.table << " " << c.index;

    // Neither the table nor "Default": the error names "Default" whatever was asked.
    const CLevelsConfig none = oneTable({{1, 0}}, "Other");
    EXPECT_TRUE(none.findLevels("Turbo").empty());
    try {
        none.levelStakes(0, "Turbo", false);
        FAIL() << "no exception";
    } catch (const vex::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "CLevelsConfig::levelStakes: No level table with the name 'Default' has been found.");
    }
    const auto empty = readBack<CLevelsConfig>(bytes("01 00 00 00 00"), 256);
    EXPECT_TRUE(empty.levelTables.empty());
    EXPECT_THROW(empty.levelStakes(0, "Default", false), vex::base::ELogicError);
}

TEST(LevelsConfig, GeometricTournamentLevels)
{
    constexpr Funds kMax = std::numeric_limits<Funds>::max();
    const struct {
        Funds start;
        std::uint32_t coeff;
        Funds chips;
        std::uint32_t count;
    } counts[] = {
        {100, 2, 1000, 5},   // blinds 100, 200, 400, 800, 1600
        {100, 2, 1600, 5},   // the last level is the first that reaches the chips
        {100, 2, 1601, 6},
        {100, 10, 1000, 2},
        {0, 2, 1000, 0},
        {-5, 2, 1000, 0},
        {100, 1, 1000, 0},
        {1000, 2, 1000, 0},
        {1, 2, kMax, 64},    // 2^62 is below the limit, the next blind saturates and reaches it
        {kMax / 2, 4294967295u, kMax, 2},
        {1, 4294967295u, kMax, 3},  // 1, 2^32 - 1, then saturated
    };
    for (const auto& c : counts)
        EXPECT_EQ(geometricLevelCount(c.start, c.coeff, c.chips), c.count) << c.start << " x" << c.coeff << " " << c.chips;

    EXPECT_EQ(geometricBlind(100, 2, 4), 1600);
    EXPECT_EQ(geometricBlind(1, 2, 63), kMax);
    EXPECT_EQ(geometricBlind(3, 4294967295u, 3), kMax);

    const CLevelsConfig config;
    const TournamentBlindStructure geometric{100, 2, "Default", 1000};
    EXPECT_EQ(config.tournamentLevelCount(geometric), 5u);
    const Funds expected[] = {50, 100, 200, 400, 800, 800, 800, 800, 800, 800};
    for (std::uint32_t level = 0; level < std::size(expected); ++level)
        EXPECT_EQ(config.tournamentLevelStakes(level, geometric, true), (Level{expected[level], 0})) << level;
    // The blind halved in single precision: 2^62 + 1 is not a float.
    const TournamentBlindStructure huge{(Funds{1} << 62) + 1, 2, "Default", kMax};
    EXPECT_EQ(config.tournamentLevelStakes(0, huge, false).baseStake, Funds{1} << 61);
    EXPECT_EQ(config.tournamentLevelStakes(5, huge, false).baseStake, Funds{1} << 62);
    EXPECT_EQ(config.tournamentLevelStakes(0, {0, 2, "Default", 1000}, false), (Level{0, 0}));

    // Start blind and coefficient 0: the named table.
    const CLevelsConfig named = oneTable({{10, 0}, {20, 2}, {-1, 0}}, "Turbo");
    const TournamentBlindStructure table{0, 0, "Turbo", 1000};
    EXPECT_EQ(named.tournamentLevelCount(table), 3u);
    EXPECT_EQ(named.tournamentLevelStakes(2, table, true), (Level{CLevelsConfig::kAllInAmount, 0}));
    EXPECT_EQ(config.tournamentLevelCount(table), 31u); // "Turbo" missing: "Default"
}

TEST(PrizeConfig, GoldenBytesAndFirstTableOfANameWins)
{
    CPrizeConfig config;
    config.prizeTables.clear();
    CPrizeConfig::PrizeTable table;
    table.tournamentTypes = {'S'};
    table.placeRanges = {{0, 0}, {1, -1}};
    table.sizeRanges = {{0, -1}};
    table.shares = {{0.5, 0.25}};
    config.prizeTables.emplace("A", table);
    const std::string golden = "01 01 00 00 00 01 00 41 01 00 00 00 53 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 "
                               "01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00 FF FF FF FF 01 00 00 00 02 00 00 00 "
                               "00 00 00 00 00 00 E0 3F 00 00 00 00 00 00 D0 3F";
    EXPECT_EQ(hex(test::written(config, 256)), golden);
    EXPECT_EQ(test::written(CPrizeConfig(), 256).size(), 2898u);

    // The same name twice: the first stays.
    const std::string body = golden.substr(15); // after mode and count
    const auto twice = readBack<CPrizeConfig>(
        bytes("01 02 00 00 00 " + body + " 01 00 41 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"), 256);
    ASSERT_EQ(twice.prizeTables.size(), 1u);
    EXPECT_EQ(twice.prizeTables.at("A").shares[0][1], 0.25);
    EXPECT_EQ(twice.prizeTables.at("A").placeRanges[1].second, -1);

    const auto kept = readBack<CPrizeConfig>(bytes("02"), 256);
    EXPECT_EQ(kept.prizeTables.count("Default"), 1u);
    for (std::int32_t mode : {1, 2})
        test::expectRoundTripAtEveryEdge(CPrizeConfig(mode), CPrizeConfig::versionEdges());
}

TEST(PrizeConfig, BuiltInTableAndText)
{
    const CPrizeConfig config;
    const auto& table = config.prizeTables.at("Default");
    EXPECT_EQ(table.shares.size(), table.sizeRanges.size());
    for (const auto& row : table.shares)
        EXPECT_EQ(row.size(), table.placeRanges.size());
    EXPECT_EQ(table.shares[5][3], 0.0925);
    EXPECT_EQ(table.shares[14][19], 0.001);
    EXPECT_EQ(table.shares[14][20], 0.0);
    EXPECT_EQ(config.toString(0).toStdString(), "CPrizeConfig((Default placeRanges=21, sizeRanges=15, tournamentTypes=0))");
    EXPECT_EQ(CPrizeConfig(2).toString(0).toStdString(), "CPrizeConfig()");
}

TEST(RulesConfigs, CountsAboveTheLimitAreRefusedBeforeWriting)
{
    CLevelsConfig levels = oneTable(std::vector<Level>(50001));
    CPrizeConfig prizes;
    prizes.prizeTables.at("Default").shares.back().resize(50001);
    for (const ISerializable* record : {static_cast<const ISerializable*>(&levels),
                                        static_cast<const ISerializable*>(&prizes)}) {
        COutStream out(256);
        try {
            record->write(out);
            FAIL() << "no exception";
        } catch (const vex::base::EVectorMaxSizeExceed& e) {
            EXPECT_STREQ(e.what(), "Vector size too long: write 50001 of 50000");
        }
        EXPECT_EQ(out.bytes().size(), 0u);
    }
    EXPECT_THROW(readBack<CLevelsConfig>(bytes("01 51 C3 00 00"), 256), vex::base::EVectorMaxSizeExceed);
}

} // namespace
} // namespace Poker
