#include "../services_events/EventLoop.h"
#include "TestHttpServer.h"

#include "clientcore/network/CNetworkClient.h"
#include "clientcore/network/CNetworkRequest.h"
#include "clientcore/network/INetworkClientEvents.h"
#include "clientcore/network/CNetworkRequestWatcher.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <thread>
#include <vector>

namespace Poker::cc::test {
namespace {

using Kind = CNetworkRequest::Kind;
using Result = CNetworkClient::ExecuteResult;

struct Finished {
    std::string url;
    bool succeeded;
    std::string text;
};

class Receiver : public INetworkClientEvents {
public:
    void onRequestStarted(CNetworkClient&, const CNetworkRequest&) override { ++started; }
    void onRequestProgress(CNetworkClient&, const CNetworkRequest&, qint64 done, qint64 total) override
    {
        progress.emplace_back(done, total);
    }
    void onRequestFinished(CNetworkClient&, const CNetworkRequest& request, bool succeeded,
                           const vex::base::CStringUtf8& text) override
    {
        finished.push_back({request.url.toStdString(), succeeded, text.toStdString()});
    }
    bool isSuccessfulResponse(const vex::base::CStringUtf8& text) override
    {
        return acceptAll || INetworkClientEvents::isSuccessfulResponse(text);
    }
    bool waitFor(std::size_t count) { return runEventsUntil([&] { return finished.size() >= count; }); }

    int started = 0;
    bool acceptAll = false;
    std::vector<std::pair<qint64, qint64>> progress;
    std::vector<Finished> finished;
};

std::unique_ptr<CNetworkRequest> makeRequest(Kind kind, const QByteArray& url, const QByteArray& body = {})
{
    auto request = std::make_unique<CNetworkRequest>(kind, vex::base::CStringUtf8(url.constData()));
    request->setBody(body);
    return request;
}

class NetworkClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reachability is scripted by each test; the machine's own state must not leak in.
        client.setReachabilitySource([this] { return reachability; });
    }
    void TearDown() override { CNetworkRequestWatcher::setTimeoutMsForTests(CNetworkRequestWatcher::kTimeoutMs); }

    Result get(const QByteArray& path, Receiver& receiver, bool allowDuplicates = false, bool postpone = false)
    {
        return client.executeRequest(makeRequest(Kind::Get, server.url(path)), &receiver, false, false,
                                     allowDuplicates, postpone);
    }

    TestHttpServer server;
    int reachability = CNetworkClient::Online;
    CNetworkClient client;
};

TEST_F(NetworkClientTest, CompletionRules)
{
    using A = TestHttpServer::Answer;
    const QList<QPair<QByteArray, QByteArray>> png{{"Content-Type", "image/png"}};
    struct Row {
        const char* name;
        Kind kind;
        A answer;
        bool acceptAll;
        bool succeeded;
        std::string text; // a leading '~' means "ends with"
    };
    const std::vector<Row> rows = {
        {"get ok", Kind::Get, {200, "hello"}, false, true, "hello"},
        {"get 404 json", Kind::Get, {404, R"({"error":"gone"})"}, false, true, R"({"error":"gone"})"},
        {"get 404 plain", Kind::Get, {404, "nope"}, false, false, "~ HTTP 404"},
        {"get 500 empty", Kind::Get, {500, ""}, false, false, "~ HTTP 500"},
        {"get bad utf8", Kind::Get, {200, "\xff\xfe"}, false, false, "error-message.operation-failed"},
        {"post success", Kind::Post, {200, "OK:0:Success"}, false, true, "OK:0:Success"},
        {"post other", Kind::Post, {200, "something"}, false, false, "something"},
        {"post 422", Kind::Post, {422, "ok:0:success"}, false, true, "ok:0:success"},
        {"post image", Kind::Post, {200, "\x89PNG", png}, false, true, ""},
        {"post 404 registered", Kind::Post, {404, "User is not registered"}, true, true, "User is not registered"},
        {"post 404 refused", Kind::Post, {404, "User is not registered"}, false, false, "User is not registered"},
        {"post 404 other", Kind::Post, {404, "missing"}, true, false, "missing"},
        {"post 500 json", Kind::Post, {500, R"({"a":1})"}, true, true, R"({"a":1})"},
        {"post 500 plain", Kind::Post, {500, "boom"}, false, false, "~server replied: X"},
    };
    for (const auto& row : rows) {
        const QByteArray path = "/" + QByteArray(row.name).replace(' ', '-');
        server.route(path, row.answer);
        Receiver receiver;
        receiver.acceptAll = row.acceptAll;
        client.executeRequest(makeRequest(row.kind, server.url(path), "x"), &receiver, false, false, false, false);
        ASSERT_TRUE(receiver.waitFor(1)) << row.name;
        EXPECT_EQ(receiver.finished[0].succeeded, row.succeeded) << row.name;
        const std::string& text = receiver.finished[0].text;
        if (!row.text.empty() && row.text[0] == '~')
            EXPECT_TRUE(text.ends_with(row.text.substr(1))) << row.name << ": " << text;
        else
            EXPECT_EQ(text, row.text) << row.name;
        EXPECT_EQ(receiver.started, 1) << row.name;
    }
}

TEST_F(NetworkClientTest, RedirectIsFollowedAndPlainPostCarriesItsHeaders)
{
    server.route("/target", {200, "landed"});
    server.route("/moved", {302, "", {{"Location", "/target"}}});
    Receiver receiver;
    get("/moved", receiver);
    ASSERT_TRUE(receiver.waitFor(1));
    EXPECT_TRUE(receiver.finished[0].succeeded);
    EXPECT_EQ(receiver.finished[0].text, "landed");

    server.route("/post", {200, "ok:0:success"});
    auto post = makeRequest(Kind::Post, server.url("/post"), "payload");
    post->addRawHeader("X-One", "1");
    post->addRawHeader("Content-Type", "application/json");
    client.executeRequest(std::move(post), &receiver, false, false, false, false);
    ASSERT_TRUE(receiver.waitFor(2));
    const auto& seen = server.seen().back();
    EXPECT_EQ(seen.body, "payload");
    EXPECT_EQ(seen.headers.value("x-one"), "1");
    EXPECT_EQ(seen.headers.value("content-type"), "application/json");
}

TEST_F(NetworkClientTest, MultipartPostSendsItsFormParts)
{
    server.route("/upload", {200, "ok:0:success"});
    Receiver receiver;
    auto post = makeRequest(Kind::Post, server.url("/upload"));
    post->addFormDataPart("player", "42");
    client.executeRequest(std::move(post), &receiver, true, false, false, false);
    ASSERT_TRUE(receiver.waitFor(1));
    EXPECT_TRUE(receiver.finished[0].succeeded);
    EXPECT_TRUE(server.seen().back().body.contains("Content-Disposition: form-data; name=\"player\"\r\n\r\n42"));
}

TEST_F(NetworkClientTest, DuplicateRequestsAreRefusedByContent)
{
    server.route("/slow", {200, "done", {}, 300});
    server.route("/other", {200, "done", {}, 300});
    struct Row {
        const char* name;
        Kind secondKind;
        const char* secondPath;
        bool sameReceiver;
        bool allowDuplicates;
        Result expected;
    };
    const Row rows[] = {
        {"same get", Kind::Get, "/slow", true, false, Result::Refused},
        {"allowed duplicate", Kind::Get, "/slow", true, true, Result::Sent},
        {"other receiver", Kind::Get, "/slow", false, false, Result::Sent},
        {"other url", Kind::Get, "/other", true, false, Result::Sent},
        {"post after get", Kind::Post, "/slow", true, false, Result::Sent},
    };
    for (const auto& row : rows) {
        Receiver first, second;
        ASSERT_EQ(get("/slow", first), Result::Sent);
        Receiver& target = row.sameReceiver ? first : second;
        const auto result = client.executeRequest(makeRequest(row.secondKind, server.url(row.secondPath)), &target,
                                                  false, false, row.allowDuplicates, false);
        EXPECT_EQ(result, row.expected) << row.name;
        ASSERT_TRUE(runEventsUntil([&] { return client.runningCount() == 0; })) << row.name;
    }

    // Two POSTs to one URL both run.
    Receiver poster;
    client.executeRequest(makeRequest(Kind::Post, server.url("/slow")), &poster, false, false, false, false);
    EXPECT_EQ(client.executeRequest(makeRequest(Kind::Post, server.url("/slow")), &poster, false, false, false, false),
              Result::Sent);
    EXPECT_TRUE(poster.waitFor(2));
}

TEST_F(NetworkClientTest, DownloadsAreDuplicatesByFileName)
{
    QTemporaryDir dir;
    server.route("/a", {200, "A", {}, 200});
    server.route("/b", {200, "B", {}, 200});
    auto download = [&](const QByteArray& path, const QString& file, Receiver& receiver) {
        auto request = makeRequest(Kind::Get, server.url(path));
        request->fileName = vex::base::CStringUtf8(file.toUtf8().constData());
        return client.executeRequest(std::move(request), &receiver, true, false, false, false);
    };
    Receiver receiver;
    EXPECT_EQ(download("/a", dir.filePath("one"), receiver), Result::Sent);
    EXPECT_EQ(download("/b", dir.filePath("one"), receiver), Result::Refused);
    EXPECT_EQ(download("/a", dir.filePath("two"), receiver), Result::Sent);
    ASSERT_TRUE(receiver.waitFor(2));
    EXPECT_EQ(server.hits("/b"), 0);
}

TEST_F(NetworkClientTest, OfflineRequestsWaitAndLeaveInOrderWhenOnline)
{
    server.route("/1", {200, "one"});
    server.route("/2", {200, "two"});
    reachability = CNetworkClient::Disconnected;
    Receiver receiver, other;
    auto first = makeRequest(Kind::Get, server.url("/1"));
    CNetworkRequest* firstRecord = first.get();
    EXPECT_EQ(client.executeRequest(std::move(first), &receiver, false, false, true, true), Result::Pending);
    EXPECT_TRUE(firstRecord->isPending);
    EXPECT_EQ(get("/2", receiver, true, true), Result::Pending);
    // Allowed as a duplicate while offline, refused by content when resent.
    EXPECT_EQ(get("/2", receiver, true, true), Result::Pending);
    // Without postponing, a request is sent even while offline.
    EXPECT_EQ(get("/1", other, false, false), Result::Sent);
    ASSERT_TRUE(other.waitFor(1));
    EXPECT_EQ(client.pendingCount(), 3);

    reachability = CNetworkClient::Online;
    client.handleReachabilityChanged(CNetworkClient::Online);
    EXPECT_EQ(client.pendingCount(), 0);
    ASSERT_TRUE(receiver.waitFor(2));
    runEventsFor(100);
    ASSERT_EQ(receiver.finished.size(), 2u);
    EXPECT_EQ(receiver.finished[0].text, "one");
    EXPECT_EQ(receiver.finished[1].text, "two");
    ASSERT_EQ(server.seen().size(), 3u);
    EXPECT_EQ(server.seen()[1].path, "/1");
    EXPECT_EQ(server.seen()[2].path, "/2");
}

TEST_F(NetworkClientTest, LostNetworkAbortsRunningRequestsAfterTenTicks)
{
    server.route("/hang", {200, "", {}, 0, true});
    client.setDisconnectionTickMs(20);
    int pings = 0;
    client.setKeepAlivePing([&] {
        ++pings;
        return true;
    });
    Receiver receiver;
    get("/hang", receiver);
    ASSERT_TRUE(runEventsUntil([&] { return server.hits("/hang") == 1; }));

    // A local-only network keeps the timer counting without clearing anything.
    reachability = CNetworkClient::Local;
    client.handleReachabilityChanged(CNetworkClient::Disconnected);
    EXPECT_TRUE(client.disconnectionTimerRunning());
    runEventsFor(400);
    EXPECT_TRUE(receiver.finished.empty());
    EXPECT_EQ(pings, 0);

    // The limit is counted in ticks (5 s of 20 ms ticks), so a loaded machine that delays the timer
    // needs more than the usual wait.
    reachability = CNetworkClient::Disconnected;
    ASSERT_TRUE(runEventsUntil([&] { return !receiver.finished.empty(); }, 60000));
    EXPECT_FALSE(receiver.finished[0].succeeded);
    EXPECT_EQ(receiver.finished[0].text, "Operation canceled");
    EXPECT_EQ(pings, 1);
    EXPECT_FALSE(client.disconnectionTimerRunning());

    // Back online before the limit: the timer stops and nothing is aborted.
    get("/hang", receiver);
    client.handleReachabilityChanged(CNetworkClient::Disconnected);
    reachability = CNetworkClient::Online;
    ASSERT_TRUE(runEventsUntil([&] { return !client.disconnectionTimerRunning(); }));
    EXPECT_EQ(client.runningCount(), 1);
}

TEST_F(NetworkClientTest, SilentServerTimesOutAndCancelReportsFailure)
{
    CNetworkRequestWatcher::setTimeoutMsForTests(200);
    server.route("/hang", {200, "", {}, 0, true});
    Receiver receiver;
    get("/hang", receiver);
    ASSERT_TRUE(receiver.waitFor(1));
    EXPECT_FALSE(receiver.finished[0].succeeded);
    EXPECT_EQ(receiver.finished[0].text, "Operation canceled");

    CNetworkRequestWatcher::setTimeoutMsForTests(CNetworkRequestWatcher::kTimeoutMs);
    Receiver cancelled;
    get("/hang", cancelled);
    runEventsFor(50);
    client.cancelRequests(&cancelled);
    ASSERT_EQ(cancelled.finished.size(), 1u);
    EXPECT_FALSE(cancelled.finished[0].succeeded);
    EXPECT_EQ(client.runningCount(), 0);
}

TEST_F(NetworkClientTest, CallsFromAnotherThreadRunOnTheOwnerThread)
{
    server.route("/t", {200, "threaded"});
    Receiver receiver;
    Result result = Result::Refused;
    std::thread worker([&] { result = get("/t", receiver); });
    ASSERT_TRUE(runEventsUntil([&] { return receiver.finished.size() == 1; }));
    worker.join();
    EXPECT_EQ(result, Result::Sent);
    EXPECT_EQ(receiver.finished[0].text, "threaded");
}

class DownloadTest : public NetworkClientTest {
protected:
    Result download(const QByteArray& path, Receiver& receiver)
    {
        auto request = makeRequest(Kind::Get, server.url(path));
        request->fileName = vex::base::CStringUtf8(target.toUtf8().constData());
        return client.executeRequest(std::move(request), &receiver, true, false, false, false);
    }
    void writeOld()
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    QByteArray contents() const
    {
        QFile file(target);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
    QString target = dir.filePath("picture.png");
};

TEST_F(DownloadTest, LargeBodyLandsWholeAndKeepsTheServerDate)
{
    QByteArray body;
    for (int i = 0; i < 700000; ++i)
        body.append(char('a' + i % 26));
    server.route("/big", {200, body, {{"Last-Modified", "Wed, 21 Oct 2015 07:28:00 GMT"}}});
    writeOld();
    Receiver receiver;
    download("/big", receiver);
    ASSERT_TRUE(receiver.waitFor(1));
    EXPECT_TRUE(receiver.finished[0].succeeded) << receiver.finished[0].text;
    EXPECT_TRUE(receiver.finished[0].text.empty());
    EXPECT_EQ(contents(), body);
    EXPECT_FALSE(QFile::exists(target + ".downloading"));
    EXPECT_EQ(QFileInfo(target).lastModified().toSecsSinceEpoch(), 1445412480);
    // Progress is reported at buffer writes only, never with a zero total.
    ASSERT_FALSE(receiver.progress.empty());
    for (const auto& [done, total] : receiver.progress)
        EXPECT_GE(total, done);
}

TEST_F(DownloadTest, ErrorStatusNeverPassesForTheOldFile)
{
    const TestHttpServer::Answer answers[] = {{404, R"({"error":"no such picture"})"}, {500, "oops"}};
    for (const auto& answer : answers) {
        server.route("/bad", answer);
        writeOld();
        Receiver receiver;
        download("/bad", receiver);
        ASSERT_TRUE(receiver.waitFor(1));
        EXPECT_FALSE(receiver.finished[0].succeeded) << answer.status;
        EXPECT_TRUE(receiver.finished[0].text.ends_with("HTTP " + std::to_string(answer.status)));
        EXPECT_EQ(contents(), "old");
        EXPECT_FALSE(QFile::exists(target + ".downloading"));
    }
}

TEST_F(DownloadTest, NotModifiedKeepsTheFileWeHave)
{
    server.route("/same", {304, ""});
    writeOld();
    Receiver receiver;
    download("/same", receiver);
    ASSERT_TRUE(receiver.waitFor(1));
    EXPECT_TRUE(receiver.finished[0].succeeded) << receiver.finished[0].text;
    EXPECT_EQ(contents(), "old");
}

TEST_F(DownloadTest, TricklingBodyRearmsTheTimeoutAndUnwritableFileFails)
{
    CNetworkRequestWatcher::setTimeoutMsForTests(300);
    server.route("/trickle", {200, "abcdefgh", {}, 0, false, 200});
    Receiver receiver;
    download("/trickle", receiver);
    ASSERT_TRUE(receiver.waitFor(1));
    EXPECT_TRUE(receiver.finished[0].succeeded) << receiver.finished[0].text;
    EXPECT_EQ(contents(), "abcdefgh");

    target = dir.filePath("no-such-folder/picture.png");
    Receiver failing;
    download("/trickle", failing);
    ASSERT_TRUE(failing.waitFor(1));
    EXPECT_FALSE(failing.finished[0].succeeded);
}

} // namespace
} // namespace Poker::cc::test
