#include "WebApiFixture.h"


#include <climits>

namespace Poker::cc::test {
namespace {

class RequestorRulesTest : public WebApiTest {
protected:
    Translations strings;
};

TEST_F(RequestorRulesTest, RefusalsComeWithTheirTextsAndSendNothing)
{
    struct Row {
        std::int32_t kind;
        const char* configured; // "" = server's https "/api/"
        const char* clientId;
        int type;
        const char* error;
    };
    const Row rows[] = {
        {CWebServicesRequestor::Api2, "-", "C", wrUserMe, "<error-message.url-not-configured:Api2Url>"},
        {CWebServicesRequestor::WebApi, "-", "C", wrUserMe, "<error-message.url-not-configured:webApiUrl>"},
        {CWebServicesRequestor::ServicesUrl, "-", "C", wrUserMe, "<error-message.url-not-configured:ServicesURL>"},
        {CWebServicesRequestor::WebApi, "", "C", 0, "<error-message.web-service.unknown-request-type:0>"},
        {CWebServicesRequestor::WebApi, "", "C", 49, "<error-message.web-service.unknown-request-type:49>"},
        {CWebServicesRequestor::WebApi, "", "C", wrCustomEndpoint, "<error-message.web-service.unknown-request-type:48>"},
        {CWebServicesRequestor::WebApi, "", "", wrUserMe, "<error-message.web-service.clientId-not-found:>"},
        // The player's credentials ride in web-API URLs: never over plain http.
        {CWebServicesRequestor::WebApi, "http://127.0.0.1:9/api/", "C", wrUserMe, "<error-message.web-service.insecure-url:webApiUrl>"},
        {CWebServicesRequestor::Api2, "HTTP://127.0.0.1:9/api/", "C", wrUserMe, "<error-message.web-service.insecure-url:Api2Url>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.error);
        environment.clientIdText = row.clientId;
        environment.configured = std::string(row.configured) == "-" ? vex::base::CStringUtf8()
                                 : row.configured[0]                 ? vex::base::CStringUtf8(row.configured)
                                                                     : vex::base::CStringUtf8(server->url("/api/").constData());
        CWebServicesRequestor requestor(client, environment, "webApiUrl", "webApiUrl", row.kind);
        requestor.addListener(&listener);
        const auto result = requestor.executeRequest(row.type);
        EXPECT_EQ(result.id, 0);
        EXPECT_EQ(str(result.error), row.error);
    }
    runEventsFor(50);
    EXPECT_TRUE(server->seen().empty());
    EXPECT_TRUE(listener.finished.empty());
    EXPECT_EQ(environment.reports.back(), "2 Web API issue text=Refused request to a base URL without https URL=HTTP://127.0.0.1:9/api/");
}

TEST_F(RequestorRulesTest, ServicesKindOnPlainHttpGoesWithoutCredentialsOrClientItems)
{
    TestHttpServer plain;
    plain.route("/svc/users/me", {200, R"({"data":{"id":"7"}})"});
    environment.configured = plain.url("/svc/").constData();
    environment.clientIdText = "";
    CWebServicesRequestor requestor(client, environment, "ServicesURL", "ServicesURL", CWebServicesRequestor::ServicesUrl);
    requestor.addListener(&listener);
    ASSERT_NE(requestor.executeRequest(wrUserMe).id, 0);
    ASSERT_TRUE(waitFinished(1));
    EXPECT_EQ(plain.seen()[0].path.toStdString(), "/svc/users/me"); // no auth=, no clientId
}

TEST(RequestIds, CounterIsSharedWrapsAndSkipsZero)
{
    struct Row {
        std::int32_t last;
        std::int32_t next;
    };
    const Row rows[] = {{0, 1}, {41, 42}, {INT_MAX, INT_MIN}, {-1, 1}};
    FakeWebApiEnvironment environment;
    environment.configured = "https://127.0.0.1:9/api/"; // nothing is sent: a ping-free group and a queue
    environment.endpoints = {{false, false, "https://127.0.0.1:9/api/", "ping"}};
    CNetworkClient client;
    client.setReachabilitySource([] { return int(CNetworkClient::Disconnected); }); // the ping waits
    CWebServicesRequestor first(client, environment, "webApiUrl", "webApiUrl", 1);
    CWebServicesRequestor second(client, environment, "Api2Url", "Api2Url", 2);
    ASSERT_TRUE(first.isPinging());
    for (const Row& row : rows) {
        CWebServicesRequestor::setLastRequestId(row.last);
        EXPECT_EQ(first.executeRequest(wrUserMe).id, row.next);
        EXPECT_EQ(second.executeRequest(wrUserMe).id, row.next + 1);
    }
    EXPECT_EQ(first.pendingCount(), 4u);
}

TEST(LogMasking, SecretsAreMaskedWhereverTheyStand)
{
    struct Row {
        const char* text;
        const char* masked;
    };
    const Row rows[] = {
        {"https://h/a?auth=SECRET&x=1", "https://h/a?auth=...&x=1"},
        {"https://h/a?x=1&deviceId=D-9", "https://h/a?x=1&deviceId=..."},
        {"https://h/a?auth=A1&deviceId=D1&auth=A2", "https://h/a?auth=...&deviceId=...&auth=..."},
        {R"({"u":"x?auth=T\u0026y=1"})", R"({"u":"x?auth=...\u0026y=1"})"},
        {R"({"url":"a?auth=T","b":1})", R"({"url":"a?auth=...","b":1})"},
        {"auth=", "auth="},
        {R"({"token":"abc","accessToken" : "t\"x","password":"p","name":"n"})",
         R"({"token":"...","accessToken" : "...","password":"...","name":"n"})"},
        {R"({"Password":"p","refresh_token":"r"})", R"({"Password":"...","refresh_token":"..."})"},
        {"plain text", "plain text"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(str(CWebServicesRequestor::maskSensitiveValues(row.text)), row.masked) << row.text;
}

TEST(LogMasking, LoggedBodiesAreCappedOnACharacterBoundary)
{
    std::string body(CWebServicesRequestor::kLoggedBodyLimit - 1, 'a');
    body += "\xC3\xA9"; // one two-byte character across the limit
    body += std::string(100, 'b');
    const std::string logged = str(CWebServicesRequestor::loggableBody(body.c_str()));
    EXPECT_EQ(logged, std::string(CWebServicesRequestor::kLoggedBodyLimit - 1, 'a') + "... (613 bytes)");
    EXPECT_EQ(str(CWebServicesRequestor::loggableBody(R"({"token":"x"})")), R"({"token":"..."})");
}

} // namespace
} // namespace Poker::cc::test
