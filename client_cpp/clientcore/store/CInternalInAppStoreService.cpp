#include "clientcore/store/CInternalInAppStoreService.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/NotificationType.h"

#include "clientcore/webapi/CWebServicesDataItem.h"
#include "clientcore/webapi/CWebServicesRequestor.h"
#include "clientcore/webapi/WebApiRequestType.h"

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

CInternalInAppStoreService::CInternalInAppStoreService(cdm::CClientDataModel& dataModel, CWebServicesRequestor& api2)
    : m_dataModel(dataModel), m_requestor(api2)
{
    m_requestor.addListener(this);
}

CInternalInAppStoreService::~CInternalInAppStoreService()
{
    m_requestor.removeListener(this);
}

bool CInternalInAppStoreService::isAvailable() const
{
    return !m_requestor.baseUrl().empty();
}

CInternalInAppStoreService::Product CInternalInAppStoreService::readProduct(const CWebServicesDataItem& element)
{
    if (!element.has("attributes"))
        return nullptr;
    const CWebServicesDataItem& attributes = element.child("attributes");
    auto product = std::make_shared<CInternalProduct>();
    product->type = element.child("type").value.toStdString();
    product->id = attributes.getUInt64("_id");
    product->isFastPurchase = attributes.getBool("isFastPurchase");
    product->name = attributes.child("name").value.toStdString();
    product->description = attributes.child("description").value.toStdString();
    // Without a readable price the money type and payment method keep their defaults.
    if (parseDecimal(attributes.child("price").value.toStdString(), product->price)) {
        product->priceMoneyType = attributes.getInt("priceMoneyType");
        product->paymentMethod = attributes.getInt("paymentMethod");
    } else {
        product->price = 0;
    }
    static const char* const kRead[] = {"_id", "type", "isFastPurchase", "name", "description"};
    for (const auto& [key, node] : attributes.children) {
        if (std::any_of(std::begin(kRead), std::end(kRead), [&](const char* k) { return key == k; }))
            continue;
        // Objects and arrays have no text of their own and are not kept.
        if (!node.value.empty())
            product->attributes[key.toStdString()] = node.value.toStdString();
    }
    return product;
}

void CInternalInAppStoreService::requestProducts(bool isForClubs)
{
    const int type = isForClubs ? wrClubProducts : wrProducts;
    if (std::any_of(m_pending.begin(), m_pending.end(), [&](const PendingRequest& p) { return p.type == type; }))
        return;
    CWebServicesDataItem parameters;
    parameters["page"] = CWebServicesDataItem("1");
    parameters["itemsPerPage"] = CWebServicesDataItem("1000");
    const auto [id, error] = m_requestor.executeRequest(type, parameters);
    if (id != 0) {
        m_pending.push_back({type, id});
        return;
    }
    reportList(isForClubs, false, error, 0);
}

void CInternalInAppStoreService::webServiceRequestDidFinish(CWebServicesRequestor& requestor, int requestType,
                                                            int requestId, bool succeeded,
                                                            const CWebServicesDataItem& response)
{
    // The store's request types also travel on other requestors (the first web API).
    if (&requestor != &m_requestor)
        return;
    if (requestType == wrProducts || requestType == wrClubProducts) {
        const auto pending = std::find_if(m_pending.begin(), m_pending.end(),
                                          [&](const PendingRequest& p) { return p.type == requestType; });
        if (pending == m_pending.end())
            return;
        m_pending.erase(pending);
        const bool isForClubs = requestType == wrClubProducts;
        const CWebServicesDataItem& data = response.child("data");
        if (!succeeded) {
            reportList(isForClubs, false, data.child("error").value, 0);
            return;
        }
        auto& list = isForClubs ? m_clubProducts : m_products;
        list.clear();
        // Array elements are keyed by their index and ordered by it as a number.
        for (const auto& [index, element] : data.child("products").children)
            if (Product product = readProduct(element))
                list.push_back(std::move(product));
        reportList(isForClubs, true, {}, list.size());
        return;
    }
    if (requestType == wrPurchaseStoreInternal) {
        const CStringUtf8 error = succeeded ? CStringUtf8() : response.child("data").child("error").value;
        const std::string id = std::to_string(std::uint32_t(requestId));
        post(cdm::ntInternalPurchaseFinished, error, {{"requestId", id.c_str()}, {"succeeded", succeeded ? "1" : "0"}});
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
    // The requestor writes the tree into a JSON:API body as it is: decimal texts become numbers.
    CWebServicesDataItem parameters;
    parameters["paymentMethod"] = CWebServicesDataItem(CStringUtf8::fromInt32(product->paymentMethod));
    parameters["moneyType"] = CWebServicesDataItem(CStringUtf8::fromInt32(product->priceMoneyType));
    CWebServicesDataItem& items = parameters["products"];
    items.isArray = true;
    items["0"]["id"] = CWebServicesDataItem(CStringUtf8::fromUInt64(product->id));
    items["0"]["quantity"] = CWebServicesDataItem(CStringUtf8::fromUInt64(quantity));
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
    post(cdm::ntInternalProductsReceived, error,
         {{"isForClubs", isForClubs ? "1" : "0"}, {"succeeded", succeeded ? "1" : "0"}});
}

void CInternalInAppStoreService::post(int type, const CStringUtf8& tag,
                                      std::vector<std::pair<const char*, const char*>> params)
{
    auto notification = std::make_unique<cdm::CNotification>(type, tag);
    for (const auto& [name, value] : params)
        notification->setParam(name, value);
    m_dataModel.notifications().push(std::move(notification));
}

} // namespace Poker::cc
