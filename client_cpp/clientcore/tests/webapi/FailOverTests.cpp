#include "WebApiFixture.h"

#include <algorithm>

namespace Poker::cc::test {
namespace {

class FailOverTest : public WebApiTest {
protected:
    std::string url(const char* path) const { return server->url(path).toStdString(); }

    // Endpoints "/one/", "/two/", "/three/" with the ping path "ping" and the given ping answers.
    void threeEndpoints(const TestHttpServer::Answer& one, const TestHttpServer::Answer& two,
                        const TestHttpServer::Answer& three)
    {
        server->route("/one/ping", one);
        server->route("/two/ping", two);
        server->route("/three/ping", three);
        for (const char* path : {"/one/", "/two/", "/three/"})
            environment.endpoints.push_back({false, false, url(path).c_str(), "ping"});
        environment.configured = url("/configured/").c_str();
    }

    std::unique_ptr<CWebServicesRequestor> requestor()
    {
        auto made = std::make_unique<CWebServicesRequestor>(client, environment, "webApiUrl", "webApiUrl", 1);
        made->addListener(&listener);
        return made;
    }
};

TEST_F(FailOverTest, FirstEndpointDownSecondAnswersQueuedRequestsFollowInOrder)
{
    threeEndpoints({500, "down"}, {200, "OK"}, {200, "OK"});
    server->route("/two/users/me", {200, R"({"data":{"id":"7"}})"});
    server->route("/two/clientapi/player/account-data", {200, R"({"data":{"n":"1"}})"});
    auto api = requestor();
    ASSERT_TRUE(api->isPinging());
    const int first = api->executeRequest(wrUserMe).id;
    const int second = api->executeRequest(wrAccountData).id;
    EXPECT_EQ(api->pendingCount(), 2u);
    ASSERT_TRUE(waitFinished(2));

    // The queued requests leave in order, but the network layer runs them on parallel connections, so
    // the server may see and answer them in either order: only the pings are strictly ordered.
    auto seen = paths();
    auto finished = listener.finished;
    ASSERT_EQ(seen.size(), 4u);
    std::sort(seen.begin() + 2, seen.end());
    std::sort(finished.begin(), finished.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"/one/ping", "/two/ping",
                                              "/two/clientapi/player/account-data?auth=A&clientId=C",
                                              "/two/users/me?auth=A&clientId=C"}));
    std::vector<std::string> expected{
        std::to_string(wrUserMe) + ":" + std::to_string(first) + R"(:1:{ "code": 0, "data": { "id": 7 } })",
        std::to_string(wrAccountData) + ":" + std::to_string(second) + R"(:1:{ "code": 0, "data": { "n": 1 } })"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(finished, expected);
    EXPECT_EQ(str(api->baseUrl()), url("/two/"));
    EXPECT_EQ(environment.activated, std::vector<std::string>{url("/two/")});
    EXPECT_EQ(environment.states, (std::vector<std::string>{url("/one/") + " down", url("/two/") + " up"}));
    EXPECT_EQ(environment.reports, (std::vector<std::string>{
                                       "0 Web API issue text=Send ping request to endpoint URL=" + url("/one/"),
                                       "1 Web API issue text=Ping request failed, switch to next endpoint URL=" + url("/two/"),
                                       "0 Web API issue text=Send ping request to endpoint URL=" + url("/two/"),
                                       "0 Web API issue text=Ping request succeeded, start working URL=" + url("/two/")}));

    // The same configured URL again changes nothing, even with another group.
    environment.configured = api->baseUrl();
    environment.endpoints.clear();
    api->initialize();
    EXPECT_FALSE(api->isPinging());
    EXPECT_EQ(environment.activated.size(), 1u);
}

TEST_F(FailOverTest, AllDownWorksWithTheFirstAndReportsOnce)
{
    // A refused connection, a server error and a wrong answer all count as down.
    threeEndpoints({500, "down"}, {200, "fine"}, {404, "ok"});
    server->route("/one/users/me", {200, R"({"data":{"ok":true}})"});
    auto api = requestor();
    const int id = api->executeRequest(wrUserMe).id;
    ASSERT_TRUE(waitFinished(1));
    EXPECT_EQ(paths(), (std::vector<std::string>{"/one/ping", "/two/ping", "/three/ping", "/one/users/me?auth=A&clientId=C"}));
    EXPECT_EQ(listener.finished, std::vector<std::string>{std::to_string(wrUserMe) + ":" + std::to_string(id) + R"(:1:{ "code": 0, "data": { "ok": true } })"});
    EXPECT_EQ(str(api->baseUrl()), url("/one/"));
    EXPECT_FALSE(api->isPinging());
    std::size_t errors = 0;
    for (const auto& report : environment.reports)
        errors += report.rfind("2 ", 0) == 0;
    EXPECT_EQ(errors, 1u);
    EXPECT_EQ(environment.reports.back(),
              "2 Web API issue text=All ping requests failed, start usage of default URL server=" + url("/one/"));
}

TEST_F(FailOverTest, EndpointWithoutPingPathIsUsedAtOnce)
{
    environment.endpoints = {{false, false, url("/np").c_str(), ""}};
    environment.configured = url("/configured/").c_str();
    auto api = requestor();
    EXPECT_FALSE(api->isPinging());
    EXPECT_EQ(str(api->baseUrl()), url("/np/"));
    EXPECT_EQ(environment.reports, std::vector<std::string>{"0 Web API issue text=No pingable endpoint, start working URL=" + url("/np/")});
    EXPECT_TRUE(server->seen().empty());
}

TEST_F(FailOverTest, PingAnswersThatCount)
{
    struct Row {
        const char* answer;
        bool up;
    };
    const Row rows[] = {{"OK", true}, {"ok", true}, {"status\nOk", true}, {"ok\n", false}, {" ok", false}, {"okay", false}};
    for (const Row& row : rows) {
        environment.states.clear();
        server->route("/p/ping", {200, row.answer});
        environment.endpoints = {{false, false, url("/p/").c_str(), "ping"}};
        environment.configured = url("/configured/").c_str();
        auto api = requestor();
        ASSERT_TRUE(runEventsUntil([&] { return !api->isPinging(); })) << row.answer;
        EXPECT_EQ(environment.states, std::vector<std::string>{url("/p/") + (row.up ? " up" : " down")}) << row.answer;
    }
}

TEST_F(FailOverTest, UpperCaseOrSlashlessEndpointMatchesTheBaseUrl)
{
    server->route("/b/ping", {200, "ok"});
    environment.endpoints = {{false, false, url("/a/").c_str(), ""}, {false, false, url("/b/").c_str(), "ping"}};
    environment.configured = url("/configured/").c_str();
    auto api = requestor(); // works with "/a/" at once (no ping path)
    ASSERT_EQ(str(api->baseUrl()), url("/a/"));
    // A new configuration lists the current endpoint in other letters: it stays, nothing is pinged.
    std::string shouting = url("/A");
    for (char& c : shouting)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    environment.endpoints = {{true, true, shouting.c_str(), ""}, {false, false, url("/b/").c_str(), "ping"}};
    environment.configured = url("/other/").c_str();
    api->initialize();
    EXPECT_EQ(str(api->baseUrl()), url("/a/"));
    EXPECT_FALSE(api->isPinging());
    EXPECT_TRUE(server->seen().empty());
}

} // namespace
} // namespace Poker::cc::test
