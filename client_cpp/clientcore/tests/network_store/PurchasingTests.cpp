#include "../services_settings/SettingsFixture.h"
#include "../webapi/WebApiFixture.h"
#include "clientcore/store/CInAppPurchasingService.h"
#include "clientcore/services/settings/CSettingsStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSettings>

namespace Poker::cc::test {
namespace {

constexpr const char* kProducts = R"({"data":[
    {"id":"1","attributes":{"store-product-id":"alpha","name":"250 chips","price":"$2"}},
    {"id":4,"attributes":{"store-product-id":"beta","name":"Gold pack"}},
    {"id":"5","attributes":{"store-product-id":"gamma","name":" spaced"}},
    {"id":"6"}]})";

class Alerts : public IAppManagerLink {
public:
    void setBusyCursor(const void*, bool) override {}
    void showErrorAlertMessage(const std::string& text, const std::string&) override { errors.push_back(text); }
    void showInfoAlert(const std::string& text, const std::string&) override { infos.push_back(text); }
    void trackException(const std::string&, bool) override {}
    void trackApplicationFailure(const std::string&) override {}
    std::string localizedText(const std::string& key) override
    {
        if (key == "common-string.in-app-store.error-purchasing-product")
            return "Buying %1 failed: %2 (100%)";
        if (key == "common-string.in-app-store.product-purchased")
            return "%1 is yours";
        return key;
    }
    std::vector<std::string> errors, infos;
};

class Listener : public IInAppPurchasingServiceEvents {
public:
    void productsRequestDidFinish(CInAppPurchasingService&, bool ok, const std::string& error) override
    {
        lists.push_back(std::to_string(ok) + ":" + error);
    }
    void purchaseDidFinish(CInAppPurchasingService&, const CInAppPurchasingProduct& p, bool ok,
                           const std::string& error) override
    {
        purchases.push_back(p.storeProductId + ":" + std::to_string(ok) + ":" + error);
    }
    std::vector<std::string> lists, purchases;
};

class PurchasingTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        CInAppPurchasingService::pendingRequests().clear();
        CInAppPurchasingService::pendingPurchases().clear();
        IAppManagerLink::setInstance(&alerts);
        if (!web.start())
            GTEST_SKIP() << "openssl is not available";
        api = web.requestor("/api/");
        web.server->route("/api/in-app-purchase/app-store/products", {200, kProducts});
        web.server->route("/api/clubs/in-app-purchase/app-store/products", {200, kProducts});
    }
    void TearDown() override
    {
        IAppManagerLink::setInstance(nullptr);
        SettingsFixture::TearDown();
    }

    // A ready service with the products "alpha" (id 1) and "beta" (id 4, no price).
    void makeReady(CInAppPurchasingService& service)
    {
        service.addListener(&listener);
        service.requestProducts();
        ASSERT_TRUE(runEventsUntil([&] { return service.isReady(); }, 10000));
    }
    // The platform store reports a transaction of the product.
    static std::shared_ptr<CInAppStoreTransaction> report(const char* product, std::int32_t status)
    {
        auto transaction = std::make_shared<CInAppStoreTransaction>();
        transaction->productIdentifier = product;
        transaction->orderId = std::string("order-") + product;
        transaction->receipt = "{}";
        transaction->status = status;
        CInAppStore::instance().reportTransaction(transaction);
        return transaction;
    }
    // Runs events until the listener heard of `count` purchases.
    bool waitPurchases(std::size_t count)
    {
        return runEventsUntil([&] { return listener.purchases.size() >= count; }, 10000);
    }

    Alerts alerts;
    Listener listener;
    LoopbackWebApi web;
    std::unique_ptr<CWebServicesRequestor> api;
};

TEST_F(PurchasingTest, PendingPurchasesLoadOnlyWellFormedPieces)
{
    CSettingsStore().setString("PendingPurchases", "alpha, 12;beta,0;nocomma;,7");
    CInAppPurchasingService::loadPendingPurchases();
    const auto& loaded = CInAppPurchasingService::pendingPurchases();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].storeProductId, "alpha");
    EXPECT_EQ(loaded[0].clubId, 12u);
    EXPECT_EQ(loaded[1].storeProductId, "beta");
    EXPECT_EQ(loaded[1].clubId, 0u);
    CInAppPurchasingService::savePendingPurchases();
    EXPECT_EQ(CSettingsStore().getString("PendingPurchases").toStdString(), "alpha, 12;beta, 0");
}

TEST_F(PurchasingTest, ProductListCompletesAndFillsMissingPrices)
{
    CInAppPurchasingService service(false, *api);
    service.requestProducts();
    service.requestProducts(); // one list request at a time
    EXPECT_FALSE(service.isReady());
    service.purchaseProduct(1, 0); // before Ready: nothing
    makeReady(service);
    EXPECT_EQ(web.paths(), std::vector<std::string>{"/api/in-app-purchase/app-store/products?auth=A&clientId=C"});
    EXPECT_TRUE(service.isReady());
    ASSERT_EQ(service.products().size(), 3u);
    EXPECT_EQ(service.products()[0]->displayPrice(), "$2");
    EXPECT_EQ(service.products()[1]->displayPrice(), "500"); // (id 4 + 1) x 100
    EXPECT_EQ(service.products()[2]->displayPrice(), "");    // the name begins with a blank
    EXPECT_EQ(listener.lists, std::vector<std::string>{"1:"});
    EXPECT_TRUE(CInAppPurchasingService::pendingRequests().empty());
}

TEST_F(PurchasingTest, DesktopPurchaseFailsAtOnceWithItsMessage)
{
    CInAppPurchasingService service(false, *api);
    makeReady(service);
    service.purchaseProduct(99, 0); // unknown id: nobody is told
    EXPECT_TRUE(listener.purchases.empty());
    service.purchaseProduct(1, 0);
    EXPECT_EQ(listener.purchases, std::vector<std::string>{"alpha:0:In App Purchase not implemented yet!"});
    EXPECT_EQ(alerts.errors, std::vector<std::string>{"Buying 250 chips failed: In App Purchase not implemented yet! (100)"});
}

TEST_F(PurchasingTest, StoreTransactionIsVerifiedThenFinalised)
{
    CInAppPurchasingService::pendingPurchases() = {{"alpha", 0}};
    web.server->route("/api/in-app-purchase/app-store/transaction/verify", {200, "{}"});
    CInAppPurchasingService service(false, *api);
    CInAppPurchasingService clubs(true, *api);
    makeReady(service);
    const auto transaction = report("alpha", CInAppStoreTransaction::Purchased);
    // Only the ordinary service takes a transaction without a club.
    ASSERT_EQ(CInAppPurchasingService::pendingRequests().size(), 1u);
    const auto request = CInAppPurchasingService::pendingRequests()[0];
    EXPECT_EQ(request.type, wrVerifyStoreTransaction);
    EXPECT_NE(request.id, 0);

    ASSERT_TRUE(waitPurchases(1));
    const auto& sent = web.last();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/api/in-app-purchase/app-store/transaction/verify?auth=A&clientId=C");
    EXPECT_TRUE(sent.body.contains("name=\"receiptData\""));
    EXPECT_FALSE(sent.body.contains("name=\"clubId\""));
    EXPECT_EQ(CInAppStore::instance().openTransactions(), 0u); // finalised
    EXPECT_EQ(listener.purchases, std::vector<std::string>{"alpha:1:"});
    EXPECT_EQ(alerts.infos, std::vector<std::string>{"250 chips is yours"});
    EXPECT_TRUE(CInAppPurchasingService::pendingPurchases().empty());
    EXPECT_EQ(CSettingsStore().getString("PendingPurchases").toStdString(), "");
}

TEST_F(PurchasingTest, ClubTransactionGoesToItsClubAndFailsWithTheAnswersError)
{
    CInAppPurchasingService::pendingPurchases() = {{"alpha", 12}};
    web.server->route("/api/clubs/12/in-app-purchase/app-store/transaction/verify",
                      {200, R"({"errors":[{"detail":"bad receipt"}]})"});
    CInAppPurchasingService service(false, *api);
    CInAppPurchasingService clubs(true, *api);
    makeReady(clubs);
    const auto transaction = report("alpha", CInAppStoreTransaction::Purchased);
    // The club's purchase is the club service's alone.
    ASSERT_EQ(CInAppPurchasingService::pendingRequests().size(), 1u);
    EXPECT_EQ(CInAppPurchasingService::pendingRequests()[0].type, wrVerifyClubStoreTransaction);

    ASSERT_TRUE(waitPurchases(1));
    EXPECT_EQ(web.last().path, "/api/clubs/12/in-app-purchase/app-store/transaction/verify?auth=A&clientId=C");
    EXPECT_TRUE(web.last().body.contains("name=\"clubId\""));
    EXPECT_EQ(listener.purchases, std::vector<std::string>{"alpha:0:bad receipt"});
    EXPECT_EQ(alerts.errors, std::vector<std::string>{"Buying 250 chips failed: bad receipt (100)"});
    EXPECT_EQ(CInAppStore::instance().openTransactions(), 1u); // a refused receipt is not finalised
    EXPECT_TRUE(CInAppPurchasingService::pendingPurchases().empty());
    EXPECT_TRUE(CInAppPurchasingService::pendingRequests().empty());
    CInAppStore::instance().finalizeTransaction(transaction);
}

TEST_F(PurchasingTest, FailedProductListKeepsTheStateAndAlertsTheError)
{
    web.server->route("/api/in-app-purchase/app-store/products", {500, "down"});
    CInAppPurchasingService service(false, *api);
    service.addListener(&listener);
    service.requestProducts();
    ASSERT_TRUE(runEventsUntil([&] { return !listener.lists.empty(); }, 10000));
    EXPECT_FALSE(service.isReady());
    EXPECT_TRUE(service.isRequesting());
    EXPECT_EQ(listener.lists.size(), 1u);
    EXPECT_EQ(listener.lists[0].substr(0, 2), "0:");
    EXPECT_EQ(alerts.errors.size(), 1u);
    EXPECT_TRUE(CInAppPurchasingService::pendingRequests().empty()); // a new request may go out
}

TEST_F(PurchasingTest, FailedTransactionWithoutReasonShowsNothing)
{
    CInAppPurchasingService service(false, *api);
    makeReady(service);
    const auto transaction = report("beta", CInAppStoreTransaction::Failed);
    EXPECT_EQ(listener.purchases, std::vector<std::string>{"beta:0:"});
    EXPECT_TRUE(alerts.errors.empty());
    CInAppStore::instance().finalizeTransaction(transaction);
}

} // namespace
} // namespace Poker::cc::test
