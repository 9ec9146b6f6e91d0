#include "../services_events/EventLoop.h"
#include "../services_events/TestDataModel.h"
#include "TestHttpServer.h"

#include "clientcore/network/CAvatarDownloader.h"
#include "clientcore/network/CNetworkClient.h"
#include "clientcore/network/CRemoteImageDownloader.h"
#include "cdm/notifications/NotificationType.h"
#include "clientcore/services/notifications/CNotificationPumpBase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace Poker::cc::test {
namespace {

// A folder made inside the test's temporary folder.
vex::base::CStringUtf8 madeFolder(const QTemporaryDir& dir, const char* name)
{
    QDir(dir.path()).mkpath(name);
    const QByteArray bytes = dir.filePath(name).toUtf8();
    return {bytes.constData(), std::size_t(bytes.size())};
}

class DownloaderTest : public ::testing::Test {
protected:
    DownloaderTest()
    {
        client.setReachabilitySource([] { return int(CNetworkClient::Online); });
    }

    // The notifications the downloaders posted so far, as "type:objectId-or-tag[:error]".
    std::vector<std::string> posted()
    {
        std::vector<std::string> out;
        while (auto n = model.notifications().takeFront()) {
            const std::string id = n->getParam("objectId").toStdString();
            const std::string tag = n->tag().toStdString();
            const std::string error = n->getParam("error").toStdString();
            std::string line = std::to_string(n->type()) + ":";
            line += id.empty() ? tag : id + (tag.empty() ? "" : ":" + tag);
            if (!error.empty())
                line += ":" + error;
            out.push_back(line);
        }
        return out;
    }
    bool waitForPosts() { return runEventsUntil([&] { return model.notifications().size() > 0; }); }

    QTemporaryDir dir;
    TestHttpServer server;
    cdm::CClientDataModel model{CMessageFactory::instance(), manualPasses()};
    CNotificationPumpBase pump{&model, false};
    CNetworkClient client;
    CFileCache avatars{madeFolder(dir, "avatars"), true};
    CFileCache images{madeFolder(dir, "images"), false};
};

TEST_F(DownloaderTest, AvatarIsFetchedOnceIntoItsThousandsFolderThenServedFromDisk)
{
    std::string base = server.url("/files").toStdString();
    CAvatarDownloader downloader(model, pump, client, avatars, [&] { return base; });
    server.route("/files/avatars/345/12345.png", {200, "PNGDATA", {}, 100});

    downloader.requestAvatar(12345);
    downloader.requestAvatar(12345); // already pending: nothing more
    ASSERT_TRUE(waitForPosts());
    EXPECT_EQ(posted(), std::vector<std::string>{"61:12345"});
    EXPECT_EQ(server.hits("/files/avatars/345/12345.png"), 1);
    QFile file(dir.filePath("avatars/345/12345.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "PNGDATA");
    EXPECT_EQ(downloader.avatarUrl(12345), QUrl::fromLocalFile(dir.filePath("avatars/345/12345.png")));

    // Cached: announced at once without the network.
    downloader.requestAvatar(12345);
    EXPECT_EQ(posted(), std::vector<std::string>{"61:12345"});
    EXPECT_EQ(server.seen().size(), 1u);

    // Id 0 falls back to the default avatar, which is learned once.
    EXPECT_TRUE(downloader.avatarUrl(0).isEmpty());
    downloader.setDefaultAvatarId(12345);
    downloader.setDefaultAvatarId(7);
    EXPECT_EQ(posted(), std::vector<std::string>{"63:12345"});
    EXPECT_EQ(downloader.avatarUrl(0), downloader.avatarUrl(12345));
}

TEST_F(DownloaderTest, AvatarFailuresAreAnnounced)
{
    std::string base;
    CAvatarDownloader downloader(model, pump, client, avatars, [&] { return base; });
    downloader.requestAvatar(5);
    EXPECT_EQ(posted(), std::vector<std::string>{"62:5:error-message.url-not-configured"});

    base = server.url("/cdn/avatars/").toStdString(); // already ends with "avatars/"
    downloader.requestAvatar(6);
    ASSERT_TRUE(waitForPosts());
    const auto failed = posted();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_TRUE(failed[0].starts_with("62:6:") && failed[0].ends_with("HTTP 404")) << failed[0];
    EXPECT_EQ(server.seen().back().path, "/cdn/avatars/6/6.png");
    EXPECT_TRUE(downloader.avatarUrl(6).isEmpty());
}

TEST_F(DownloaderTest, ImageIsCachedUnderItsHashNameAndRequestsArriveAsNotifications)
{
    CRemoteImageDownloader downloader(model, pump, client, images);
    server.route("/logo.jpg", {200, "JPEG"});
    const QUrl url(QString::fromLatin1(server.url("/logo.jpg")));

    // Asked for by a model through the data model's queue.
    const QByteArray text = url.toString().toUtf8();
    model.notifications().push(std::make_unique<cdm::CNotification>(
        cdm::ntRemoteImageRequested, vex::base::CStringUtf8(text.constData(), std::size_t(text.size()))));
    pump.releasePause();
    model.runPass();
    ASSERT_TRUE(waitForPosts());
    const std::string tag = url.toEncoded().toStdString();
    EXPECT_EQ(posted(), std::vector<std::string>{"127:" + tag});

    const QString expected = dir.filePath("images/") + QString::fromStdString(CFileCache::imageCacheName(url).toStdString());
    EXPECT_TRUE(expected.endsWith(".jpg"));
    EXPECT_EQ(downloader.localFileUrl(url), QUrl::fromLocalFile(expected));

    // A failure names the URL and the error; nothing is cached.
    const QUrl missing(QString::fromLatin1(server.url("/missing.png")));
    downloader.requestImage(missing);
    ASSERT_TRUE(waitForPosts());
    const auto failed = posted();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_TRUE(failed[0].starts_with("128:" + missing.toEncoded().toStdString() + ":")) << failed[0];
    EXPECT_TRUE(downloader.localFileUrl(missing).isEmpty());
}

} // namespace
} // namespace Poker::cc::test
