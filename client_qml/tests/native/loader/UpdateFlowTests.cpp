// The whole check against an update service on loopback HTTPS, with failures injected by
// addresses that cannot work (a host name the service's certificate does not name, a proxy that
// answers the wrong page).
#include "LoaderFixture.h"

#include "clientcore/network/CNetworkClient.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "clientcore/tests/network/TestHttpServer.h"
#include "loader/LoaderEndpoints.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QUrl>

namespace Poker::models::test {
namespace {

using cc::test::LoopbackTls;
using cc::test::TestHttpServer;
using M = CApplicationLoaderFormModel;
using Issues = std::vector<std::pair<int, std::string>>;

std::string slurp(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class UpdateFlowTest : public LoaderFixture {
protected:
    void SetUp() override
    {
        LoaderFixture::SetUp();
        service = cc::test::makeTrustedTlsServer(tls);
        if (!service)
            GTEST_SKIP() << "openssl is not available";
        const QString keys = QString::fromStdString(folder.path());
        ASSERT_EQ(QProcess::execute("openssl", {"genpkey", "-algorithm", "ed25519", "-out", keys + "/private.pem"}), 0);
        ASSERT_EQ(QProcess::execute("openssl", {"pkey", "-in", keys + "/private.pem", "-pubout", "-out", keys + "/public.pem"}), 0);
        application = folder.path() + "/app";
        fs::create_directories(application);
        writeFile(content / "a.txt", "old a");
        service->route("/upd/ping", {200, "ok"});
        publish();
        client.setReachabilitySource([] { return int(cc::CNetworkClient::Online); });
    }

    // The published list names one changed file; digests by Qt, the signature by the openssl
    // program: nothing of the client's verification code.
    void publish()
    {
        const std::string list = "[Version]\nMajor=3\n[Content]\nLoader.ini=9\na.txt=2\n";
        const std::string file = "new a";
        const auto sha = [](const std::string& bytes) {
            return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
        };
        const std::string manifest = sha(list) + "  Content/Loader.ini\n" + sha(file) + "  Content/a.txt\n";
        const std::string dir = folder.path();
        writeFile(dir + "/manifest", manifest);
        ASSERT_EQ(QProcess::execute("openssl", {"pkeyutl", "-sign", "-rawin", "-inkey", QString::fromStdString(dir + "/private.pem"),
                                                "-in", QString::fromStdString(dir + "/manifest"), "-out",
                                                QString::fromStdString(dir + "/signature")}),
                  0);
        service->route("/upd/content/Loader.ini", {200, QByteArray::fromStdString(list)});
        service->route("/upd/content/a.txt", {200, QByteArray::fromStdString(file)});
        service->route("/upd/content/Loader.ini.sha256", {200, QByteArray::fromStdString(manifest)});
        service->route("/upd/content/Loader.ini.sha256.sig", {200, QByteArray::fromStdString(slurp(dir + "/signature"))});
    }

    std::string port() const { return QUrl(QString::fromLatin1(service->url("/"))).authority().section(':', 1).toStdString(); }
    std::string goodUrl() const { return "https://127.0.0.1:" + port() + "/upd"; }
    // The certificate names 127.0.0.1 only: every request to this name fails.
    std::string badUrl() const { return "https://localhost:" + port() + "/upd"; }

    LoaderEnvironment updaterEnvironment()
    {
        LoaderEnvironment env = environment();
        env.networkClient = &client;
        env.proxyProbeUrl = "http://probe.test/";
        const std::string key = slurp(folder.path() + "/public.pem");
        const std::string statusHost = "127.0.0.1:" + port();
        env.configureUpdater = [this, key, statusHost](cc::CLoadThread& loader) {
            loader.setFolders({content, application});
            loader.setPublicKey(QByteArray::fromStdString(key));
            loader.setStatusHost(statusHost);
            loader.setOpenUrl([](const vex::base::CStringUtf8&) {});
            loader.setRunInstallScript([](const std::vector<cc::CMoveCommand>&) { return true; });
        };
        return env;
    }

    void makeModel(LoaderEnvironment env)
    {
        model = std::make_unique<M>(std::move(env));
        log.attach(*model);
    }
    bool waitFor(const char* signal, int timeoutMs = 30000)
    {
        return runEventsUntil([&] { return log.saw(signal); }, timeoutMs);
    }
    // Makes `remembered` the endpoint of `list` that the next start takes first.
    static void remember(const char* key, const std::vector<CHttpEndpoint>& list, const CHttpEndpoint& remembered)
    {
        cc::CCoreAppServerAddressesManager manager;
        manager.setAddresses(list);
        manager.setCurrentAddress(remembered);
        manager.saveCurrentAddress(key);
    }
    // "host:port" of a loopback server under the given name.
    static std::string address(const char* host, const TestHttpServer& server)
    {
        return host + (":" + QUrl(QString::fromLatin1(server.url("/"))).authority().section(':', 1).toStdString());
    }
    static std::size_t indexOf(const Issues& list, const std::string& text)
    {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].second == text)
                return i;
        return list.size();
    }

    LoopbackTls tls;
    std::unique_ptr<TestHttpServer> service;
    fs::path application;
    cc::CNetworkClient client;
    std::unique_ptr<M> model;
    SignalLog log;
};

TEST_F(UpdateFlowTest, SuccessfulCheckShowsTheStagesInOrderOnTheGuiThread)
{
    writeLoaderIni("URL=" + goodUrl() + "\nPingURI=ping\n");
    makeModel(updaterEnvironment());
    model->start();
    ASSERT_TRUE(waitFor("Done"));
    EXPECT_TRUE(log.onGuiThread);
    // Each stage's rank never goes back, whatever reports the GUI thread merged.
    const std::map<std::string, int> rank = {{"Initializing", 0}, {"Maintenance", 1}, {"Pinging", 2},
                                             {"Checking", 3}, {"DownloadStarted", 4}, {"DownloadProgress", 4},
                                             {"FileDownloaded", 4}, {"Installing", 5}, {"Done", 6}};
    const std::vector<std::string> shown = log.collapsed();
    for (std::size_t i = 1; i < shown.size(); ++i) {
        ASSERT_TRUE(rank.count(shown[i])) << shown[i];
        EXPECT_LE(rank.at(shown[i - 1]), rank.at(shown[i])) << shown[i - 1] << " then " << shown[i];
    }
    // Stages that wait for the network stay long enough to be seen; the short installation may be
    // shown as already done.
    for (const char* stage : {"Pinging", "Checking", "DownloadStarted", "FileDownloaded"})
        EXPECT_TRUE(log.saw(stage)) << stage;
    EXPECT_EQ(shown.back(), "Done");
    EXPECT_TRUE(model->succeeded());
    EXPECT_EQ(slurp(content / "a.txt"), "new a");
    EXPECT_TRUE(reported("Successfully started with direct connection"));
    // "Done" may already show in a progress report; the finish report follows it.
    EXPECT_TRUE(runEventsUntil([&] { return reported("Successfully finished with direct connection"); }, 5000));
    EXPECT_TRUE(runEventsUntil([&] { return !model->updaterRunning(); }, 5000));
}

TEST_F(UpdateFlowTest, FailedPingSwitchesToAnotherUpdateUrl)
{
    writeLoaderIni("URL=" + badUrl() + "|" + goodUrl() + "\nPingURI=ping\n");
    const CHttpEndpoint bad = updateEndpoint(badUrl().c_str(), "ping");
    remember("InfoData3", {bad, updateEndpoint(goodUrl().c_str(), "ping")}, bad);
    makeModel(updaterEnvironment());
    model->start();
    ASSERT_TRUE(waitFor("Done"));
    EXPECT_TRUE(model->succeeded());
    EXPECT_TRUE(reported("Ping failed, switch to another update URL and ping"));
    EXPECT_FALSE(log.saw("ConfirmRetry"));
    // The endpoint that worked is the one the next start takes first (the update replaced
    // "Loader.ini" with the service's copy, which lists no addresses: put them back).
    writeLoaderIni("URL=" + badUrl() + "|" + goodUrl() + "\nPingURI=ping\n");
    M next(environment());
    next.serverLists().loadEndpoints(true);
    next.serverLists().restoreLatest();
    EXPECT_EQ(next.serverLists().updateUrl().toStdString(), goodUrl() + "/");
}

TEST_F(UpdateFlowTest, ExhaustedRoutesAskTheUserAndAPausedUpdaterEndsCleanly)
{
    writeLoaderIni("URL=" + badUrl() + "\nPingURI=ping\n");
    for (const bool stopFirst : {true, false}) {
        log = SignalLog();
        vex::base::system::CCrashReportSink::clear();
        makeModel(updaterEnvironment());
        model->start();
        ASSERT_TRUE(waitFor("ConfirmRetry")) << stopFirst;
        EXPECT_EQ(log.collapsed().back(), "ConfirmRetry");
        EXPECT_TRUE(log.saw("Error"));
        const Issues seen = issues();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), std::make_pair(2, std::string("Ping failed. All retries done, need manual retry")));
        EXPECT_TRUE(model->updaterRunning()); // paused, waiting for the user
        if (stopFirst) {
            model->stop();
            EXPECT_TRUE(runEventsUntil([&] { return !model->updaterRunning(); }, 5000));
            EXPECT_EQ(log.collapsed().back(), "ConfirmRetry"); // a paused updater stops without a signal
        }
        model.reset(); // without stop(): the model itself ends the paused updater
    }
}

TEST_F(UpdateFlowTest, FailedCheckSwitchesToAnotherUpdateUrl)
{
    // No ping path: the first request to the unusable name is the list itself.
    writeLoaderIni("URL=" + badUrl() + "|" + goodUrl() + "\n");
    const CHttpEndpoint bad = updateEndpoint(badUrl().c_str(), {});
    remember("InfoData3", {bad, updateEndpoint(goodUrl().c_str(), {})}, bad);
    makeModel(updaterEnvironment());
    model->start();
    ASSERT_TRUE(waitFor("Done"));
    EXPECT_FALSE(log.saw("Pinging"));
    const std::vector<std::string> shown = log.collapsed();
    const auto error = std::find(shown.begin(), shown.end(), "Error");
    ASSERT_NE(error, shown.end());
    EXPECT_NE(std::find(error, shown.end(), "Checking"), shown.end()); // checked again after the error
    EXPECT_TRUE(reported("Switch to another update URL"));
    EXPECT_TRUE(model->succeeded());
}

TEST_F(UpdateFlowTest, StopDuringTheCheckShowsCanceledAndStartIsNotRepeated)
{
    writeLoaderIni("URL=" + goodUrl() + "\n");
    service->route("/upd/content/Loader.ini", {200, "[Content]\n", {}, 20000}); // answers too late
    makeModel(updaterEnvironment());
    model->start();
    ASSERT_TRUE(waitFor("Checking"));
    const std::size_t shown = log.names.size();
    model->start(); // already running: nothing happens
    EXPECT_EQ(log.names.size(), shown);
    model->stop();
    ASSERT_TRUE(waitFor("Canceled", 10000));
    EXPECT_TRUE(runEventsUntil([&] { return !model->updaterRunning(); }, 10000));
    EXPECT_FALSE(log.saw("NeedReinstall"));
    EXPECT_FALSE(model->succeeded());
    EXPECT_EQ(slurp(content / "a.txt"), "old a");
}

TEST_F(UpdateFlowTest, StopWhileTheFirstProbeWaitsNeverStartsTheUpdater)
{
    TestHttpServer first, second;
    first.route("http://probe.test/", {200, "Example Domain", {}, 300});
    const std::string firstAddress = address("127.0.0.1", first);
    writeLoaderIni("URL=" + goodUrl() + "\nProxyAddress=" + firstAddress + "|" + address("localhost", second) + "\n");
    const CHttpEndpoint remembered = proxyEndpoint(firstAddress.c_str());
    remember("InfoData6", {remembered, proxyEndpoint(address("localhost", second).c_str())}, remembered);
    makeModel(updaterEnvironment());
    model->start();
    ASSERT_TRUE(model->proxyProbePending());
    ASSERT_TRUE(runEventsUntil([&] { return first.hits("http://probe.test/") == 1; }, 5000));
    model->stop();
    runEventsUntil([] { return false; }, 800); // the answer comes and goes
    EXPECT_FALSE(model->updaterRunning());
    EXPECT_EQ(service->hits("/upd/content/Loader.ini"), 0);
}

TEST_F(UpdateFlowTest, UsersRetryReadsTheAddressesAgain)
{
    writeLoaderIni("URL=" + badUrl() + "\nPingURI=ping\n");
    makeModel(updaterEnvironment());
    model->start();
    ASSERT_TRUE(waitFor("ConfirmRetry"));
    log = SignalLog(); // still connected: the log object stays the same
    writeLoaderIni("URL=" + goodUrl() + "\nPingURI=ping\n");
    model->retry();
    ASSERT_FALSE(log.names.empty());
    EXPECT_EQ(log.names.front(), "Initializing");
    ASSERT_TRUE(waitFor("Done"));
    EXPECT_TRUE(model->succeeded());
    EXPECT_EQ(slurp(content / "a.txt"), "new a");
}

TEST_F(UpdateFlowTest, AdditionalUpdateHostsComeThroughTheTemplate)
{
    writeLoaderIni("URL=" + badUrl() + "\nPingURI=ping\nURLTemplate=https://%1/upd\n");
    LoaderEnvironment env = updaterEnvironment();
    LoaderEnvironment::AddressesCallback answer;
    env.requestAdditionalAddresses = [&answer](LoaderEnvironment::AddressesCallback callback) {
        answer = std::move(callback);
        return true;
    };
    makeModel(std::move(env));
    model->start();
    ASSERT_TRUE(runEventsUntil([&] { return bool(answer); }, 30000));
    EXPECT_TRUE(reported("Ping failed, get additional update URLs"));
    answer({vex::base::CStringUtf8(("127.0.0.1:" + port()).c_str())});
    ASSERT_TRUE(waitFor("Done"));
    EXPECT_TRUE(reported("Retry with additional update URL"));
    EXPECT_TRUE(model->succeeded());
    // Kept for the next start: the host as "host:port|".
    const LoaderEnvironment plain = environment();
    EXPECT_EQ(cc::CSettingsStore()
                  .getEncryptedString("InfoData5", plain.endpointsPassPhrase.c_str(), plain.endpointsSalt.c_str())
                  .toStdString(),
              "127.0.0.1:" + port() + "|");
}

TEST_F(UpdateFlowTest, ProxyIsProbedThenDroppedWhenTheUpdateStillFails)
{
    TestHttpServer proxy; // plain HTTP: the probe passes, a tunnel for the update service does not
    proxy.route("http://probe.test/", {200, "<h1>Example Domain</h1>"});
    const std::string proxyAddress = address("127.0.0.1", proxy);
    writeLoaderIni("URL=" + badUrl() + "\nPingURI=ping\nProxyAddress=" + proxyAddress + "\n");
    makeModel(updaterEnvironment());
    model->start();
    ASSERT_TRUE(waitFor("ConfirmRetry"));
    const Issues seen = issues();
    const std::size_t started = indexOf(seen, "Start proxy server usage");
    const std::size_t dropped = indexOf(seen, "Disable proxy servers");
    ASSERT_LT(started, seen.size());
    ASSERT_LT(dropped, seen.size());
    EXPECT_LT(started, dropped);
    EXPECT_EQ(proxy.hits("http://probe.test/"), 1);
    EXPECT_FALSE(model->proxyInUse());
    EXPECT_NE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::HttpProxy);
    model->stop();
}

TEST_F(UpdateFlowTest, RememberedProxyIsProbedBeforeTheUpdaterStarts)
{
    TestHttpServer first, second; // both answer another page than the probe's
    first.route("http://probe.test/", {200, "It works"});
    second.route("http://probe.test/", {500, "Example Domain"});
    // Proxies are told apart by host: loopback servers under two names.
    const std::string firstAddress = address("127.0.0.1", first);
    const std::string secondAddress = address("localhost", second);
    writeLoaderIni("URL=" + goodUrl() + "\nPingURI=ping\nProxyAddress=" + firstAddress + "|" + secondAddress + "\n");
    const CHttpEndpoint remembered = proxyEndpoint(firstAddress.c_str());
    remember("InfoData6", {remembered, proxyEndpoint(secondAddress.c_str())}, remembered);
    makeModel(updaterEnvironment());
    model->start();
    EXPECT_TRUE(model->proxyProbePending());
    EXPECT_FALSE(model->updaterRunning());
    ASSERT_TRUE(waitFor("Done"));
    EXPECT_EQ(first.hits("http://probe.test/"), 1);
    EXPECT_EQ(second.hits("http://probe.test/"), 1);
    const Issues seen = issues();
    const std::vector<std::string> chain = {"Proxy ping request failed", "Switch to another proxy and ping",
                                            "Proxy ping request failed",
                                            "Proxy ping request failed, cannot request additional proxy servers",
                                            "All proxy ping requests failed, disable proxy usage. Start update with default server",
                                            "Successfully started with direct connection"};
    ASSERT_GE(seen.size(), chain.size());
    for (std::size_t i = 0; i < chain.size(); ++i)
        EXPECT_EQ(seen[i].second, chain[i]) << i;
    EXPECT_TRUE(model->succeeded());
}

} // namespace
} // namespace Poker::models::test

namespace Poker::models::test {
namespace {

// The answers of the address service (none exists yet: the tests answer in its place).
class AdditionalAddressesTest : public LoaderFixture {
protected:
    void SetUp() override
    {
        LoaderFixture::SetUp();
        writeLoaderIni("");
        LoaderEnvironment env = environment();
        env.networkClient = &client;
        env.proxyProbeUrl = "http://probe.test/";
        env.requestAdditionalAddresses = [this](LoaderEnvironment::AddressesCallback callback) {
            answers.push_back(std::move(callback));
            return true;
        };
        client.setReachabilitySource([] { return int(cc::CNetworkClient::Online); });
        model = std::make_unique<M>(std::move(env));
        log.attach(*model);
    }
    void failPing()
    {
        model->onUpdateProgress(M::PingingServer, {}, 0, 0, 1, 9);
        model->onUpdateResult(M::Error, "refused");
    }

    cc::CNetworkClient client;
    std::vector<LoaderEnvironment::AddressesCallback> answers;
    std::unique_ptr<M> model;
    SignalLog log;
};

TEST_F(AdditionalAddressesTest, UpdateHostsThenProxiesAreAskedForAndUsed)
{
    failPing();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(reported("Ping failed, get additional update URLs"));
    EXPECT_FALSE(log.saw("ConfirmRetry")); // waiting for the answer
    answers[0]({});
    EXPECT_TRUE(reported("No additional update URLs gotten, need manual retry"));
    EXPECT_EQ(log.collapsed(), (std::vector<std::string>{"Pinging", "Error", "ConfirmRetry"}));

    // Asked once: the next failure goes on to the proxies.
    TestHttpServer proxy;
    proxy.route("http://probe.test/", {200, "Example Domain"});
    const std::string address = QUrl(QString::fromLatin1(proxy.url("/"))).authority().toStdString();
    failPing();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(reported("Get additional proxy servers"));
    EXPECT_TRUE(model->proxyInUse());
    answers[1]({vex::base::CStringUtf8((" " + address + " ").c_str()), ""});
    EXPECT_TRUE(model->proxyProbePending());
    EXPECT_TRUE(reported("Additional proxies gotten, start proxy server usage"));
    EXPECT_EQ(QNetworkProxy::applicationProxy().type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(QNetworkProxy::applicationProxy().port(), QUrl(QString::fromLatin1(proxy.url("/"))).port());
    // The passed probe starts the updater through the proxy; it has no usable address, so the
    // chain ends with the user again.
    const auto asked = [&] { return std::count(log.names.begin(), log.names.end(), "ConfirmRetry"); };
    ASSERT_TRUE(runEventsUntil([&] { return asked() == 2; }, 10000));
    EXPECT_EQ(proxy.hits("http://probe.test/"), 1);
    EXPECT_TRUE(reported("Disable proxy servers"));
    EXPECT_FALSE(model->proxyInUse());
}

TEST_F(AdditionalAddressesTest, AnswerAfterTheModelIsGoneDoesNothing)
{
    failPing();
    ASSERT_EQ(answers.size(), 1u);
    model.reset();
    answers[0]({"late.test"}); // would touch freed memory without the weak reference
    SUCCEED();
}

} // namespace
} // namespace Poker::models::test
