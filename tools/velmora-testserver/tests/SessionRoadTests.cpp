#include "CTestServer.h"
#include "LoopbackClient.h"
#include "TestMessageTypes.h"

#include "base/xml/CXmlElem.h"
#include "cdm/connection/CConnectionBase.h"
#include "cdm/connection/CDataModelStandIn.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/connection/CServerCB.h"
#include "cdm/info/ClientInfo.h"
#include "cdm/stores/CAccountStore.h"
#include "cdm/stores/CCountriesStore.h"
#include "cdm/stores/CSessionStore.h"
#include "protocol/config/CLocalConnectionSettings.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/records/CCashInfo.h"
#include "protocol/records/CLobbyStateInfo.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace velmora::testserver {
namespace {

using Poker::CMessage;
using Poker::CVHolder;
using vex::base::CStringUtf8;
using namespace Poker::cdm;

QJsonObject script(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

CStringUtf8 text(const CMessage& message, const char* field)
{
    return message.fieldHolder<CVHolder<CStringUtf8>>(field)->value();
}

int number(const CMessage& message, const char* field)
{
    return message.fieldHolder<CVHolder<int>>(field)->value();
}

CServerOptions sessionOptions(const char* json = R"({"session": {}})")
{
    CServerOptions options;
    options.script = script(json);
    return options;
}

TEST(SessionRoad, HandshakeLoginAndAccountData)
{
    CTestServer server;
    Client client;
    client.connect(server.start(sessionOptions()));
    const auto version = client.waitFor("ServerVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(text(*version, "version"), "velmora-testserver");

    client.login("alice", "alice-pass");
    const auto result = client.waitFor("LoginResult");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(number(*result, "resultCode"), 2);
    EXPECT_EQ(text(*result, "text"), "1001");
    const QJsonObject data = QJsonDocument::fromJson(text(*result, "data").c_str()).object();
    EXPECT_EQ(data.value("Token").toString().size(), 32);

    // What the data model does with the answer: a checked acceptance marks the session.
    CSessionStore session;
    const auto acceptance = CLoginAcceptance::fromResult(number(*result, "resultCode"), text(*result, "text"));
    ASSERT_TRUE(acceptance.has_value());
    session.markLoggedIn(*acceptance);
    EXPECT_TRUE(session.isLoggedIn());

    ASSERT_NE(client.waitFor("AuthState"), nullptr);
    const auto details = client.waitFor("UserDetails");
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(text(*details, "nickName"), "alice");
    CAccountStore account;
    for (const Poker::CCashInfo& cash :
         details->fieldHolder<Poker::CVecHolder<Poker::CCashInfo>>("cashInfoList")->elements())
        account.setBalance(cash.mt, cash.ma, cash.bma);
    EXPECT_EQ(account.getBalance('R'), 150000);
    EXPECT_EQ(account.getBalance('P'), 1000000);

    client.send("GetLobbyState");
    const auto lobby = client.waitFor("LobbyState");
    ASSERT_NE(lobby, nullptr);
    const auto& state = lobby->fieldHolder<Poker::CSelfHolder<Poker::CLobbyStateInfo>>("lobbyState")->value();
    EXPECT_EQ(state.numSessions, 1);
    EXPECT_EQ(state.loggedInSessions, 1);
    EXPECT_TRUE(server.failures().isEmpty()) << server.failures().join("; ").toStdString();
}

TEST(SessionRoad, LoginAnswers)
{
    struct Case {
        const char* login;
        const char* password;
        const char* code;
        int codeType;
        int resultCode;
        const char* text;
        bool codePrompt; // TFALoginDetailsMD before the answer
    };
    const Case cases[] = {
        {"alice", "wrong", "", '_', 3, "wrong login or password", false},
        {"nobody", "alice-pass", "", '_', 3, "wrong login or password", false},
        {"bob", "bob-pass", "", '_', 10, "two-factor code required", true},
        {"bob", "bob-pass", "999999", 'E', 3, "wrong two-factor code", false},
        {"bob", "bob-pass", "246810", 'E', 2, "1002", false},
    };
    CTestServer server;
    Client client;
    client.connect(server.start(sessionOptions()));
    ASSERT_NE(client.waitFor("ServerVersion"), nullptr);
    int answers = 0;
    for (const Case& c : cases) {
        const int prompts = client.count("TFALoginDetailsMD");
        client.login(c.login, c.password, c.code, c.codeType);
        const auto result = client.waitFor("LoginResult", ++answers);
        ASSERT_NE(result, nullptr) << c.login;
        EXPECT_EQ(number(*result, "resultCode"), c.resultCode) << c.login << " " << c.password;
        EXPECT_EQ(text(*result, "text"), c.text) << c.login << " " << c.password;
        EXPECT_EQ(client.count("TFALoginDetailsMD") - prompts, c.codePrompt ? 1 : 0) << c.login;
        if (c.codePrompt) {
            const auto prompt = client.last("TFALoginDetailsMD");
            EXPECT_EQ(number(*prompt, "tfaType"), 'E');
            EXPECT_EQ(text(*prompt, "email"), "b***@velmora.test");
        }
        // Only an accepted login can mark a session logged in.
        EXPECT_EQ(CLoginAcceptance::fromResult(number(*result, "resultCode"), text(*result, "text")).has_value(),
                  c.resultCode == 2);
    }
    ASSERT_NE(client.waitFor("UserDetails"), nullptr);
    client.runUntil([] { return false; }, 200);
    EXPECT_EQ(client.count("UserDetails"), 1); // account data only for the accepted login
}

TEST(SessionRoad, ConfigurationAndCountries)
{
    CTestServer server;
    Client client;
    client.connect(server.start(sessionOptions(R"({"session": {"countriesVersion": 7,
        "countries": [{"id": 276, "isoCode": "DE", "name": "Germany"}, {"id": 40, "isoCode": "AT", "name": "Austria"}]}})")));
    ASSERT_NE(client.waitFor("ServerVersion"), nullptr);

    client.send("GetClientConfig");
    const auto configure = client.waitFor("ConfigureClient");
    ASSERT_NE(configure, nullptr);
    // The default document is one the client's configuration loads.
    Poker::CMiniConfig configuration;
    const vex::base::xml::CXmlDocument document{text(*configure, "miniConfigXML")};
    configuration.loadFromXml(vex::base::xml::rootElement(document),
                              configure->fieldHolder<CVHolder<std::int64_t>>("miniConfigVersion")->value());
    EXPECT_EQ(configuration.m_clientTitle, "Velmora test server");
    EXPECT_NEAR(configure->fieldHolder<CVHolder<double>>("serverUTCStamp")->value(), vex::base::CDateTime::nowSeconds(),
                60.0);

    client.send("GetCountries");
    const auto countries = client.waitFor("Countries");
    ASSERT_NE(countries, nullptr);
    CCountriesStore store;
    EXPECT_TRUE(store.applyCountries(
        countries->fieldHolder<Poker::CVecHolder<Poker::CCountryInfo>>("countries")->elements(),
        static_cast<std::uint64_t>(countries->fieldHolder<CVHolder<std::int64_t>>("version")->value())));
    EXPECT_EQ(store.version(), 7u);
    EXPECT_EQ(store.getCountryByIsoCode("de").name, "Germany");
    EXPECT_EQ(store.getCountries().front().name, "Austria");
}

TEST(SessionRoad, DeviceLabelCarriesTheServerVersionDigest)
{
    // The push after the check shows that the server accepted the label.
    CTestServer server;
    Client client;
    client.connect(server.start(sessionOptions(R"({"session": {"serverVersion": "Velmora 1.0"},
        "steps": [{"await": "deviceLabel"}, {"send": "TestPush", "fields": {"text": "label ok", "counter": 1}}]})")));
    const auto version = client.waitFor("ServerVersion");
    ASSERT_NE(version, nullptr);
    CDeviceInfoSources device;
    device.machineId = [] { return CStringUtf8("0123456789abcdef0123456789abcdef"); };
    client.send("SetDeviceLabel", [&](CMessage& m) {
        m.fieldHolder<CVHolder<CStringUtf8>>("deviceLabel")->set(buildClientInfo(device, version.get()));
    });
    ASSERT_NE(client.waitFor("TestPush"), nullptr);
    EXPECT_TRUE(server.failures().isEmpty()) << server.failures().join("; ").toStdString();

    // A label answering another server version is reported.
    client.send("SetDeviceLabel", [](CMessage& m) {
        m.fieldHolder<CVHolder<CStringUtf8>>("deviceLabel")->set("platform=W;os=W;res=;cpu_v=00000000");
    });
    client.runUntil([&] { return !server.failures().isEmpty(); }, 3000);
    ASSERT_EQ(server.failures().size(), 1);
    EXPECT_TRUE(server.failures().front().contains("cpu_v is '00000000'")) << server.failures().front().toStdString();
}

TEST(SessionRoad, ForcedDisconnectThenTokenLoginOnTheNextConnection)
{
    CTestServer server;
    Client client;
    client.connect(server.start(sessionOptions(R"({"session": {}, "steps": [
        {"await": "loggedIn", "connection": 1},
        {"disconnect": {"resultCode": 36, "message": "maintenance"}, "connection": 1}]})")));
    ASSERT_NE(client.waitFor("ServerVersion"), nullptr);
    client.login("alice", "alice-pass");
    const auto first = client.waitFor("LoginResult");
    ASSERT_NE(first, nullptr);
    const CStringUtf8 token(
        QJsonDocument::fromJson(text(*first, "data").c_str()).object().value("Token").toString().toUtf8().constData());

    const auto notice = client.waitFor("NotifyFromServer");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(number(*notice, "resultCode"), 36);
    EXPECT_EQ(text(*notice, "message"), "maintenance");

    // The client reconnects by itself; the second connection has no drop and takes the token.
    ASSERT_NE(client.waitFor("ServerVersion", 2), nullptr);
    EXPECT_EQ(server.connectionCount(), 2);
    client.login("", token.c_str());
    const auto second = client.waitFor("LoginResult", 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(number(*second, "resultCode"), 2);
    EXPECT_EQ(text(*second, "text"), "1001");
    client.login("", "not-a-token");
    const auto third = client.waitFor("LoginResult", 3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(number(*third, "resultCode"), 3);
    EXPECT_EQ(client.count("NotifyFromServer"), 1);
}

} // namespace
} // namespace velmora::testserver
