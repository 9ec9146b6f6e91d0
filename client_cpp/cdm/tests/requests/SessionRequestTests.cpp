// Session and account senders on a model without a connection: every request is registered
// and held, so the pending copy shows exactly what would go out.

#include "cdm/connection/CDispatcher.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/engine/StaticRegistrations.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/COutStream.h"
#include "protocol/serialization/CVHolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Poker::cdm {
namespace {

using vex::base::CStringUtf8;

CClientDataModel::Options manual()
{
    CClientDataModel::Options options;
    options.startWorker = false;
    return options;
}

std::shared_ptr<CMessage> onlyPending(CClientDataModel& model, int type)
{
    std::vector<std::shared_ptr<CMessage>> pending;
    model.getPendingRequests(type, pending);
    return pending.size() == 1 ? pending[0] : nullptr;
}

bool contains(const CStringUtf8& text, const char* part)
{
    return std::string(text.c_str()).find(part) != std::string::npos;
}

TEST(SessionRequests, CredentialsNeverShowInTextForms)
{
    struct Case {
        const char* what;
        int type;
        std::function<void(CClientDataModel&)> send;
        std::vector<const char*> secrets;
    };
    const Case cases[] = {
        {"login", kLogin,
         [](CClientDataModel& m) { m.login("alice", "pw-hunter2", "tfa-424242", 'A', true, nullptr); },
         {"pw-hunter2", "tfa-424242"}},
        {"change password", 39,
         [](CClientDataModel& m) { m.requestChangePassword("old-hunter2", "new-hunter3", nullptr); },
         {"old-hunter2", "new-hunter3"}},
        {"resend activation code", 274,
         [](CClientDataModel& m) { m.requestResendActivationCode("alice", "pw-hunter2", nullptr); },
         {"pw-hunter2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CClientDataModel model(CMessageFactory::instance(), manual());
        c.send(model);
        const std::shared_ptr<CMessage> request = onlyPending(model, c.type);
        ASSERT_TRUE(request);
        COutStream wire(677);
        request->write(wire);
        const std::string bytes(wire.bytes());
        for (const char* secret : c.secrets) {
            EXPECT_FALSE(contains(request->toString(677), secret)) << secret;
            EXPECT_FALSE(contains(request->toShortString(677), secret)) << secret;
            EXPECT_NE(bytes.find(secret), std::string::npos) << secret << " must still go on the wire";
        }
    }
}

TEST(SessionRequests, NotificationsWithTheSessionTokenAreLoggedWithoutParameters)
{
    struct Case {
        int type;
        const char* key;
        bool withheld; // the whole parameter list is left out
    };
    const Case cases[] = {
        {ntAuthStateChanged, "oldAuth", true},
        {ntSessionAuthAvailable, "tag", true},
        {ntLoginStateChanged, "oauth_access_token", true},
        {ntAccountChanged, "oldAuth", false},
        {ntAccountChanged, "oauth_access_token", false},
    };
    for (const Case& c : cases) {
        CNotification n(c.type);
        n.setParam(c.key, "tok-hunter2");
        n.setParam("wasReconnect", "1");
        const CStringUtf8 text = n.toString();
        EXPECT_FALSE(contains(text, "hunter2")) << text.c_str();
        EXPECT_EQ(contains(text, "wasReconnect=1"), !c.withheld) << text.c_str();
        EXPECT_TRUE(contains(text, notificationTypeName(c.type).c_str())) << text.c_str();
    }
    EXPECT_EQ(notificationTypeName(85), "ntSessionAuthAvailable");
    EXPECT_EQ(notificationTypeName(5), "nt5");
}

TEST(SessionRequests, SecondLoginWhileTheFirstIsHeldIsIgnored)
{
    CClientDataModel model(CMessageFactory::instance(), manual());
    model.login("alice", "first", "", '_', false, nullptr);
    model.login("bob", "second", "", '_', false, nullptr);
    std::vector<std::shared_ptr<CMessage>> logins;
    model.getPendingRequests(kLogin, logins);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]->fieldHolder<CVHolder<CStringUtf8>>("login")->value(), "alice");
    EXPECT_EQ(model.lobby().heldCount(), 1u);
}

TEST(SessionRequests, LogoutWhileNotLoggedInOnlyForgetsTheCredentials)
{
    CClientDataModel model(CMessageFactory::instance(), manual());
    model.setSavedLoginToken("token", true);
    ASSERT_TRUE(model.session().hasCredentials());
    model.logout(nullptr);
    EXPECT_FALSE(model.session().hasCredentials());
    EXPECT_FALSE(model.hasPendingRequests());
    EXPECT_EQ(model.lobby().heldCount(), 0u);
}

TEST(SessionRequests, FieldRulesOfTheAccountSenders)
{
    CClientDataModel model(CMessageFactory::instance(), manual());
    model.requestChangeNotificationDetails("", true, false, nullptr);
    auto details = onlyPending(model, 348);
    ASSERT_TRUE(details);
    EXPECT_EQ(details->fieldHolder<CVHolder<CStringUtf8>>("notificationLang")->value(), "en");

    model.requestAddPlayMoney(nullptr);
    auto play = onlyPending(model, 38);
    ASSERT_TRUE(play);
    EXPECT_EQ(play->fieldHolder<CVHolder<int>>("moneyType")->value(), 80);

    // Not connected: the terms are not accepted into a queue.
    model.requestAcceptTermsOfUse(12, nullptr);
    EXPECT_FALSE(model.isRequestPending(964));
}

TEST(SessionRequests, ALoggingSenderSwallowsAnOverlongListAndRegistersNothing)
{
    CClientDataModel model(CMessageFactory::instance(), manual());
    std::vector<CStringUtf8> names(50001, CStringUtf8("p.exe"));
    EXPECT_NO_THROW(model.requestUpdatePlayerProcess(names, nullptr));
    EXPECT_FALSE(model.hasPendingRequests());
    EXPECT_EQ(model.notifications().size(), 0u);
    names.resize(50000);
    model.requestUpdatePlayerProcess(names, nullptr);
    EXPECT_TRUE(model.isRequestPending(959));
}

TEST(SessionRequests, ClientVersionText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1.2.3.4", "Velmora;1.2.3.4"},
        {"1.2.", "Velmora"},
        {"", "Velmora"},
    };
    for (const auto& [version, expected] : cases)
        EXPECT_EQ(clientVersionText(version), expected) << version;
}

} // namespace
} // namespace Poker::cdm
