#include "cdm/stores/CPlayerTablesStore.h"

#include <gtest/gtest.h>

namespace Poker::cdm {
namespace {

using Pairs = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

TEST(PlayerTablesStore, AnswersAreKeptPerRequest)
{
    struct Case {
        const char* name;
        std::vector<std::uint64_t> tables, entries, clubs;
        std::size_t returned;
        std::vector<std::pair<std::uint64_t, Pairs>> stored;
    };
    const Case cases[] = {
        {"three tables, two entry indexes: nothing stored", {10, 11, 12}, {0, 1}, {}, 2, {}},
        {"club ids of another length: nothing stored", {10, 11}, {0, 1}, {7}, 1, {}},
        {"no club ids: club 0 everywhere", {10, 11, 12}, {0, 1, 0}, {}, 0,
         {{10, {{0, 0}}}, {11, {{1, 0}}}, {12, {{0, 0}}}}},
        {"same table and entry twice: one pair; first-seen order", {11, 10, 11, 11}, {0, 2, 0, 3}, {5, 6, 7, 8}, 0,
         {{11, {{0, 5}, {3, 8}}}, {10, {{2, 6}}}}},
    };
    for (const Case& c : cases) {
        CPlayerTablesStore store;
        store.addPendingLookup(41);
        EXPECT_EQ(store.setResult(41, 1001, c.tables, c.entries, c.clubs), c.returned) << c.name;
        const CPlayerTablesResult result = store.findByRequest(41);
        EXPECT_EQ(result.requestId, 41u) << c.name;
        EXPECT_EQ(result.playerId, c.stored.empty() ? 0u : 1001u) << c.name;
        ASSERT_EQ(result.tables.size(), c.stored.size()) << c.name;
        for (std::size_t i = 0; i < c.stored.size(); ++i) {
            EXPECT_EQ(result.tables[i].tableId, c.stored[i].first) << c.name;
            EXPECT_EQ(result.tables[i].entries, c.stored[i].second) << c.name;
        }
    }
}

TEST(PlayerTablesStore, UnknownRequestsAndPendingLookups)
{
    CPlayerTablesStore store;
    store.addPendingLookup(7);
    EXPECT_EQ(store.findByRequest(7).playerId, 0u); // asked, not answered yet
    EXPECT_TRUE(store.findByRequest(7).tables.empty());
    EXPECT_EQ(store.setResult(8, 1001, {10}, {0}, {}), 0u); // unknown request: dropped
    EXPECT_EQ(store.findByRequest(8).requestId, 8u);
    EXPECT_EQ(store.collectTablesOfPlayer(1001).tables.size(), 0u);
}

TEST(PlayerTablesStore, TablesOfOnePlayerAcrossQuestions)
{
    CPlayerTablesStore store;
    store.addPendingLookup(1);
    store.addPendingLookup(2);
    store.addPendingLookup(3);
    store.setResult(1, 1001, {10, 11}, {0, 0}, {});
    store.setResult(2, 2002, {12}, {0}, {});
    store.setResult(3, 1001, {11, 13}, {1, 0}, {4, 0});
    const CPlayerTablesResult merged = store.collectTablesOfPlayer(1001);
    EXPECT_EQ(merged.playerId, 1001u);
    ASSERT_EQ(merged.tables.size(), 3u);
    EXPECT_EQ(merged.tables[0].tableId, 10u);
    EXPECT_EQ(merged.tables[1].tableId, 11u);
    EXPECT_EQ(merged.tables[1].entries, (Pairs{{0, 0}, {1, 4}}));
    EXPECT_EQ(merged.tables[2].tableId, 13u);
}

TEST(PlayerTablesStore, BoolToTextLooksAtTheLowByte)
{
    EXPECT_STREQ(boolToText(0), "false");
    EXPECT_STREQ(boolToText(1), "true");
    EXPECT_STREQ(boolToText(256), "false");
    EXPECT_STREQ(boolToText(257), "true");
}

} // namespace
} // namespace Poker::cdm
