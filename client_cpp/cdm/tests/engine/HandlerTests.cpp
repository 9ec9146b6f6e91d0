// The connection, configuration, login and account handlers, driven message by message on a
// model without a worker or a connection (requests they send stay held and pending).

#include "OfflineModel.h"
#include "cdm/connection/CDispatcher.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/Handlers.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/records/CCashInfo.h"
#include "protocol/records/CPlayerLevelInfo.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>

namespace Poker::cdm {
namespace {

using vex::base::CStringUtf8;
using test::Offline;

constexpr int kGetPlayerLevels = 814;
constexpr int kGetAllowedPlayerPermissions = 742;
constexpr int kSubscribeToLobbyChat = 99;
constexpr int kGetPlayerBalanceWithTableStacks = 282;
constexpr int kChangePassword = 39;

TEST(LoginHandlers, ResultCodesDecideTheSession)
{
    struct Case {
        const char* answer;
        bool loggedIn;
        bool loginFailed;
        bool credentialsKept;
    };
    const Case cases[] = {
        {R"({"resultCode": 2, "text": "1001"})", true, false, true},
        // Accepted, but without a player id: nothing is marked logged in.
        {R"({"resultCode": 2, "text": "1001x"})", false, true, true},
        {R"({"resultCode": 2, "text": ""})", false, true, true},
        {R"({"resultCode": 3, "text": "wrong login or password"})", false, true, true},
        {R"({"resultCode": 10, "text": "two-factor code required"})", false, true, true},
        {R"({"resultCode": 24})", false, true, true},
        {R"({"resultCode": 6})", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Offline offline;
        offline.model.session().setLogin("alice");
        offline.model.session().setPassword("alice-pass");
        offline.receive("LoginResult", c.answer);
        EXPECT_EQ(offline.model.session().isLoggedIn(), c.loggedIn);
        EXPECT_EQ(offline.model.session().loginFailed(), c.loginFailed);
        EXPECT_EQ(offline.model.session().hasCredentials(), c.credentialsKept);
        EXPECT_EQ(offline.model.account().playerId(), c.loggedIn ? 1001u : 0u);
        EXPECT_EQ(offline.posted(ntLoginStateChanged).size(), c.loggedIn ? 1u : 0u);
    }
}

TEST(LoginHandlers, TermsOfUseAcceptanceWithoutPlayerIdIsNoLogin)
{
    Offline offline;
    offline.receive("LoginResultNeedAcceptTermsOfUse", R"({"resultCode": 2, "termsId": 5})");
    EXPECT_FALSE(offline.model.session().isLoggedIn());
    EXPECT_TRUE(offline.model.session().loginFailed());
}

TEST(LoginHandlers, ForgettingCodesEndTheSessionWithItsCredentials)
{
    // Login answers 4 and 5, and the server's notices of the listed codes, forget everything;
    // other notice codes change nothing.
    struct Case {
        const char* type;
        const char* fields;
        bool ends;
    };
    const Case cases[] = {
        {"LoginResult", R"({"resultCode": 5})", true},
        {"NotifyFromServer", R"({"resultCode": 36})", true},
        {"NotifyFromServer", R"({"resultCode": 24})", false},
        {"NotifyFromServer", R"({"resultCode": -4})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Offline offline;
        offline.logIn();
        offline.receive(c.type, c.fields);
        EXPECT_EQ(offline.model.session().isLoggedIn(), !c.ends);
        EXPECT_EQ(offline.model.session().hasCredentials(), !c.ends);
        EXPECT_EQ(offline.model.account().playerId(), c.ends ? 0u : 77u);
    }
}

TEST(LoginHandlers, LoginDataIsReadAboveProtocol407)
{
    const char* answer = R"({"resultCode": 2, "text": "9", "data": "{\"Token\": \"t1\", \"level\": 3}"})";
    Offline offline;
    offline.model.setServerProtocolVersion(408);
    offline.receive("LoginResult", answer);
    const CAccountStore::LoginData data = offline.model.account().loginData();
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data.at("Token"), "t1");
    EXPECT_EQ(data.at("level"), "");

    Offline old;
    old.model.setServerProtocolVersion(407);
    old.receive("LoginResult", answer);
    EXPECT_TRUE(old.model.account().loginData().empty());
}

TEST(LoginHandlers, AResultFailsTheLoginOnlyWhenItAnswersTheLogin)
{
    // A refused lobby request (3, as the server refuses requests before a login) or "more to
    // come" (1) answering anything but the Login leave the session alone.
    for (const char* answer : {R"({"resultCode": 1})", R"({"resultCode": 3})"}) {
        SCOPED_TRACE(answer);
        Offline offline;
        offline.logIn();
        offline.model.requestLobbyState(nullptr);
        offline.answer(42, "Result", answer);
        EXPECT_TRUE(offline.model.session().isLoggedIn());
        EXPECT_FALSE(offline.model.session().loginFailed());

        Offline fresh;
        fresh.model.login("alice", "alice-pass", "", '_', false, nullptr);
        fresh.answer(kLogin, "Result", answer);
        EXPECT_TRUE(fresh.model.session().loginFailed());
    }
}

TEST(ConfigurationHandlers, ConfigureClientAppliesAndLogsInOnlyOnce)
{
    Offline offline;
    offline.model.setSavedLoginToken("saved-token", true);
    offline.model.session().setLogin("alice");
    // Both documents empty: the flags, the clock and the automatic login still happen.
    offline.model.setServerProtocolVersion(431);
    offline.receive("ConfigureClient", R"({"serverUTCTime": "2000-01-01 00:00:00"})");
    EXPECT_TRUE(offline.model.m_clientConfigured);
    EXPECT_TRUE(offline.model.session().isConnected());
    EXPECT_EQ(offline.posted(ntClientConfigured).size(), 1u);
    {
        vex::base::CCriticalSectionLocker lock(offline.model.miniConfig().m_lock);
        // Whole seconds since 2000 (more than 26 years).
        EXPECT_GT(offline.model.miniConfig().m_serverTimeOffset, 26 * 365 * 86400.0);
        EXPECT_EQ(offline.model.miniConfig().m_serverTimeOffset, std::floor(offline.model.miniConfig().m_serverTimeOffset));
    }
    // The saved token stands in for the password, with an empty login name.
    auto logins = offline.pending(kLogin);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]->fieldHolder<CVHolder<CStringUtf8>>("login")->value(), "");
    EXPECT_EQ(logins[0]->fieldHolder<CVHolder<CStringUtf8>>("password")->value(), "saved-token");
    EXPECT_TRUE(logins[0]->fieldHolder<CVHolder<bool>>("remember")->value());

    // A second configuration while that Login waits sends no second one, nor does an explicit
    // login of the application.
    offline.receive("ConfigureClient");
    offline.model.login("alice", "other", "", '_', false, nullptr);
    EXPECT_EQ(offline.pending(kLogin).size(), 1u);
    EXPECT_EQ(offline.model.session().password(), "");
}

TEST(ConfigurationHandlers, NoPasswordNoAutomaticLogin)
{
    Offline offline;
    offline.model.session().setLogin("alice");
    offline.receive("ConfigureClient");
    EXPECT_TRUE(offline.pending(kLogin).empty());
}

TEST(ConfigurationHandlers, ABrokenConfigurationIsNotAnnouncedAndKeepsWhatWasApplied)
{
    Offline offline;
    offline.receive("ConfigureClient", R"({"convertersXML": "<converters"})");
    EXPECT_FALSE(offline.model.m_clientConfigured);
    EXPECT_TRUE(offline.posted(ntClientConfigured).empty());

    offline.receive("ConfigureClient", R"({"miniConfigVersion": 7})");
    ASSERT_TRUE(offline.model.m_clientConfigured);
    offline.receive("ConfigureClient", R"({"miniConfigXML": "<mini-config", "miniConfigVersion": 8})");
    EXPECT_TRUE(offline.model.m_clientConfigured);
    EXPECT_EQ(offline.posted(ntClientConfigured).size(), 1u);
}

TEST(ConfigurationHandlers, AuthStateReportsTheFirstOfAReconnection)
{
    Offline offline;
    const auto wasReconnect = [&] {
        auto changed = offline.posted(ntAuthStateChanged);
        EXPECT_EQ(changed.size(), 1u);
        return changed.empty() ? -1 : changed.back()->getIntParam("wasReconnect");
    };
    offline.receive("ConnectionOpened");
    offline.receive("AuthState", R"({"auth": "first"})");
    EXPECT_EQ(wasReconnect(), 0);
    offline.receive("AuthState", R"({"auth": "second"})");
    auto second = offline.posted(ntAuthStateChanged);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]->getIntParam("wasReconnect"), 0);
    EXPECT_EQ(second[0]->tag(), "second");
    EXPECT_EQ(second[0]->param("oldAuth"), "first");
    offline.receive("ConnectionOpened");
    offline.receive("AuthState", R"({"auth": "third"})");
    EXPECT_EQ(wasReconnect(), 1);
    EXPECT_EQ(offline.model.sessionAuth(), "third");
}

TEST(ConfigurationHandlers, OnlyAnAcceptedPasswordChangeIsStored)
{
    for (const int code : {5, 0}) {
        Offline offline;
        offline.model.session().setPassword("old");
        offline.model.requestChangePassword("old", "new", nullptr);
        offline.answer(kChangePassword, "Result", code == 0 ? R"({"resultCode": 0})" : R"({"resultCode": 5})");
        EXPECT_EQ(offline.model.session().password(), code == 0 ? "new" : "old");
    }
}

TEST(SessionHandlers, ServerVersionAsksForTheSessionDataByProtocol)
{
    struct Case {
        unsigned protocol;
        std::size_t levelRequests;
        bool updateRequired;
    };
    for (const Case& c : {Case{184, 0, true}, Case{369, 0, false}, Case{370, 1, false}}) {
        SCOPED_TRACE(c.protocol);
        Offline offline;
        offline.receive("ServerVersion", (R"({"protocolVersion": )" + std::to_string(c.protocol) + "}").c_str());
        EXPECT_EQ(offline.model.serverProtocolVersion(), static_cast<int>(c.protocol));
        EXPECT_EQ(offline.pending(kGetPlayerLevels).size(), c.levelRequests);
        EXPECT_EQ(offline.pending(474).size(), 1u); // GetCountries
        EXPECT_EQ(offline.pending(443).size(), 1u); // GetCurrencyList
        auto update = offline.posted(ntUpdateRequired);
        ASSERT_EQ(update.size(), c.updateRequired ? 1u : 0u);
        if (c.updateRequired) {
            EXPECT_FALSE(update[0]->hasParam("isCritical"));
            EXPECT_EQ(update[0]->tag(), "error.server-protocol-inconsistence");
        }
    }
}

TEST(SessionHandlers, PlaceholdersAreFilledInOrder)
{
    const CStringUtf8 arguments[] = {"184", "lobby"};
    EXPECT_EQ(handlers::fillPlaceholders("v%1 on %2 (%3%%%x)", arguments), "v184 on lobby (3%x)");
}

TEST(AccountHandlers, UserDetailsPerConnection)
{
    Offline offline;
    offline.model.setServerProtocolVersion(449);
    const auto details = [&] {
        auto message = Offline::make("UserDetails", R"({"nickName": "alice", "eMail": "a@x.test", "playerRate": 4})");
        CCashInfo cash;
        cash.mt = 'R';
        cash.ma = 1500;
        cash.bma = 20;
        message->fieldHolder<CVecHolder<CCashInfo>>("cashInfoList")->add(cash);
        return message;
    };
    const auto accountChanged = [&] {
        auto changed = offline.posted(ntAccountChanged);
        EXPECT_EQ(changed.size(), 1u);
        return changed.empty() ? std::pair{-1, -1}
                               : std::pair{changed[0]->intParam(), changed[0]->getIntParam("wasReconnect")};
    };
    offline.receive("ConnectionOpened");
    offline.receive(details());
    EXPECT_EQ(accountChanged(), (std::pair{1, 0}));
    EXPECT_EQ(offline.model.account().registerInfo().nickName, "alice");
    EXPECT_EQ(offline.model.account().playerRate(), 4);
    EXPECT_EQ(offline.model.account().getBalance('R'), 1500);
    EXPECT_EQ(offline.pending(kGetPlayerBalanceWithTableStacks).size(), 1u);
    offline.receive(details());
    EXPECT_EQ(accountChanged(), (std::pair{0, 0}));
    offline.receive("ConnectionOpened");
    offline.receive(details());
    EXPECT_EQ(accountChanged(), (std::pair{1, 1}));

    // From protocol 450 the balances come another way.
    Offline later;
    later.model.setServerProtocolVersion(450);
    later.receive(details());
    EXPECT_EQ(later.model.account().getBalance('R'), 0);
    EXPECT_TRUE(later.pending(kGetPlayerBalanceWithTableStacks).empty());
}

TEST(AccountHandlers, BalanceAnswerKeepsTheFirstStartBalance)
{
    Offline offline;
    for (const char* balance : {R"({"balance": 1000, "bonusBalance": 5, "tableStacks": 200})",
                                R"({"balance": 700, "bonusBalance": 5, "tableStacks": 0})"}) {
        offline.model.requestPlayerBalanceWithTableStacks('R', nullptr);
        offline.answer(kGetPlayerBalanceWithTableStacks, "PlayerBalanceWithTableStacks", balance);
    }
    EXPECT_EQ(offline.model.account().getBalance('R'), 700);
    EXPECT_EQ(offline.model.session().startBalance('R'), 1200);
    EXPECT_EQ(offline.posted(ntAccountChanged).size(), 2u);
}

TEST(AccountHandlers, PlayerLevelsAreRenumberedByOrder)
{
    Offline offline;
    auto message = Offline::make("PlayerLevels");
    auto* levels = message->fieldHolder<CVecHolder<CPlayerLevelInfo>>("levels");
    for (const auto& [id, order] : {std::pair{1u, 10u}, std::pair{2u, 5u}, std::pair{3u, 7u}}) {
        CPlayerLevelInfo level;
        level.id = id;
        level.order = order;
        levels->add(level);
    }
    offline.receive(message);
    const auto stored = offline.model.playerLevels();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored.at(1).order, 3u);
    EXPECT_EQ(stored.at(2).order, 1u);
    EXPECT_EQ(stored.at(3).order, 2u);
}

TEST(AccountHandlers, LobbyChatFollowsTheSystemPermission)
{
    const auto grant = [](Offline& offline, unsigned itemType) {
        offline.model.requestPlayerPermissions(itemType, 0, nullptr);
        auto answer = Offline::make("PlayerSecurityPermissions");
        answer->fieldHolder<CVecHolder<unsigned>>("permissions")->add(94);
        answer->fieldHolder<CIdHolder>("srcMsgId")->set(offline.pending(kGetAllowedPlayerPermissions).front()->id());
        offline.receive(answer);
    };
    Offline system;
    grant(system, 0);
    EXPECT_TRUE(system.model.account().hasPermission(94, 0, 0));
    EXPECT_EQ(system.pending(kSubscribeToLobbyChat).size(), 1u);
    EXPECT_EQ(system.posted(ntSecurityPermissionsUpdated).size(), 1u);

    Offline table;
    grant(table, 2);
    EXPECT_TRUE(table.pending(kSubscribeToLobbyChat).empty());
}

} // namespace
} // namespace Poker::cdm
