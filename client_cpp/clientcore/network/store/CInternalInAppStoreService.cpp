#include "clientcore/network/store/CInternalInAppStoreService.h"

#include <QLoggingCategory>

#include <algorithm>
#include <charconv>

Q_LOGGING_CATEGORY(lcInternalStore, "CC.InternalInAppStoreService")

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

template <class T>
bool parseDecimal(const std::string& text, T& value)
{
    T parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return false;
    value = parsed;
    return true;
}

// The product type each player-feature code offers.
struct KindRow {
    char kind;
    const char* type;
};
constexpr KindRow kKinds[] = {
    {'C', "NumberOfExtraClubsInAppPurchasesProduct"},
    {'E', "EmojiPackageInAppPurchasesProduct"},
    {'F', "TableResultsInAppPurchasesProduct"},
    {'H', "EmojiPackageInAppPurchasesProduct"},
    {'I', "InsuranceTimeBankInAppPurchasesProduct"},
    {'K', "TimeBankInAppPurchasesProduct"},
    {'O', "ShowOpponentGameStatisticsInAppPurchasesProduct"},
    {'Q', "TimeBankPackageInAppPurchasesProduct"},
    {'R', "RabbitHuntingInAppPurchasesProduct"},
    {'S', "SubscriptionInAppPurchasesProduct"},
    {'T', "TablePlayTimeInAppPurchasesProduct"},
};

const char* typeOfKind(char kind)
{
    for (const KindRow& row : kKinds)
        if (row.kind == kind)
            return row.type;
    return nullptr;
}

} // namespace

std::string CInternalProduct::attribute(const std::string& key) const
{
    const auto it = attributes.find(key);
    return it == attributes.end() ? std::string() : it->second;
}

std::int32_t CInternalProduct::intAttribute(const std::string& key) const
{
    std::int32_t value = 0;
    return parseDecimal(attribute(key), value) ? value : 0;
}

CInternalInAppStoreService::CInternalInAppStoreService(CClientDataModel& dataModel, CWebApiStandIn& api2)
    : m_dataModel(dataModel), m_requestor(api2)
{
    m_requestor.addListener(this);
}

CInternalInAppStoreService::~CInternalInAppStoreService()
{
    m_requestor.removeListener(this);
}

CInternalInAppStoreService::Product CInternalInAppStoreService::readProduct(const CJsonNode& element)
{
    if (!element.has("attributes"))
        return nullptr;
    const CJsonNode attributes = element.child("attributes");
    auto product = std::make_shared<CInternalProduct>();
    product->type = element.textOf("type").toStdString();
    product->id = attributes.uint64Of("_id");
    product->isFastPurchase = attributes.boolOf("isFastPurchase");
    product->name = attributes.textOf("name").toStdString();
    product->description = attributes.textOf("description").toStdString();
    // Without a readable price the money type and payment method keep their defaults.
    if (parseDecimal(attributes.textOf("price").toStdString(), product->price)) {
        product->priceMoneyType = attributes.int32Of("priceMoneyType");
        product->paymentMethod = attributes.int32Of("paymentMethod");
    } else {
        product->price = 0;
    }
    static const char* const kRead[] = {"_id", "type", "isFastPurchase", "name", "description"};
    const QJsonObject all = attributes.value().toObject();
    for (auto it = all.begin(); it != all.end(); ++it) {
        const std::string key = it.key().toStdString();
        if (std::any_of(std::begin(kRead), std::end(kRead), [&](const char* k) { return key == k; }))
            continue;
        const std::string text = CJsonNode(it.value()).text().toStdString();
        if (!text.empty())
            product->attributes[key] = text;
    }
    return product;
}

void CInternalInAppStoreService::requestProducts(bool isForClubs)
{
    const int type = isForClubs ? wrClubProducts : wrProducts;
    if (std::any_of(m_pending.begin(), m_pending.end(), [&](const PendingRequest& p) { return p.type == type; }))
        return;
    const QJsonObject parameters{{"page", "1"}, {"itemsPerPage", "1000"}};
    const auto [id, error] = m_requestor.executeRequest(type, parameters);
    if (id != 0) {
        m_pending.push_back({type, id});
        return;
    }
    reportList(isForClubs, false, error, 0);
}

void CInternalInAppStoreService::webServiceRequestDidFinish(CWebApiStandIn&, int requestType, int requestId,
                                                            bool succeeded, const CJsonNode& response)
{
    if (requestType == wrProducts || requestType == wrClubProducts) {
        const auto pending = std::find_if(m_pending.begin(), m_pending.end(),
                                          [&](const PendingRequest& p) { return p.type == requestType; });
        if (pending == m_pending.end())
            return;
        m_pending.erase(pending);
        const bool isForClubs = requestType == wrClubProducts;
        const CJsonNode data = response.child("data");
        if (!succeeded) {
            reportList(isForClubs, false, data.textOf("error"), 0);
            return;
        }
        auto& list = isForClubs ? m_clubProducts : m_products;
        list.clear();
        const CJsonNode items = data.child("products");
        for (std::size_t i = 0; i < items.size(); ++i)
            if (Product product = readProduct(items.at(i)))
                list.push_back(std::move(product));
        reportList(isForClubs, true, {}, list.size());
        return;
    }
    if (requestType == wrPurchaseStoreInternal) {
        const CStringUtf8 error = succeeded ? CStringUtf8() : response.child("data").textOf("error");
        post(standin::ntInternalPurchaseFinished, error,
             {{"requestId", std::to_string(std::uint32_t(requestId))}, {"succeeded", succeeded ? "1" : "0"}});
        m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                       [&](const PendingRequest& p) {
                                           return p.type == wrPurchaseStoreInternal && p.id == requestId;
                                       }),
                        m_pending.end());
    }
}

std::int32_t CInternalInAppStoreService::purchaseProduct(const Product& product, std::uint64_t quantity)
{
    if (!product)
        return 0;
    const QJsonObject item{{"id", QString::number(product->id)}, {"quantity", QString::number(quantity)}};
    const QJsonObject parameters{{"paymentMethod", QString::number(product->paymentMethod)},
                                 {"moneyType", QString::number(product->priceMoneyType)},
                                 {"products", QJsonArray{item}}};
    const auto [id, error] = m_requestor.executeRequest(wrPurchaseStoreInternal, parameters);
    if (id == 0) {
        qCWarning(lcInternalStore).noquote().nospace() << "A request failed, error:" << error.toStdString().c_str();
        return 0;
    }
    m_pending.push_back({wrPurchaseStoreInternal, id});
    return id;
}

CInternalInAppStoreService::Product CInternalInAppStoreService::productsOfKind(char kind, bool isFastPurchase,
                                                                             bool isForClubs) const
{
    const char* type = typeOfKind(kind);
    if (!type)
        return nullptr;
    Product best;
    for (const Product& product : products(isForClubs))
        if (product->isFastPurchase == isFastPurchase && product->type == type && (!best || product->price < best->price))
            best = product;
    return best;
}

void CInternalInAppStoreService::reportList(bool isForClubs, bool succeeded, const CStringUtf8& error,
                                            std::size_t count)
{
    if (succeeded)
        qCInfo(lcInternalStore).noquote().nospace() << "Products list request succeeded, for clubs: "
                                                    << (isForClubs ? "1" : "0") << ", number of products: " << count;
    else
        qCWarning(lcInternalStore).noquote().nospace() << "A request failed, error:" << error.toStdString().c_str();
    post(standin::ntInternalProductsReceived, error,
         {{"isForClubs", isForClubs ? "1" : "0"}, {"succeeded", succeeded ? "1" : "0"}});
}

void CInternalInAppStoreService::post(int type, const CStringUtf8& tag,
                                      std::vector<std::pair<std::string, std::string>> params)
{
    auto notification = std::make_unique<CNotification>(type);
    notification->setTag(tag.toStdString());
    for (auto& [name, value] : params)
        notification->setParam(name, value);
    m_dataModel.notificationQueue().push(std::move(notification));
}

} // namespace Poker::cc
