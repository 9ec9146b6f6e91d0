#include "../services_settings/SettingsFixture.h"
#include "clientcore/network/store/CInAppPurchasingService.h"
#include "clientcore/services/notifications/CdmStandIn.h"
#include "clientcore/services/settings/CSettingsStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSettings>

namespace Poker::cc::test {
namespace {

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

class Alerts : public IAppManagerLink {
public:
    void setBusyCursor(const void*, bool) override {}
    void showErrorAlertMessage(const std::string& text, const std::string&) override { errors.push_back(text); }
    void showInfoAlert(const std::string& text, const std::string&) override { infos.push_back(text); }
    void trackException(const std::string&, bool) override {}
    void trackApplicationFailure(const std::string&) override {}
    std::string translate(const std::string& key) override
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
        api.finish(wrStoreProducts, api.sent().back().id, true, json(R"({"data":{"products":[
            {"id":"1","attributes":{"store-product-id":"alpha","name":"250 chips","price":"$2"}},
            {"id":"4","attributes":{"store-product-id":"beta","name":"Gold pack"}},
            {"id":"5","attributes":{"store-product-id":"gamma","name":" spaced"}},
            {"id":"6"}]}})"));
    }

    Alerts alerts;
    Listener listener;
    CWebApiStandIn api{"https://api.test/"};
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
    CInAppPurchasingService service(false, api);
    service.requestProducts();
    service.requestProducts(); // one list request at a time
    EXPECT_EQ(api.sent().size(), 1u);
    EXPECT_FALSE(service.isReady());
    service.purchaseProduct(1, 0); // before Ready: nothing
    makeReady(service);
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
    CInAppPurchasingService service(false, api);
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
    CInAppPurchasingService service(false, api);
    CInAppPurchasingService clubs(true, api);
    makeReady(service);
    auto transaction = std::make_shared<CInAppStoreTransaction>();
    transaction->productIdentifier = "alpha";
    transaction->orderId = "order-1";
    transaction->receipt = "{}";
    CInAppStore::instance().reportTransaction(transaction);
    // Only the ordinary service takes a transaction without a club.
    ASSERT_EQ(CInAppPurchasingService::pendingRequests().size(), 1u);
    const auto request = CInAppPurchasingService::pendingRequests()[0];
    EXPECT_EQ(request.type, wrVerifyStoreTransaction);
    EXPECT_EQ(api.sent().back().parameters.toObject().value("receiptData").toString(), "{}");
    EXPECT_FALSE(api.sent().back().parameters.toObject().contains("clubId"));

    api.finish(wrVerifyStoreTransaction, request.id, true, {});
    EXPECT_EQ(CInAppStore::instance().openTransactions(), 0u); // finalised
    EXPECT_EQ(listener.purchases, std::vector<std::string>{"alpha:1:"});
    EXPECT_EQ(alerts.infos, std::vector<std::string>{"250 chips is yours"});
    EXPECT_TRUE(CInAppPurchasingService::pendingPurchases().empty());
    EXPECT_EQ(CSettingsStore().getString("PendingPurchases").toStdString(), "");
}

TEST_F(PurchasingTest, FailedTransactionWithoutReasonShowsNothing)
{
    CInAppPurchasingService service(false, api);
    makeReady(service);
    auto transaction = std::make_shared<CInAppStoreTransaction>();
    transaction->productIdentifier = "beta";
    transaction->orderId = "order-2";
    transaction->status = CInAppStoreTransaction::Failed;
    CInAppStore::instance().reportTransaction(transaction);
    EXPECT_EQ(listener.purchases, std::vector<std::string>{"beta:0:"});
    EXPECT_TRUE(alerts.errors.empty());
    CInAppStore::instance().finalizeTransaction(transaction);
}

} // namespace
} // namespace Poker::cc::test
