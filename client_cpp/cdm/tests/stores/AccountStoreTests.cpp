#include "base/Clock.h"
#include "cdm/stores/CAccountStore.h"

#include <gtest/gtest.h>

namespace Poker::cdm {
namespace {

using vex::base::CStringUtf8;

class FixedClock {
public:
    explicit FixedClock(std::int64_t millis) { vex::base::setTimeSource([millis] { return millis; }); }
    ~FixedClock() { vex::base::setTimeSource({}); }
};

TEST(AccountStore, BalanceReadsWithAndWithoutTheBonusPart)
{
    struct Case {
        bool dontUseBonus;
        std::int32_t moneyType;
        std::int64_t expected;
    };
    const Case cases[] = {
        {false, 'R', 1000}, {true, 'R', 700}, {false, 'E', 0}, {true, 'E', 0}, {true, 'P', -50},
    };
    CAccountStore store;
    store.setBalance('R', 1000, 300);
    store.setBalance('P', 0, 50); // a bonus larger than the amount reads negative, as the server sent it
    for (const Case& c : cases) {
        store.setDontUseBonusPartInBalance(c.dontUseBonus);
        EXPECT_EQ(store.getBalance(c.moneyType), c.expected) << c.dontUseBonus << " " << char(c.moneyType);
    }
}

TEST(AccountStore, BonusSentinelAndTableStacks)
{
    FixedClock clock(1700000000000); // 2023-11-14 22:13:20 UTC
    CAccountStore store;
    store.setBalance('R', 1000, 300);
    store.setBalance('R', 1200, CAccountStore::kKeepBonus); // a club balance keeps the bonus part
    store.setBalance('C', 40, CAccountStore::kKeepBonus);   // and starts a new entry with 0
    store.setTableStacks('T', 900);                          // stacks before any balance of the type
    store.setBalance('T', 10, 1);                            // keeps the stacks and their stamp

    const auto balances = store.balances();
    ASSERT_EQ(balances.size(), 3u);
    EXPECT_EQ(balances[0].moneyType, 'R'); // order of first arrival
    EXPECT_EQ(balances[0].amount, 1200);
    EXPECT_EQ(balances[0].bonus, 300);
    EXPECT_EQ(balances[0].tableStacksStamp.text(), "0000-00-00 00:00:00");
    EXPECT_EQ(balances[1].moneyType, 'C');
    EXPECT_EQ(balances[1].bonus, 0);
    EXPECT_EQ(balances[2].moneyType, 'T');
    EXPECT_EQ(balances[2].amount, 10);
    EXPECT_EQ(balances[2].tableStacks, 900);
    EXPECT_EQ(balances[2].tableStacksStamp.text(), "2023-11-14 22:13:20");
}

TEST(AccountStore, FeaturesReplaceInPlace)
{
    CAccountStore store;
    CPlayerFeatureInfo timeBank;
    timeBank.FT = 'T';
    timeBank.expc = 3;
    CPlayerFeatureInfo rabbit;
    rabbit.FT = 'R';
    store.setPlayerFeature(timeBank);
    store.setPlayerFeature(rabbit);
    timeBank.expc = 5;
    timeBank.on = true;
    store.setPlayerFeature(timeBank);

    const auto features = store.playerFeatures();
    ASSERT_EQ(features.size(), 2u);
    EXPECT_EQ(features[0].FT, 'T');
    EXPECT_EQ(features[0].expc, 5u);
    EXPECT_EQ(features[1].FT, 'R');

    CPlayerFeatureInfo out;
    out.icon = "untouched";
    EXPECT_FALSE(store.getPlayerFeature('Z', out));
    EXPECT_EQ(out.icon, "untouched");
    EXPECT_TRUE(store.getPlayerFeature('T', out));
    EXPECT_TRUE(out.on);
}

TEST(AccountStore, StatisticsPerGameAndKind)
{
    CAccountStore store;
    CPlayerStatisticInfo holdem;
    holdem.GT = 'H';
    holdem.statisticType = 'A';
    holdem.vpip = 22;
    store.setPlayerStatistic(holdem);
    holdem.vpip = 25; // a later record for the same pair overwrites
    store.setPlayerStatistic(holdem);
    holdem.statisticType = 'W';
    holdem.vpip = 30;
    store.setPlayerStatistic(holdem);

    CPlayerStatisticInfo out;
    ASSERT_TRUE(store.getPlayerStatistic('H', 'A', out));
    EXPECT_EQ(out.vpip, 25u);
    ASSERT_TRUE(store.getPlayerStatistic('H', 'W', out));
    EXPECT_EQ(out.vpip, 30u);
    EXPECT_FALSE(store.getPlayerStatistic('O', 'A', out));
}

TEST(AccountStore, PermissionsPerItem)
{
    CAccountStore store;
    EXPECT_FALSE(store.hasPermissions());
    store.setPermissions({}, 3, 77); // an answer that granted nothing for tournament 77
    store.setPermissions({5, 6, 6}, 0, 0);
    store.setPermissions({9}, 2, 1001);
    store.setPermissions({10}, 2, 1001); // replaces the table's set

    struct Case {
        std::int32_t permission;
        std::uint32_t itemType;
        std::uint64_t itemId;
        bool granted;
    };
    const Case cases[] = {
        {5, 0, 0, true},     {6, 0, 0, true},     {7, 0, 0, false}, {9, 2, 1001, false},
        {10, 2, 1001, true}, {10, 2, 1002, false}, {1, 3, 77, false}, {5, 3, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store.hasPermission(c.permission, c.itemType, c.itemId), c.granted)
            << c.permission << " " << c.itemType << " " << c.itemId;
    EXPECT_TRUE(store.hasPermissions());
    EXPECT_TRUE(store.hasItemPermissions(3, 77));
    EXPECT_FALSE(store.hasItemPermissions(3, 78));
}

TEST(AccountStore, AccountValuesAndCopiesOut)
{
    CAccountStore store;
    EXPECT_EQ(store.playerId(), 0u);
    store.setPlayerId(1001);
    CAccountStore::LoginData data;
    data["Token"] = "abc";
    store.setLoginData(data);
    RegisterInfo info;
    info.nickName = "alice";
    info.eMail = "alice@velmora.test";
    store.setRegisterInfo(info);
    store.setPlayerRate(7);
    store.setLobbyShopActionBlocked(true);
    store.setGroupActivityAssigned(true);

    EXPECT_EQ(store.playerId(), 1001u);
    EXPECT_EQ(store.loginData().at("Token"), "abc");
    EXPECT_EQ(store.registerInfo().nickName, "alice");
    EXPECT_EQ(store.registerInfo().tfaType, '_');
    EXPECT_EQ(store.playerRate(), 7);
    EXPECT_TRUE(store.lobbyShopActionBlocked());
    EXPECT_TRUE(store.groupActivityAssigned());
    store.setLoginData({});
    EXPECT_TRUE(store.loginData().empty());
}

TEST(AccountStore, SessionResetKeepsPermissionsUnlessFull)
{
    for (const bool full : {false, true}) {
        CAccountStore store;
        store.setBalance('R', 1000, 300);
        store.setTableStacks('R', 50);
        CPlayerFeatureInfo feature;
        feature.FT = 'T';
        store.setPlayerFeature(feature);
        CPlayerStatisticInfo statistic;
        statistic.GT = 'H';
        store.setPlayerStatistic(statistic);
        store.setPlayerId(1001);
        store.setLoginData({{"Token", "abc"}});
        RegisterInfo info;
        info.nickName = "alice";
        store.setRegisterInfo(info);
        store.setOAuthIdentity({"idp", "secret-token"});
        store.setPlayerRate(3);
        store.setLobbyShopActionBlocked(true);
        store.setGroupActivityAssigned(true);
        store.setPermissions({94}, 0, 0);

        store.reset(full);
        EXPECT_TRUE(store.balances().empty());
        EXPECT_EQ(store.getBalance('R'), 0);
        CPlayerFeatureInfo outFeature;
        EXPECT_FALSE(store.getPlayerFeature('T', outFeature));
        CPlayerStatisticInfo outStatistic;
        EXPECT_FALSE(store.getPlayerStatistic('H', 'A', outStatistic));
        EXPECT_EQ(store.playerId(), 0u);
        EXPECT_TRUE(store.loginData().empty());
        EXPECT_EQ(store.registerInfo().nickName, "");
        EXPECT_EQ(store.oauthIdentity().accessToken, "");
        EXPECT_EQ(store.playerRate(), 0);
        EXPECT_FALSE(store.lobbyShopActionBlocked());
        EXPECT_FALSE(store.groupActivityAssigned());
        EXPECT_EQ(store.hasPermission(94, 0, 0), !full) << full;
        EXPECT_EQ(store.hasPermissions(), !full) << full;
    }
}

} // namespace
} // namespace Poker::cdm
