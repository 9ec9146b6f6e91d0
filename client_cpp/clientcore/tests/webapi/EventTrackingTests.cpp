#include "../services_events/EventLoop.h"
#include "../network/TestHttpServer.h"

#include "clientcore/network/CNetworkClient.h"
#include "clientcore/webapi/CGoogleAnalytics.h"
#include "clientcore/webapi/CWebEngage.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>

namespace Poker::cc::test {
namespace {

QJsonObject json(const vex::base::CStringUtf8& text) { return QJsonDocument::fromJson(QByteArray(text.data(), qsizetype(text.size()))).object(); }
QJsonObject json(const QByteArray& text) { return QJsonDocument::fromJson(text).object(); }

class EventTrackingTest : public ::testing::Test {
protected:
    void SetUp() override { client.setReachabilitySource([] { return int(CNetworkClient::Online); }); }
    bool waitSeen(std::size_t count) { return runEventsUntil([&] { return server.seen().size() >= count; }, 10000); }

    TestHttpServer server;
    CNetworkClient client;
    std::uint64_t playerId = 0;
};

TEST_F(EventTrackingTest, AnalyticsKeepsTheNewest101AndPostsEachAlone)
{
    CGoogleAnalytics analytics(client, {[this] { return playerId; }, {}, {}}, QUrl(), "");
    analytics.trackScreenView("before the configuration");
    EXPECT_EQ(analytics.queue().size(), 0u); // dropped, not kept for later

    analytics.updateConfiguration(QUrl(QString::fromLatin1(server.url("/collect"))), "preview-key");
    for (int i = 0; i < 150; ++i)
        analytics.trackScreenView("screen " + std::to_string(i));
    EXPECT_EQ(analytics.queue().size(), 101u);
    EXPECT_EQ(json(analytics.queue().documents().front())["events"].toObject()["params"].toObject()["screen_name"].toString(),
              "screen 49");

    analytics.flush();
    EXPECT_EQ(analytics.queue().size(), 0u);
    ASSERT_TRUE(waitSeen(101));
    const auto& first = server.seen()[0];
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.headers.value("x-gtm-server-preview"), "preview-key");
    EXPECT_EQ(first.headers.value("content-type"), "application/json");
    const QJsonObject document = json(first.body);
    EXPECT_EQ(document["client_id"].toString(), analytics.clientId());
    EXPECT_FALSE(document.contains("user_id")); // nobody logged in
}

TEST_F(EventTrackingTest, AnalyticsDocumentsLeaveOutEmptyParameters)
{
    CGoogleAnalytics analytics(client, {[this] { return playerId; }, [] { return CGoogleAnalytics::LoginKind::None; }, [] { return true; }},
                               QUrl("https://collect.test/"), "");
    playerId = 77;
    analytics.trackUserEvent("", "act", "", "");
    analytics.trackLogin(true);
    const QJsonObject event = json(analytics.queue().documents()[0]);
    EXPECT_EQ(event["user_id"].toString(), "77");
    EXPECT_EQ(event["events"].toObject(), QJsonObject({{"name", "event"}, {"params", QJsonObject{{"event_action", "act"}}}}));
    EXPECT_EQ(json(analytics.queue().documents()[1])["events"].toObject()["params"].toObject(),
              QJsonObject({{"active_session_autologin", "yes"}, {"successful_login", "yes"}}));
    // The client id: the time with its fraction, then 15 random digits; new each time.
    const QString id = CGoogleAnalytics::makeClientId();
    EXPECT_TRUE(id.right(15).toStdString().find_first_not_of("0123456789") == std::string::npos);
    EXPECT_NE(id, CGoogleAnalytics::makeClientId());
}

TEST_F(EventTrackingTest, TrackingSendsNothingUntilConfigured)
{
    CWebEngage tracking(client, {[] { return CWebEngage::Registration{"Ann", "Lee", "ann@x", "555", 'F'}; }, {}, {}});
    tracking.trackAppStart();
    tracking.trackLoginSuccess(5);
    tracking.flush();
    runEventsFor(50);
    EXPECT_TRUE(server.seen().empty());

    // Endpoints without the key: events wait, but the flush drops them.
    tracking.configure(QUrl(QString::fromLatin1(server.url("/events"))), QUrl(QString::fromLatin1(server.url("/users"))), "");
    tracking.trackAppStart();
    EXPECT_EQ(tracking.queue().size(), 1u);
    tracking.flush();
    EXPECT_EQ(tracking.queue().size(), 0u);
    runEventsFor(50);
    EXPECT_TRUE(server.seen().empty());
}

TEST_F(EventTrackingTest, ProfileEditSendsTheUserUpdateFirst)
{
    CWebEngage tracking(client, {[] { return CWebEngage::Registration{"Ann", "Lee", "ann@x", "555", 'F'}; }, {}, {}});
    tracking.configure(QUrl(QString::fromLatin1(server.url("/events"))), QUrl(QString::fromLatin1(server.url("/users"))), "KEY");
    tracking.trackProfileEdit(5, true, {{"eMail", "new@x"}}, 41);
    ASSERT_TRUE(waitSeen(1));
    EXPECT_EQ(server.seen()[0].path, "/users");
    EXPECT_EQ(server.seen()[0].headers.value("authorization"), "KEY");
    EXPECT_EQ(json(server.seen()[0].body), QJsonObject({{"userId", "5"}, {"firstName", "Ann"}, {"lastName", "Lee"},
                                                        {"gender", "Female"}, {"email", "ann@x"}, {"phone", "555"}}));
    ASSERT_EQ(tracking.queue().size(), 2u);
    EXPECT_EQ(json(tracking.queue().documents()[0]),
              QJsonObject({{"eventName", "Profile_editEvent"}, {"userId", "5"},
                           {"eventData", QJsonObject{{"Email Address", "new@x"}, {"User edits", "EMail (success)"}}}}));
    EXPECT_EQ(json(tracking.queue().documents()[1]), QJsonObject({{"eventName", "Profile_edit_Success"}, {"userId", "5"}}));

    tracking.trackLoginFailure("bob");
    EXPECT_EQ(json(tracking.queue().documents()[2]),
              QJsonObject({{"eventName", "Application_Login_Failure"}, {"anonymousId", "anonimousIdForEvents"},
                           {"eventData", QJsonObject{{"Mobile Number or login or email", "bob"}}}}));
    tracking.trackTournamentRegister(5, {9, "Daily", "2026-01-01 20:00:00", 100});
    EXPECT_EQ(json(tracking.queue().documents()[3])["eventData"].toObject()["Transaction_id"].toString(), "");
}

// Events and user updates name the player and carry the service's key: a plain-http endpoint on
// another machine gets none of them. The test server stands in for that machine as the proxy
// every request would pass through.
TEST_F(EventTrackingTest, NothingGoesToAPlainHttpEndpointElsewhere)
{
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", quint16(QUrl(QString::fromLatin1(server.url("/"))).port())));
    playerId = 5;
    CGoogleAnalytics analytics(client, {[this] { return playerId; }, {}, {}}, QUrl("http://collect.velmora.example/c"), "");
    analytics.trackScreenView("lobby");
    analytics.flush();
    CWebEngage tracking(client, {[] { return CWebEngage::Registration{"Ann", "Lee", "ann@x", "555", 'F'}; }, {}, {}});
    tracking.configure(QUrl("http://events.velmora.example/e"), QUrl("http://users.velmora.example/u"), "KEY");
    tracking.trackProfileEdit(5, true, {{"eMail", "new@x"}}, 41); // the user update goes at once
    tracking.flush();
    runEventsFor(300);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    EXPECT_TRUE(server.seen().empty());
    EXPECT_EQ(analytics.queue().size(), 0u) << "dropped, not kept";
}

TEST(EventTargets, HttpsOrThisMachineOnly)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://collect.velmora.example/c", true}, {"http://127.0.0.1:8080/c", true}, {"http://LocalHost/c", true},
        {"http://[::1]/c", true},                    {"http://collect.velmora.example/c", false},
        {"http://127.0.0.1.velmora.example/c", false}, {"ftp://127.0.0.1/c", false}, {"", false},
    };
    for (const auto& [url, accepted] : cases)
        EXPECT_EQ(CJsonEventQueue::isSecureTarget(QUrl(QString::fromLatin1(url))), accepted) << url;
}

TEST(TableActions, NamesOfTrackedActions)
{
    struct Row {
        int action, round;
        std::optional<std::string> name;
    };
    const Row rows[] = {{1, 0, "Fold"}, {2, 0, "Check"}, {3, 0, "Call"}, {28, 0, "All-in"}, {30, 0, "Declare"},
                        {32, 1, "Drop"}, {32, 2, "Mid Drop"}, {4, 0, std::nullopt}};
    for (const Row& row : rows)
        EXPECT_EQ(CWebEngage::tableActionName(row.action, row.round), row.name) << row.action;
}

} // namespace
} // namespace Poker::cc::test
