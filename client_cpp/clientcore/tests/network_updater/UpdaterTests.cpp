#include "../network/TestHttpServer.h"
#include "../services_events/EventLoop.h"

#include "base/tests/TempFolder.h"
#include "clientcore/network/CNetworkClient.h"
#include "clientcore/network/updater/CLoadThread.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

namespace Poker::cc::test {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void put(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Records what the loader window would show; a retry question ends the thread.
class Notifier : public IUpdateProgressNotifier {
public:
    void onUpdateProgress(std::int32_t, const vex::base::CStringUtf8&, std::uint64_t, std::uint64_t, std::int32_t,
                          std::int32_t) override
    {
    }
    void onUpdateResult(std::int32_t code, const vex::base::CStringUtf8& text) override
    {
        std::lock_guard guard(lock);
        results.emplace_back(code, text.toStdString());
    }
    void confirmRetry() override
    {
        retryAsked = true;
        loader->cancel();
    }
    void onFileDownloaded(const vex::base::CStringUtf8& name, std::uint64_t done, std::uint64_t) override
    {
        std::lock_guard guard(lock);
        downloaded.emplace_back(name.toStdString(), done);
    }

    CLoadThread* loader = nullptr;
    std::mutex lock;
    std::vector<std::pair<int, std::string>> results;
    std::vector<std::pair<std::string, std::uint64_t>> downloaded;
    std::atomic<bool> retryAsked{false};
};

// An update service on loopback HTTPS, with a key pair and certificate made for the run. The
// publisher's side (digests with Qt's hash, signatures with the openssl program) is independent of
// the client's verification code.
class UpdaterTest : public ::testing::Test {
public: // the table of spoilt services reaches in
    void SetUp() override
    {
        server = makeTrustedTlsServer(tls);
        if (!server)
            GTEST_SKIP() << "openssl is not available";
        client.setReachabilitySource([] { return int(CNetworkClient::Online); });
        const QString keys = QString::fromStdString(folder.path());
        ASSERT_EQ(QProcess::execute("openssl", {"genpkey", "-algorithm", "ed25519", "-out", keys + "/private.pem"}), 0);
        ASSERT_EQ(QProcess::execute("openssl", {"pkey", "-in", keys + "/private.pem", "-pubout", "-out",
                                                keys + "/public.pem"}),
                  0);
        content = folder.path() + "/content";
        application = folder.path() + "/app";
        fs::create_directories(content);
        fs::create_directories(application);
        put(content / "Loader.ini", "[Version]\nMajor=3\n[Content]\na.txt=1\n");
        put(content / "a.txt", "old a");
        put(content / "old.txt", "no longer listed");
    }

    std::string sign(const std::string& bytes)
    {
        const std::string dir = folder.path();
        put(dir + "/message", bytes);
        EXPECT_EQ(QProcess::execute("openssl", {"pkeyutl", "-sign", "-rawin", "-inkey", QString::fromStdString(dir) + "/private.pem",
                                                "-in", QString::fromStdString(dir) + "/message", "-out",
                                                QString::fromStdString(dir) + "/signature"}),
                  0);
        return slurp(dir + "/signature");
    }
    static std::string sha256(const std::string& bytes)
    {
        return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
    }

    // Publishes the list and its files (section/name -> bytes) with a signed manifest.
    void publish(const std::string& list, const std::map<std::string, std::string>& files)
    {
        std::string manifest = sha256(list) + "  Content/Loader.ini\n";
        server->route("/upd/content/Loader.ini", {200, QByteArray::fromStdString(list)});
        for (const auto& [name, bytes] : files) {
            manifest += sha256(bytes) + "  " + name + "\n";
            const bool isContent = name.rfind("Content/", 0) == 0;
            const std::string path = "/upd/" + (isContent ? "content/" + name.substr(8) : name.substr(name.find('/') + 1));
            server->route(QByteArray::fromStdString(path), {200, QByteArray::fromStdString(bytes)});
        }
        server->route("/upd/content/Loader.ini.sha256", {200, QByteArray::fromStdString(manifest)});
        server->route("/upd/content/Loader.ini.sha256.sig", {200, QByteArray::fromStdString(sign(manifest))});
    }

    std::vector<std::pair<int, std::string>> runUpdate(const char* scheme = "https")
    {
        CLoadThread loader(&notifier, client);
        notifier.loader = &loader;
        loader.setFolders({content, application});
        loader.setPublicKey(QByteArray::fromStdString(slurp(folder.path() + "/public.pem")));
        loader.setStatusHost(QUrl(server->url("/")).authority().toStdString());
        loader.setOpenUrl([this](const vex::base::CStringUtf8& url) { opened.push_back(url.toStdString()); });
        loader.setRunInstallScript([this](const std::vector<CMoveCommand>& commands) {
            scheduled = commands;
            return true;
        });
        const QByteArray base = QByteArray(scheme) + server->url("/upd").mid(5);
        loader.setUpdateUrls(base.constData(), {});
        std::atomic<bool> finished{false};
        std::thread thread([&] {
            loader.run();
            finished = true;
        });
        // The network client lives on this thread: its events must run while the loader waits.
        EXPECT_TRUE(runEventsUntil([&] { return finished.load(); }, 30000));
        thread.join();
        return notifier.results;
    }

    static constexpr const char* kList = "[Version]\nMajor=3\n[Content]\nLoader.ini=9\na.txt=2\nimg/b.png=1\n"
                                         "[App-Win32]\nvelmora=5\n";
    const std::map<std::string, std::string> kFiles = {
        {"Content/a.txt", "new a"}, {"Content/img/b.png", "png bytes"}, {"App-Win32/velmora", "program"}};

    vex::base::test::TempFolder folder{"vexupdater"};
    fs::path content, application;
    LoopbackTls tls;
    std::unique_ptr<TestHttpServer> server;
    CNetworkClient client;
    Notifier notifier;
    std::vector<std::string> opened;
    std::vector<CMoveCommand> scheduled;
};

using Results = std::vector<std::pair<int, std::string>>;

TEST_F(UpdaterTest, SignedListInstalls)
{
    publish(kList, kFiles);
    put(application / kInstallationMarker, "");
    put(application / "stale.so", "left from an older version");
    EXPECT_EQ(runUpdate(), (Results{{6, ""}}));
    EXPECT_EQ(slurp(content / "a.txt"), "new a");
    EXPECT_EQ(slurp(content / "img/b.png"), "png bytes");
    EXPECT_EQ(slurp(application / "velmora"), "program");
    EXPECT_EQ(slurp(content / "Loader.ini"), kList); // committed last
    EXPECT_FALSE(fs::exists(content / "Loader.ini.tmp"));
    EXPECT_FALSE(fs::exists(content / "old.txt"));      // no longer listed
    EXPECT_FALSE(fs::exists(application / "stale.so")); // a marked installation is cleaned
    EXPECT_TRUE(fs::exists(application / kInstallationMarker));
    EXPECT_EQ(notifier.downloaded.size(), 3u);
    EXPECT_TRUE(scheduled.empty());
}

TEST_F(UpdaterTest, AtMostFiveFilesDownloadAtOnce)
{
    std::string list = "[Version]\nMajor=3\n[Content]\nLoader.ini=9\n";
    std::map<std::string, std::string> files;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "f" + std::to_string(i) + ".txt";
        list += name + "=1\n";
        files["Content/" + name] = "bytes of " + name;
    }
    publish(list, files);
    // Slow answers, so that every download the updater allows is open at the same time.
    for (const auto& [name, bytes] : files)
        server->route(QByteArray::fromStdString("/upd/content/" + name.substr(8)),
                      {200, QByteArray::fromStdString(bytes), {}, 300});
    EXPECT_EQ(runUpdate(), (Results{{6, ""}}));
    EXPECT_EQ(server->maxConcurrent(), 5);
    ASSERT_EQ(notifier.downloaded.size(), 12u);
    for (std::size_t i = 0; i < notifier.downloaded.size(); ++i)
        EXPECT_EQ(notifier.downloaded[i].second, i + 1);
    EXPECT_EQ(slurp(content / "f11.txt"), "bytes of f11.txt");
}

TEST_F(UpdaterTest, StaleApplicationFilesStayOutsideAMarkedInstallation)
{
    publish(kList, kFiles);
    put(application / "stale.so", "not ours to delete");
    EXPECT_EQ(runUpdate(), (Results{{6, ""}}));
    EXPECT_TRUE(fs::exists(application / "stale.so"));
}

TEST_F(UpdaterTest, UnsignedOrTamperedUpdatesAreRefused)
{
    struct Case {
        const char* what;
        std::function<void(UpdaterTest&)> spoil;
        bool listVerified = false; // a verified list may wait in "Loader.ini.tmp" for the next run
    };
    const Case cases[] = {
        {"no signature", [](UpdaterTest& t) { t.server->route("/upd/content/Loader.ini.sha256.sig", {404, ""}); }},
        {"signature of other bytes",
         [](UpdaterTest& t) {
             t.server->route("/upd/content/Loader.ini.sha256.sig", {200, QByteArray::fromStdString(t.sign("other"))});
         }},
        {"list changed after signing",
         [](UpdaterTest& t) {
             t.server->route("/upd/content/Loader.ini", {200, QByteArray(kList) + "evil.txt=1\n"});
         }},
        {"file changed after signing",
         [](UpdaterTest& t) { t.server->route("/upd/velmora", {200, "tampered program"}); }, true},
    };
    for (const Case& c : cases) {
        notifier.results.clear();
        notifier.retryAsked = false;
        publish(kList, kFiles);
        c.spoil(*this);
        const Results results = runUpdate();
        ASSERT_EQ(results.size(), 1u) << c.what;
        EXPECT_EQ(results[0].first, 7) << c.what;
        EXPECT_TRUE(notifier.retryAsked) << c.what;
        // Nothing was placed and nothing temporary is left behind.
        EXPECT_EQ(slurp(content / "a.txt"), "old a") << c.what;
        EXPECT_FALSE(fs::exists(application / "velmora")) << c.what;
        EXPECT_FALSE(fs::exists(application / "velmora.tmp")) << c.what;
        EXPECT_EQ(fs::exists(content / "Loader.ini.tmp"), c.listVerified) << c.what;
        EXPECT_EQ(slurp(content / "Loader.ini"), "[Version]\nMajor=3\n[Content]\na.txt=1\n") << c.what;
    }
}

TEST_F(UpdaterTest, MajorVersionMismatchAsksForReinstallWithoutRetry)
{
    publish("[Version]\nMajor=4\n[Content]\na.txt=2\n", {{"Content/a.txt", "new a"}});
    const Results results = runUpdate();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, 8);
    EXPECT_NE(results[0].second.find("ask-install-new-version"), std::string::npos);
    EXPECT_FALSE(notifier.retryAsked);
    EXPECT_EQ(server->hits("/upd/content/a.txt"), 0);
}

TEST_F(UpdaterTest, EntriesLeavingTheirFolderAreRefused)
{
    const std::string list = "[Version]\nMajor=3\n[Content]\na.txt=2\n../escape.txt=1\n[App]\n/etc/evil=1\n";
    publish(list, {{"Content/a.txt", "new a"}, {"Content/../escape.txt", "outside"}, {"App//etc/evil", "x"}});
    EXPECT_EQ(runUpdate(), (Results{{6, ""}}));
    EXPECT_EQ(server->hits("/upd/escape.txt"), 0);
    EXPECT_EQ(server->hits("/upd/content/../escape.txt"), 0);
    EXPECT_FALSE(fs::exists(folder.path() + "/escape.txt"));
    EXPECT_EQ(slurp(content / "a.txt"), "new a");
}

TEST_F(UpdaterTest, UpdatesComeOnlyOverHttps)
{
    publish(kList, kFiles);
    const Results results = runUpdate("http");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, 7);
    EXPECT_TRUE(server->seen().empty());
}

TEST_F(UpdaterTest, MaintenanceStopsTheUpdateAndOpensOnlyWebPages)
{
    struct Case {
        const char* status;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {R"({"status":"1","message":"Back soon"})", {}},
        {R"({"status":2,"message":"Back soon","redirect-url":"file:///etc/passwd"})", {}},
        {R"({"status":2,"message":"Back soon","redirect-url":"https://status.test/"})", {"https://status.test/"}},
    };
    for (const Case& c : cases) {
        notifier.results.clear();
        opened.clear();
        publish(kList, kFiles);
        server->route("/lobby.velmora.net/status.json", {200, c.status});
        EXPECT_EQ(runUpdate(), (Results{{9, "Back soon"}})) << c.status;
        EXPECT_EQ(opened, c.opened) << c.status;
        EXPECT_EQ(server->hits("/upd/content/Loader.ini"), 0);
    }
}

TEST(PingAnswerTest, AcceptedAnswers)
{
    const std::pair<const char*, bool> cases[] = {{" OK \n", true},      {"line\nok", true}, {"ok:0:success", true},
                                                  {R"({"code":0})", true}, {R"({"code":1})", false},
                                                  {"okay", false},        {"", false}};
    for (const auto& [answer, accepted] : cases)
        EXPECT_EQ(CLoadThread::isAcceptedPingAnswer(answer), accepted) << answer;
}

} // namespace
} // namespace Poker::cc::test
