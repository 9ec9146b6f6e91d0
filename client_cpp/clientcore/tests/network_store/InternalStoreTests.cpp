#include "../services_events/TestDataModel.h"
#include "../webapi/WebApiFixture.h"

#include "clientcore/store/CInternalInAppStoreService.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace Poker::cc::test {
namespace {

struct Posted {
    int type;
    std::string tag, isForClubs, requestId, succeeded;
};

// The service on a second-API requestor of the loopback server, below "/api2/".
class InternalStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!web.start())
            GTEST_SKIP() << "openssl is not available";
        api2 = web.requestor("/api2/", CWebServicesRequestor::Api2);
        store = std::make_unique<CInternalInAppStoreService>(model, *api2);
    }
    void TearDown() override { store.reset(); }

    std::vector<Posted> posted()
    {
        std::vector<Posted> out;
        while (auto n = model.notifications().takeFront())
            out.push_back({n->type(), n->tag().toStdString(), n->getParam("isForClubs").toStdString(),
                           n->getParam("requestId").toStdString(), n->getParam("succeeded").toStdString()});
        return out;
    }

    // The ordinary list as the service answers it, read and reported.
    void loadProducts()
    {
        web.server->route("/api2/v3/in-app-purchases/products", {200, kProducts});
        store->requestProducts(false);
        ASSERT_TRUE(web.waitFinished(web.listener.finished.size() + 1));
    }

    static constexpr const char* kProducts = R"({"data":[
        {"type":"TimeBankInAppPurchasesProduct","attributes":{"_id":"7","name":"Big","price":"100","priceMoneyType":"82","paymentMethod":"2","isFastPurchase":"TRUE","color":"red","empty":"","nested":{"a":"1"}}},
        {"type":"TimeBankInAppPurchasesProduct","attributes":{"_id":8,"name":"Small","price":"50","isFastPurchase":true}},
        {"type":"EmojiPackageInAppPurchasesProduct","attributes":{"name":"No id","price":"12x","priceMoneyType":"82","isFastPurchase":"1"}},
        {"type":"TimeBankInAppPurchasesProduct"}
    ]})";

    LoopbackWebApi web;
    cdm::CClientDataModel model{CMessageFactory::instance(), manualPasses()};
    std::unique_ptr<CWebServicesRequestor> api2;
    std::unique_ptr<CInternalInAppStoreService> store;
};

TEST_F(InternalStoreTest, ProductListIsReadAndOneRequestOfAKindIsInFlight)
{
    web.server->route("/api2/v3/in-app-purchases/products", {200, kProducts, {}, 100});
    store->requestProducts(false);
    store->requestProducts(false); // still in flight: nothing sent
    ASSERT_TRUE(web.waitFinished(1));
    EXPECT_EQ(web.paths(), std::vector<std::string>{"/api2/v3/in-app-purchases/products?store=internal&isForClubs=false"
                                                    "&itemsPerPage=1000&page=1&auth=A&language=en&client=C"});
    const auto& list = store->products(false);
    ASSERT_EQ(list.size(), 3u); // the element without attributes gives no product
    EXPECT_EQ(list[0]->id, 7u);
    EXPECT_TRUE(list[0]->isFastPurchase);
    EXPECT_EQ(list[0]->priceMoneyType, 82);
    EXPECT_EQ(list[0]->paymentMethod, 2);
    EXPECT_EQ(list[0]->attribute("color"), "red");
    EXPECT_EQ(list[0]->attribute("price"), "100");
    EXPECT_EQ(list[0]->attributes.count("empty"), 0u);
    EXPECT_EQ(list[0]->attributes.count("nested"), 0u);
    EXPECT_EQ(list[1]->id, 8u); // JSON numbers read as their decimal text
    EXPECT_TRUE(list[1]->isFastPurchase);
    EXPECT_EQ(list[2]->id, 0u);
    EXPECT_FALSE(list[2]->isFastPurchase); // "1" is not "true"
    EXPECT_EQ(list[2]->price, 0);
    EXPECT_EQ(list[2]->priceMoneyType, 95); // price unreadable: the rest stays at its defaults
    EXPECT_EQ(list[2]->attribute("priceMoneyType"), "82");
    const auto notes = posted();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].type, 129);
    EXPECT_EQ(notes[0].isForClubs, "0");
    EXPECT_EQ(notes[0].succeeded, "1");

    // A club answer while no club request is pending is dropped.
    CWebServicesDataItem answer;
    answer["data"]["products"] = CWebServicesDataItem::fromJson(QJsonDocument::fromJson(kProducts).object().value("data"));
    store->webServiceRequestDidFinish(*api2, wrClubProducts, 99, true, answer);
    EXPECT_TRUE(store->products(true).empty());
    EXPECT_TRUE(posted().empty());

    // The answer is in: a new request goes out.
    loadProducts();
    EXPECT_EQ(web.server->seen().size(), 2u);
}

TEST_F(InternalStoreTest, FailuresKeepTheListAndCarryTheErrorAsTag)
{
    loadProducts();
    web.server->route("/api2/v3/in-app-purchases/products", {200, R"({"errors":[{"detail":"store closed"}]})"});
    store->requestProducts(false);
    ASSERT_TRUE(web.waitFinished(2));
    EXPECT_EQ(store->products(false).size(), 3u);
    auto notes = posted();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1].tag, "store closed");
    EXPECT_EQ(notes[1].succeeded, "0");

    FakeWebApiEnvironment unconfigured;
    CWebServicesRequestor nowhere(web.client, unconfigured, "Api2Url", "Api2Url", CWebServicesRequestor::Api2);
    CInternalInAppStoreService refused(model, nowhere);
    EXPECT_FALSE(refused.isAvailable());
    EXPECT_TRUE(store->isAvailable());
    refused.requestProducts(true);
    notes = posted();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].tag, "error-message.url-not-configured");
    EXPECT_EQ(notes[0].isForClubs, "1");
    EXPECT_EQ(notes[0].succeeded, "0");
}

TEST_F(InternalStoreTest, CheapestProductOfAKind)
{
    loadProducts();
    EXPECT_EQ(store->productsOfKind('K', true, false)->id, 8u); // priced 50 before 100
    EXPECT_EQ(store->productsOfKind('K', false, false), nullptr);
    EXPECT_EQ(store->productsOfKind('E', false, false), store->productsOfKind('H', false, false));
    EXPECT_NE(store->productsOfKind('E', false, false), nullptr);
    EXPECT_EQ(store->productsOfKind('X', true, false), nullptr);
}

TEST_F(InternalStoreTest, PurchaseSendsAJsonApiBodyAndReportsItsAnswer)
{
    EXPECT_EQ(store->purchaseProduct(nullptr, 1), 0);
    loadProducts();
    posted();
    web.server->route("/api2/v3/in-app-purchases/store/internal/purchase", {200, R"({"errors":[{"detail":"no money"}]})"});
    const std::int32_t id = store->purchaseProduct(store->products(false)[0], 3);
    ASSERT_NE(id, 0);
    ASSERT_TRUE(web.waitFinished(2));
    const auto& sent = web.last();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/api2/v3/in-app-purchases/store/internal/purchase?auth=A&language=en&client=C");
    EXPECT_EQ(sent.headers.value("content-type"), "application/vnd.api+json");
    EXPECT_EQ(sent.body, R"({ "data": {"attributes": { "moneyType": 82, "paymentMethod": 2, "products": [ { "id": 7, "quantity": 3 } ] } } })");
    const auto notes = posted();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].type, 130);
    EXPECT_EQ(notes[0].requestId, std::to_string(id));
    EXPECT_EQ(notes[0].tag, "no money");
    EXPECT_EQ(notes[0].succeeded, "0");
}

} // namespace
} // namespace Poker::cc::test
