#include "../services_settings/SettingsFixture.h"
#include "../webapi/WebApiFixture.h"
#include "clientcore/network/IRemoteImageSource.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"
#include "clientcore/store/CInAppPurchasingService.h"

#include <gtest/gtest.h>

#include <QImage>

#include <map>

namespace Poker::cc::test {
namespace {

// An image cache whose content the test decides; downloads are only recorded.
class FakeImages : public IRemoteImageSource {
public:
    QUrl localFileUrl(const QUrl& url) const override
    {
        const auto it = files.find(url.toString().toStdString());
        return it == files.end() ? QUrl() : QUrl::fromLocalFile(QString::fromStdString(it->second));
    }
    void requestImage(const QUrl& url) override { requested.push_back(url.toString().toStdString()); }

    std::map<std::string, std::string> files;
    std::vector<std::string> requested;
};

class PurchasingIconTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        CInAppPurchasingService::pendingRequests().clear();
        CInAppPurchasingService::pendingPurchases().clear();
        if (!web.start())
            GTEST_SKIP() << "openssl is not available";
        api = web.requestor("/api/");
        web.server->route("/api/in-app-purchase/app-store/products", {200, R"({"data":[
            {"id":"1","attributes":{"store-product-id":"alpha","name":"A","icon":"https://img.test/a.png"}},
            {"id":"2","attributes":{"store-product-id":"beta","name":"B","icon":"https://img.test/b.png"}},
            {"id":"3","attributes":{"store-product-id":"gamma","name":"C","icon":"::not a url"}},
            {"id":"4","attributes":{"store-product-id":"delta","name":"D"}}]})"});
    }

    // A 3x2 picture on disk, registered in the fake cache under the URL.
    void cache(const std::string& url, const std::string& name)
    {
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(QString::fromStdString(path(name)), "PNG"));
        images.files[url] = path(name);
    }

    void answerProducts(CInAppPurchasingService& service)
    {
        service.requestProducts();
        ASSERT_TRUE(runEventsUntil([&] { return service.isReady(); }, 10000));
    }

    static cdm::CNotification downloaded(const char* url) { return cdm::CNotification(cdm::ntRemoteImageDownloaded, url); }

    FakeImages images;
    LoopbackWebApi web;
    std::unique_ptr<CWebServicesRequestor> api;
};

TEST_F(PurchasingIconTest, CachedIconLoadsAtOnceOthersAreDownloadedOnce)
{
    cache("https://img.test/a.png", "a.png");
    CInAppPurchasingService service(false, *api);
    service.setImageSource(&images);
    answerProducts(service);

    EXPECT_EQ(service.icon("https://img.test/a.png").size(), QSize(3, 2));
    EXPECT_TRUE(service.icon("https://img.test/b.png").isNull());
    // Only the product whose picture is missing is fetched; a bad URL and no icon fetch nothing.
    EXPECT_EQ(images.requested, std::vector<std::string>{"https://img.test/b.png"});
}

TEST_F(PurchasingIconTest, DownloadAnnouncementLoadsOnlyAProductsIcon)
{
    CInAppPurchasingService service(false, *api);
    service.setImageSource(&images);
    answerProducts(service);
    cache("https://img.test/b.png", "b.png");
    cache("https://img.test/other.png", "other.png");

    const cdm::CNotification stranger = downloaded("https://img.test/other.png");
    service.handleNotification(&stranger);
    EXPECT_TRUE(service.icon("https://img.test/other.png").isNull()); // no product shows it

    const cdm::CNotification failed(cdm::ntRemoteImageDownloadFailed, "https://img.test/b.png");
    service.handleNotification(&failed);
    EXPECT_TRUE(service.icon("https://img.test/b.png").isNull());

    const cdm::CNotification done = downloaded("https://img.test/b.png");
    service.handleNotification(&done);
    EXPECT_EQ(service.icon("https://img.test/b.png").size(), QSize(3, 2));
}

TEST_F(PurchasingIconTest, AnnouncementWithoutLocalCopyLeavesNoIcon)
{
    CInAppPurchasingService service(false, *api);
    service.setImageSource(&images);
    answerProducts(service);
    const cdm::CNotification done = downloaded("https://img.test/b.png"); // file already evicted
    service.handleNotification(&done);
    EXPECT_TRUE(service.icon("https://img.test/b.png").isNull());
}

} // namespace
} // namespace Poker::cc::test
