// The lobby senders' local rules, the lobby chat subscription across connections, and the
// data model's player, currency and play-now services.

#include "OfflineModel.h"
#include "cdm/engine/CurrencyServices.h"
#include "cdm/engine/PlayNowStrategy.h"
#include "protocol/records/CCurrencyAcceptedExchangeRateInfo.h"
#include "protocol/serialization/CVecHolder.h"
#include "protocol/strings/ILocaleContext.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Poker::cdm {
namespace {

using test::Offline;
using vex::base::CStringUtf8;

constexpr int kSubscribeToLobbyChat = 99;
constexpr int kUnsubscribeFromLobbyChat = 100;
constexpr int kGetAllowedPlayerPermissions = 742;
constexpr int kGetCurrencyList = 443;
constexpr int kGetCurrencyExchangeRateList = 446;
constexpr int kChat = 0;

void grantPermissions(Offline& offline, std::vector<unsigned> permissions)
{
    offline.model.requestPlayerPermissions(0, 0, nullptr);
    auto answer = Offline::make("PlayerSecurityPermissions");
    for (unsigned p : permissions)
        answer->fieldHolder<CVecHolder<unsigned>>("permissions")->add(p);
    answer->fieldHolder<CIdHolder>("srcMsgId")->set(offline.pending(kGetAllowedPlayerPermissions).front()->id());
    offline.receive(answer);
}

TEST(LobbyChatSubscription, RenewedOnTheNextConnectionWithoutAHeldUnsubscribe)
{
    for (const bool loggedIn : {false, true}) {
        Offline offline;
        if (loggedIn)
            offline.logIn();
        grantPermissions(offline, {94});
        ASSERT_EQ(offline.pending(kSubscribeToLobbyChat).size(), 1u);
        offline.model.onConnectionClosed();
        // The permissions outlive the connection; the subscription does not.
        EXPECT_TRUE(offline.model.account().hasPermission(94, 0, 0));
        EXPECT_FALSE(offline.model.isLobbyChatSubscribed());
        grantPermissions(offline, {94});
        EXPECT_EQ(offline.pending(kSubscribeToLobbyChat).size(), 2u) << loggedIn;
        EXPECT_TRUE(offline.pending(kUnsubscribeFromLobbyChat).empty()) << loggedIn;
        // The same grant again on the same connection subscribes nothing more; a withdrawn one
        // unsubscribes once.
        grantPermissions(offline, {94});
        EXPECT_EQ(offline.pending(kSubscribeToLobbyChat).size(), 2u);
        grantPermissions(offline, {});
        grantPermissions(offline, {});
        EXPECT_EQ(offline.pending(kUnsubscribeFromLobbyChat).size(), 1u);
    }
}

TEST(LobbyRequests, ReferenceListsAtMostOnceAMinuteUnlessForced)
{
    Offline offline;
    EXPECT_TRUE(offline.model.requestCurrencyList(nullptr));
    EXPECT_FALSE(offline.model.requestCurrencyList(nullptr)); // the first is pending
    EXPECT_EQ(offline.pending(kGetCurrencyList).size(), 1u);

    EXPECT_TRUE(offline.model.requestCurrencyExchangeRateList(nullptr, false));
    EXPECT_FALSE(offline.model.requestCurrencyExchangeRateList(nullptr, false));
    EXPECT_TRUE(offline.model.requestCurrencyExchangeRateList(nullptr, true));
    EXPECT_EQ(offline.pending(kGetCurrencyExchangeRateList).size(), 2u);

    // A list just stored is fresh for a minute.
    Offline fresh;
    CCurrencyInfo euro;
    euro.id = 1;
    euro.moneyType = 'E';
    euro.setFlag(CCurrencyInfo::fIsActive, true);
    fresh.model.currencies().applyCurrency(euro, true);
    EXPECT_FALSE(fresh.model.requestCurrencyList(nullptr));
    EXPECT_TRUE(fresh.pending(kGetCurrencyList).empty());
}

TEST(LobbyRequests, LobbyChatPostsNeedThePermissionAndRespectTheFloodGuard)
{
    Offline offline;
    offline.model.requestPostLobbyChat("hi", "#ff0000", nullptr);
    EXPECT_TRUE(offline.pending(kChat).empty()); // no permission to post

    grantPermissions(offline, {91});
    for (int i = 0; i < 5; ++i)
        offline.model.requestPostLobbyChat(CStringUtf8("line ").append(i), "#ff0000", nullptr);
    auto posts = offline.pending(kChat);
    ASSERT_EQ(posts.size(), 4u); // the fifth within 8 seconds is refused
    const CMessage& first =
        **std::min_element(posts.begin(), posts.end(), [](const auto& a, const auto& b) { return a->id() < b->id(); });
    EXPECT_EQ(first.fieldHolder<CIdHolder>("tableId")->value(), 0u);
    const auto& lines = first.fieldHolder<CVecHolder<CChatMessageInfo>>("chatMessage")->elements();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, "line 0");
    EXPECT_EQ(lines[0].color, "#ff0000");
    EXPECT_EQ(lines[0].messageType, CChatMessageInfo::kUser);
}

TEST(LobbyRequests, GameTypesSubscriptionFromProtocol621)
{
    for (const auto& [protocol, sent] : {std::pair{620, 0u}, std::pair{621, 1u}}) {
        Offline offline;
        offline.model.setServerProtocolVersion(protocol);
        offline.model.requestSubscribeToGameTypesList(nullptr);
        EXPECT_EQ(offline.pending(979).size(), sent) << protocol;
    }
}

TEST(PlayerServices, OtherPlayersNamesAreMaskedAndOwnIsNot)
{
    Offline offline;
    offline.model.account().setPlayerId(1);
    CClientDataModel::LobbySettings settings;
    settings.anonymizePlayerNameChars = 3;
    offline.model.setLobbySettings(settings);
    struct Case {
        std::uint64_t playerId;
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {2, "Martha", "Mar***"}, {2, "Bob", "Bob"}, {2, "Al", "Al"}, {1, "Martha", "Martha"},
        {2, "\xc3\x9c\x62\x65rall", "\xc3\x9c\x62\x65****"}, // code points, not bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(offline.model.anonymizedName(c.playerId, c.name), c.shown) << c.name;
    offline.model.setLobbySettings({});
    EXPECT_EQ(offline.model.anonymizedName(2, "Martha"), "Martha");
}

TEST(PlayerServices, HandHistoryFolderIsTheFoldersPlayerSubfolder)
{
    Offline offline;
    EXPECT_EQ(offline.model.handsHistoryPath(), "");
    offline.model.setHandsHistoryFolder("/tmp/hh");
    offline.model.session().setLogin("a:b/c*d");
    EXPECT_EQ(offline.model.handsHistoryPath(), "/tmp/hh/a_b_c_d/");
    offline.model.session().setLogin("..");
    EXPECT_EQ(offline.model.handsHistoryPath(), "/tmp/hh/__/"); // never the parent folder
    offline.model.session().setLogin("");
    offline.model.account().setPlayerId(55);
    offline.model.setHandsHistoryFolder("/tmp/hh/");
    EXPECT_EQ(offline.model.handsHistoryPath(), "/tmp/hh/55/");
}

TEST(PlayerServices, RematchOffersAndLevels)
{
    Offline offline;
    offline.model.storeRematchOffer({7, true, 30, "2026-01-01 10:00:00"});
    offline.model.storeRematchOffer({7, false, 99, "later"}); // ignored while one is stored
    EXPECT_TRUE(offline.model.hasRematchOffer(7));
    const auto offer = offline.model.takeRematchOffer(7);
    EXPECT_EQ(offer.timeoutSeconds, 30);
    EXPECT_TRUE(offer.started);
    EXPECT_EQ(offline.model.takeRematchOffer(7).tournamentId, 0u);
    EXPECT_EQ(offline.model.takeRematchOffer(8).tournamentId, 0u);
    EXPECT_EQ(offline.model.playerLevelInfo(123).id, 0u);
}

// A euro player (currency 1, two decimals) looking at dollar tables (currency 2, two decimals)
// and play money (currency 3).
struct Money : ::testing::Test {
    Money()
    {
        add(1, 'E', 2);
        add(2, 'D', 2);
        add(3, 'P', 0);
        offline.logIn("77");
        RegisterInfo info;
        info.preferedCurrencyId = 1;
        offline.model.account().setRegisterInfo(info);
        offline.model.account().setBalance('E', 10000, 0);
        offline.model.account().setBalance('D', 50, 0);
    }
    void add(std::uint64_t id, char type, int precision)
    {
        CCurrencyInfo c;
        c.id = id;
        c.moneyType = type;
        c.precision = precision;
        c.setFlag(CCurrencyInfo::fIsActive, true);
        offline.model.currencies().applyCurrency(c, true);
    }
    void rate(std::uint64_t from, std::uint64_t to, std::int64_t er, std::int32_t prec)
    {
        CCurrencyExchangeRateInfo r;
        r.cf = from;
        r.ct = to;
        r.er = er;
        r.prec = prec;
        offline.model.exchangeRates().addRate(r, true);
    }
    Offline offline;
};

TEST_F(Money, PreferredBalanceConvertsWithRoundingHalvesUp)
{
    // 100.00 EUR at 1.08 = 108.00 USD; at 0.000035 = 0.35 (35 cents from 10000 x 35 / 10^6).
    EXPECT_EQ(currency::preferredBalanceIn(offline.model, 0), 10000);
    EXPECT_EQ(currency::preferredBalanceIn(offline.model, 1), 10000);
    EXPECT_EQ(currency::preferredBalanceIn(offline.model, 2), 0); // no rate yet
    rate(1, 2, 108, 2);
    EXPECT_EQ(currency::preferredBalanceIn(offline.model, 2), 10800);
    rate(1, 2, 125, 5); // 10000 x 125 / 10^5 = 12.5 -> 13
    EXPECT_EQ(currency::preferredBalanceIn(offline.model, 2), 13);
    rate(1, 2, 1, 19);
    EXPECT_EQ(currency::preferredBalanceIn(offline.model, 2), 0);
    EXPECT_EQ(currency::preferredCurrencyId(offline.model), 1u);
}

TEST_F(Money, ExchangeOffersOnlyWhenTheBalanceFallsShort)
{
    rate(1, 2, 108, 2);
    CCurrencyExchangeRateInfoEx offer;
    EXPECT_FALSE(currency::exchangeRateForBuyIn(offline.model, 'D', 40, 10, offer)); // 50 covers 50
    EXPECT_TRUE(currency::exchangeRateForBuyIn(offline.model, 'D', 41, 10, offer));
    EXPECT_EQ(offer.er, 108);
    EXPECT_FALSE(currency::exchangeRateForBuyIn(offline.model, 'E', 1000000, 0, offer)); // own currency

    CTableInfoPermanent dollarTable;
    dollarTable.moneyType = 'P';
    CCurrencyExchangeRateInfoEx tableOffer;
    tableOffer.er = 0;
    EXPECT_TRUE(currency::exchangeRateForTableBuyIn(offline.model, dollarTable, 0, tableOffer)); // no rate P
    EXPECT_EQ(tableOffer.er, CCurrencyExchangeRateInfoEx().er);
    EXPECT_FALSE(currency::exchangeRateForTableBuyIn(offline.model, dollarTable, 5000, tableOffer));

    CTableInfoPermanent fastFold;
    fastFold.flags = CTableFlagsMixin::kFastFold;
    EXPECT_EQ(currency::noFundsThreshold(offline.model, fastFold, 'H'), 1);
}

TEST_F(Money, TournamentChipsAreACurrencyOfTheirOwn)
{
    struct NoLocale : ILocaleContext {
        CStringUtf8 firstQualifier() const override { return {}; }
        CStringUtf8 secondQualifier() const override { return {}; }
    } locale;
    CClientDataModel::LobbySettings settings;
    settings.useTournamentDigitGroupSeparator = true;
    settings.tournamentDigitGroupSeparator = "'";
    settings.tournamentDigitGroupingType = '3';
    offline.model.setLobbySettings(settings);
    CCClientDataModelCurrencySource source(offline.model);
    CCurrencyInfo info;
    ASSERT_TRUE(source.getCurrencyInfo(info, 'T', locale, true, true)); // never listed by the server
    EXPECT_EQ(info.isoCode, "TOURNAMENT");
    EXPECT_EQ(info.digitGroupSeparator, "'");
    EXPECT_EQ(info.digitGroupingType, '3');
    ASSERT_TRUE(source.getCurrencyInfo(info, 'D', locale, true, true));
    EXPECT_EQ(info.id, 2u);
    EXPECT_FALSE(source.getCurrencyInfo(info, 'X', locale, true, true));
    EXPECT_FALSE(source.getCurrencyInfoById(info, 9));
}

TEST_F(Money, PlayNowStrategyTexts)
{
    playnow::SimilarTables wanted;
    wanted.moneyType = '_';
    wanted.fixedBuyIn = 0;
    // Play money known: the single case in 'P' (80), no stakes, no optional filters.
    EXPECT_EQ(playnow::buildPlayNowStrategy(offline.model, wanted),
              "PossibleMoneyTypes=80;FixedBuyIns=0;MinBuyIns=0;MaxBuyIns=0;PlayerCash=0;");

    // Dollars for a euro player: the converted euros join the dollars (10000 x 1.08 + 50).
    rate(1, 2, 108000, 5);
    wanted.moneyType = 'D';
    wanted.baseStake = 200;
    wanted.minPlayers = 0;
    wanted.numberOfTables = -1;
    wanted.sortBy = "players";
    wanted.fastFold = true;
    EXPECT_EQ(playnow::buildSimilarTablesStrategy(offline.model, wanted, 'F', 6),
              "PossibleMoneyTypes=68;FixedBuyIns=0;MinBuyIns=0;MaxBuyIns=0;BaseStakes=200;BaseStakesMoneyTypes=68;"
              "PlayerCash=10850;PotTypes=70;TableAllowedSeats=6;MinPlayers=0;SortBy=players;FastFold=1;");

    EXPECT_EQ(playnow::buildJoinSimilarTableParams(offline.model, 42, 'E', "", "", 0,
                                                   {CCurrencyAcceptedExchangeRateInfo()}, -1),
              "TemplateTableId=42;PossibleMoneyTypes=69;PlayerCash=10000;SortBy=;UseCurrencyConversion=1");
    EXPECT_EQ(playnow::buildJoinSimilarTableParams(offline.model, 42, 'D', "fee", "pw", 300,
                                                   {CCurrencyAcceptedExchangeRateInfo(1, 108, 2, 5000)}, 7),
              "TemplateTableId=42;PossibleMoneyTypes=68;PlayerCash=7;SortBy=fee;Password=pw;FixedBuyIns=300;"
              "UseCurrencyConversion=1;SrcCurrencyId=1;AcceptedExchangeRate=108;AcceptedPrecision=2;"
              "SrcCurrencyPlayerCash=5000");
}

} // namespace
} // namespace Poker::cdm
