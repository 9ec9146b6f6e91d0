#include "clientcore/network/store/CInternalInAppStoreService.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace Poker::cc::test {
namespace {

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

struct Posted {
    int type;
    std::string tag, isForClubs, requestId, succeeded;
};

class InternalStoreTest : public ::testing::Test {
protected:
    std::vector<Posted> posted()
    {
        std::vector<Posted> out;
        while (auto n = model.notificationQueue().takeFront())
            out.push_back({n->type(), n->tag(), n->param("isForClubs"), n->param("requestId"), n->param("succeeded")});
        return out;
    }

    CClientDataModel model;
    CWebApiStandIn api2{"https://api2.test/"};
    CInternalInAppStoreService store{model, api2};
};

constexpr const char* kProducts = R"({"data":{"products":[
    {"type":"TimeBankInAppPurchasesProduct","attributes":{"_id":"7","name":"Big","price":"100","priceMoneyType":"82","paymentMethod":"2","isFastPurchase":"TRUE","color":"red","empty":""}},
    {"type":"TimeBankInAppPurchasesProduct","attributes":{"_id":"8","name":"Small","price":"50","isFastPurchase":"TRUE"}},
    {"type":"EmojiPackageInAppPurchasesProduct","attributes":{"name":"No id","price":"12x","priceMoneyType":"82","isFastPurchase":"1"}},
    {"type":"TimeBankInAppPurchasesProduct"}
]}})";

TEST_F(InternalStoreTest, ProductListIsReadAndOneRequestOfAKindIsInFlight)
{
    store.requestProducts(false);
    store.requestProducts(false); // still in flight: nothing sent
    ASSERT_EQ(api2.sent().size(), 1u);
    EXPECT_EQ(api2.sent()[0].type, wrProducts);
    EXPECT_EQ(api2.sent()[0].parameters.toObject().value("itemsPerPage").toString(), "1000");

    api2.finish(wrClubProducts, 99, true, json(kProducts)); // no club request pending: dropped
    EXPECT_TRUE(store.products(true).empty());
    api2.finish(wrProducts, api2.sent()[0].id, true, json(kProducts));
    const auto& list = store.products(false);
    ASSERT_EQ(list.size(), 3u); // the element without attributes gives no product
    EXPECT_EQ(list[0]->id, 7u);
    EXPECT_TRUE(list[0]->isFastPurchase);
    EXPECT_EQ(list[0]->priceMoneyType, 82);
    EXPECT_EQ(list[0]->paymentMethod, 2);
    EXPECT_EQ(list[0]->attribute("color"), "red");
    EXPECT_EQ(list[0]->attribute("price"), "100");
    EXPECT_EQ(list[0]->attribute("empty"), "");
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

    // The answer is in: a new request goes out.
    store.requestProducts(false);
    EXPECT_EQ(api2.sent().size(), 2u);
}

TEST_F(InternalStoreTest, FailuresKeepTheListAndCarryTheErrorAsTag)
{
    store.requestProducts(false);
    api2.finish(wrProducts, 1, true, json(kProducts));
    store.requestProducts(false);
    api2.finish(wrProducts, 2, false, json(R"({"data":{"error":"store closed"}})"));
    EXPECT_EQ(store.products(false).size(), 3u);
    auto notes = posted();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1].tag, "store closed");
    EXPECT_EQ(notes[1].succeeded, "0");

    CWebApiStandIn unconfigured;
    CInternalInAppStoreService refused(model, unconfigured);
    EXPECT_FALSE(refused.isAvailable());
    refused.requestProducts(true);
    notes = posted();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].tag, "error-message.url-not-configured");
    EXPECT_EQ(notes[0].isForClubs, "1");
}

TEST_F(InternalStoreTest, CheapestProductOfAKind)
{
    store.requestProducts(false);
    api2.finish(wrProducts, 1, true, json(kProducts));
    EXPECT_EQ(store.productsOfKind('K', true, false)->id, 8u); // priced 50 before 100
    EXPECT_EQ(store.productsOfKind('K', false, false), nullptr);
    EXPECT_EQ(store.productsOfKind('E', false, false), store.productsOfKind('H', false, false));
    EXPECT_NE(store.productsOfKind('E', false, false), nullptr);
    EXPECT_EQ(store.productsOfKind('X', true, false), nullptr);
}

TEST_F(InternalStoreTest, PurchaseSendsTheProductAndReportsItsAnswer)
{
    EXPECT_EQ(store.purchaseProduct(nullptr, 1), 0);
    EXPECT_TRUE(api2.sent().empty());
    store.requestProducts(false);
    api2.finish(wrProducts, 1, true, json(kProducts));
    posted();
    const std::int32_t id = store.purchaseProduct(store.products(false)[0], 3);
    ASSERT_NE(id, 0);
    const QJsonObject sent = api2.sent().back().parameters.toObject();
    EXPECT_EQ(QJsonDocument(sent).toJson(QJsonDocument::Compact),
              R"({"moneyType":"82","paymentMethod":"2","products":[{"id":"7","quantity":"3"}]})");
    api2.finish(wrPurchaseStoreInternal, id, false, json(R"({"data":{"error":"no money"}})"));
    const auto notes = posted();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].type, 130);
    EXPECT_EQ(notes[0].requestId, std::to_string(id));
    EXPECT_EQ(notes[0].tag, "no money");
}

} // namespace
} // namespace Poker::cc::test
