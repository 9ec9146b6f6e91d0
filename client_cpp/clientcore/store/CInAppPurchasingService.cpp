#include "clientcore/store/CInAppPurchasingService.h"

#include "clientcore/network/IRemoteImageSource.h"
#include "cdm/notifications/NotificationType.h"
#include "clientcore/services/notifications/IAppManagerLink.h"
#include "clientcore/services/notifications/CNotificationSinkBase.h"
#include "cdm/notifications/CNotification.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "clientcore/webapi/CWebServicesDataItem.h"
#include "clientcore/webapi/CWebServicesRequestor.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <algorithm>

Q_LOGGING_CATEGORY(lcInAppPurchasing, "CC.InAppPurchasingService")

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

constexpr const char* kPendingPurchasesKey = "PendingPurchases";

std::string translated(const std::string& key)
{
    auto* link = IAppManagerLink::instance();
    return link ? link->localizedText(key) : key;
}

// "%1" -> first, "%2" -> second; a "%" before any other character, or at the end, is dropped.
std::string fillPercents(const std::string& format, const std::string& first, const std::string& second)
{
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '1')
            out += first;
        else if (i + 1 < format.size() && format[i + 1] == '2')
            out += second;
        else if (i + 1 < format.size())
            out += format[i + 1];
        ++i;
    }
    return out;
}

} // namespace

std::vector<CInAppPurchasingService::PendingStoreRequest>& CInAppPurchasingService::pendingRequests()
{
    static std::vector<PendingStoreRequest> requests;
    return requests;
}

std::vector<CInAppPurchasingService::PendingPurchase>& CInAppPurchasingService::pendingPurchases()
{
    static std::vector<PendingPurchase> purchases;
    return purchases;
}

void CInAppPurchasingService::savePendingPurchases()
{
    QStringList entries;
    for (const PendingPurchase& purchase : pendingPurchases())
        entries << QStringLiteral("%1, %2").arg(QString::fromStdString(purchase.storeProductId)).arg(purchase.clubId);
    const QByteArray text = entries.join(';').toUtf8();
    CSettingsStore().setString(kPendingPurchasesKey, CStringUtf8(text.constData(), std::size_t(text.size())));
}

void CInAppPurchasingService::loadPendingPurchases()
{
    auto& purchases = pendingPurchases();
    purchases.clear();
    const CStringUtf8 text = CSettingsStore().getString(kPendingPurchasesKey);
    for (const QString& piece : QString::fromUtf8(text.data(), qsizetype(text.size())).split(';')) {
        const QStringList parts = piece.split(',');
        if (parts.size() != 2 || parts[0].isEmpty())
            continue;
        bool ok = false;
        const qulonglong clubId = parts[1].trimmed().toULongLong(&ok);
        purchases.push_back({parts[0].toStdString(), ok ? clubId : 0});
    }
}

CInAppPurchasingService::CInAppPurchasingService(bool isForClubs, CWebServicesRequestor& webApi, CInAppStore& store)
    : m_isForClubs(isForClubs), m_webApi(webApi), m_store(store)
{
    m_store.addListener(this);
    m_webApi.addListener(this);
    if (pendingPurchases().empty())
        loadPendingPurchases();
}

CInAppPurchasingService::~CInAppPurchasingService()
{
    m_sink.reset();
    m_webApi.removeListener(this);
    m_store.removeListener(this);
}

void CInAppPurchasingService::addListener(IInAppPurchasingServiceEvents* listener)
{
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void CInAppPurchasingService::removeListener(IInAppPurchasingServiceEvents* listener)
{
    const auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end())
        m_listeners.erase(it);
}

void CInAppPurchasingService::requestProducts()
{
    auto& requests = pendingRequests();
    if (std::any_of(requests.begin(), requests.end(), [&](const auto& r) { return r.type == listType(); }))
        return;
    for (auto* listener : std::vector(m_listeners))
        listener->productsRequestDidStart(*this);
    if (!m_requesting && !m_ready) {
        m_requesting = true;
        m_products.clear();
        m_waiting.clear();
        m_store.startOver();
    }
    const auto [id, error] = m_webApi.executeRequest(listType());
    if (id != 0)
        requests.push_back({{}, listType(), id, 0});
    else
        finishProductRequest(false, error.toStdString());
}

void CInAppPurchasingService::readProducts(const CWebServicesDataItem& data)
{
    std::vector<Product> previous = std::move(m_products);
    m_products.clear();
    // Array elements are keyed by their index and ordered by it as a number.
    for (const auto& [index, element] : data.child("products").children) {
        if (!element.has("attributes"))
            continue;
        const CWebServicesDataItem& attributes = element.child("attributes");
        auto text = [&](const char* key) { return attributes.child(key).value.toStdString(); };
        auto product = std::make_shared<CInAppPurchasingProduct>();
        product->id = element.getUInt64("id");
        product->storeProductId = text("store-product-id");
        product->name = text("name");
        product->description = text("description");
        product->price = text("price");
        product->icon = text("icon");
        loadIcon(product->icon);
        if (product->displayPrice().empty()) {
            // A name such as "250 chips" names its amount; other names get (id + 1) x 100.
            const std::string title = product->title();
            const std::string word = title.substr(0, title.find(' '));
            if (!word.empty()) {
                bool ok = false;
                qlonglong amount = QString::fromStdString(word).toLongLong(&ok);
                if (!ok)
                    amount = qlonglong((product->id + 1) * 100);
                product->price = std::to_string(amount);
            }
        }
        const auto old = std::find_if(previous.begin(), previous.end(), [&](const Product& p) { return p->id == product->id; });
        if (old != previous.end() && (*old)->storeProductId == product->storeProductId && (*old)->storeProduct)
            product->storeProduct = (*old)->storeProduct;
        m_products.push_back(product);
    }
    checkProductsReady();
}

void CInAppPurchasingService::checkProductsReady()
{
    if (!m_requesting || !m_waiting.empty())
        return;
    auto& requests = pendingRequests();
    const auto it = std::find_if(requests.begin(), requests.end(), [&](const auto& r) { return r.type == listType(); });
    if (it != requests.end())
        requests.erase(it);
    m_requesting = false;
    m_ready = true;
    finishProductRequest(true, {});
}

void CInAppPurchasingService::finishProductRequest(bool succeeded, const std::string& error)
{
    for (auto* listener : std::vector(m_listeners))
        listener->productsRequestDidFinish(*this, succeeded, error);
    if (succeeded)
        return;
    if (auto* link = IAppManagerLink::instance())
        link->showErrorAlertMessage(
            fillPercents(translated("common-string.in-app-store.error-requesting-products"), translated(error), {}),
            "Velmora");
}

void CInAppPurchasingService::InAppProductRegistered(CInAppStore& store, const std::shared_ptr<CInAppStoreProduct>& product)
{
    if (&store != &CInAppStore::instance() || !product)
        return;
    qDebug().noquote() << "InAppProductRegistered: " + QString::fromStdString(product->identifier);
    const auto waiting = std::find_if(m_waiting.begin(), m_waiting.end(),
                                      [&](const Product& p) { return p->storeProductId == product->identifier; });
    if (waiting != m_waiting.end()) {
        const std::uint64_t id = (*waiting)->id;
        m_waiting.erase(waiting);
        for (const Product& p : m_products)
            if (p->id == id) {
                p->storeProduct = product;
                qDebug().noquote() << "InAppProductRegistered: " + QString::fromStdString(product->identifier) +
                                          " (success of searching internal product)";
                break;
            }
    }
    checkProductsReady();
}

void CInAppPurchasingService::InAppProductNotExists(CInAppStore& store, const std::string& identifier)
{
    if (&store != &CInAppStore::instance())
        return;
    qDebug().noquote() << "InAppProductNotExists: " + QString::fromStdString(identifier);
    const auto waiting = std::find_if(m_waiting.begin(), m_waiting.end(),
                                      [&](const Product& p) { return p->storeProductId == identifier; });
    if (waiting != m_waiting.end()) {
        const std::uint64_t id = (*waiting)->id;
        m_waiting.erase(waiting);
        m_products.erase(std::remove_if(m_products.begin(), m_products.end(), [&](const Product& p) { return p->id == id; }),
                         m_products.end());
    }
    checkProductsReady();
}

void CInAppPurchasingService::purchaseProduct(std::uint64_t productId, std::uint64_t clubId)
{
    if (!m_ready)
        return;
    const auto it = std::find_if(m_products.begin(), m_products.end(), [&](const Product& p) { return p->id == productId; });
    if (it == m_products.end()) {
        qWarning("The product with this identifier (%llu) was not found", static_cast<unsigned long long>(productId));
        return;
    }
    const Product product = *it;
    auto& requests = pendingRequests();
    if (std::any_of(requests.begin(), requests.end(), [&](const auto& r) {
            return r.type == verifyType() && r.productIdentifier == product->storeProductId;
        }))
        return;
    for (auto* listener : std::vector(m_listeners))
        listener->purchaseDidStart(*this, *product);
    // There is no platform store to hand the purchase to on this system.
    finishPurchase(product, clubId, false, "In App Purchase not implemented yet!");
}

void CInAppPurchasingService::InAppPurchaseResponse(CInAppStore& store,
                                                    const std::shared_ptr<CInAppStoreTransaction>& transaction)
{
    if (&store != &CInAppStore::instance() || !transaction)
        return;
    qCInfo(lcInAppPurchasing).noquote() << "InAppPurchaseResponse: product: " +
                                               QString::fromStdString(transaction->productIdentifier) +
                                               ", status: " + QString::number(transaction->status);
    if (transaction->status == CInAppStoreTransaction::Purchased) {
        qCInfo(lcInAppPurchasing).noquote() << "InAppPurchaseResponse: add for verification, order ID: " +
                                                   QString::fromStdString(transaction->orderId);
        sendForVerification(*transaction);
    } else if (transaction->status == CInAppStoreTransaction::Failed) {
        auto& requests = pendingRequests();
        std::uint64_t clubId = 0;
        const auto it = std::find_if(requests.begin(), requests.end(), [&](const auto& r) {
            return r.type == verifyType() && r.id == 0 && r.productIdentifier == transaction->productIdentifier;
        });
        if (it != requests.end()) {
            clubId = it->clubId;
            requests.erase(it);
        }
        finishPurchase(byStoreId(transaction->productIdentifier), clubId, false, transaction->failureReason);
    }
}

void CInAppPurchasingService::sendForVerification(const CInAppStoreTransaction& transaction)
{
    auto& requests = pendingRequests();
    auto unsent = [&](int type) {
        return std::find_if(requests.begin(), requests.end(), [&](const auto& r) {
            return r.type == type && r.id == 0 && r.productIdentifier == transaction.productIdentifier;
        });
    };
    auto record = unsent(wrVerifyClubStoreTransaction);
    if (record != requests.end() && !m_isForClubs)
        return; // the club service owns this transaction
    if (record == requests.end())
        record = unsent(wrVerifyStoreTransaction);
    std::uint64_t clubId = 0;
    if (record != requests.end()) {
        clubId = record->clubId;
    } else {
        for (const PendingPurchase& purchase : pendingPurchases())
            if (purchase.storeProductId == transaction.productIdentifier && purchase.clubId != 0) {
                clubId = purchase.clubId;
                break;
            }
    }
    if (m_isForClubs != (clubId != 0))
        return;
    if (record == requests.end()) {
        requests.push_back({transaction.productIdentifier, verifyType(), 0, m_isForClubs ? clubId : 0});
        record = requests.end() - 1;
    }
    CWebServicesDataItem parameters;
    parameters["productId"] = CWebServicesDataItem(CStringUtf8(transaction.productIdentifier.data(), transaction.productIdentifier.size()));
    parameters["receiptData"] = CWebServicesDataItem(CStringUtf8(transaction.receipt.data(), transaction.receipt.size()));
    if (m_isForClubs)
        parameters["clubId"] = CWebServicesDataItem(CStringUtf8::fromUInt64(clubId));
    const std::size_t index = std::size_t(record - requests.begin());
    const auto [id, error] = m_webApi.executeRequest(verifyType(), parameters);
    if (id != 0) {
        requests[index].id = id;
        return;
    }
    requests.erase(requests.begin() + std::ptrdiff_t(index));
    finishPurchase(byStoreId(transaction.productIdentifier), clubId, false, error.toStdString());
}

void CInAppPurchasingService::webServiceRequestDidFinish(CWebServicesRequestor& requestor, int requestType,
                                                         int requestId, bool succeeded,
                                                         const CWebServicesDataItem& response)
{
    if (&requestor != &m_webApi)
        return;
    auto& requests = pendingRequests();
    if (requestType == listType()) {
        const auto it = std::find_if(requests.begin(), requests.end(), [&](const auto& r) { return r.type == listType(); });
        if (it == requests.end())
            return;
        const CWebServicesDataItem& data = response.child("data");
        if (!succeeded) {
            requests.erase(it);
            finishProductRequest(false, data.child("error").value.toStdString());
            return;
        }
        readProducts(data);
        return;
    }
    if (requestType != verifyType())
        return;
    const auto it = std::find_if(requests.begin(), requests.end(),
                                 [&](const auto& r) { return r.type == requestType && r.id == requestId; });
    if (it == requests.end())
        return;
    const std::string productId = it->productIdentifier;
    const std::uint64_t clubId = it->clubId;
    requests.erase(it);
    std::string error;
    if (succeeded)
        m_store.finalizeTransaction(m_store.findTransaction(productId));
    else
        error = response.child("data").child("error").value.toStdString();
    finishPurchase(byStoreId(productId), clubId, succeeded, error);
}

CInAppPurchasingService::Product CInAppPurchasingService::byStoreId(const std::string& storeProductId) const
{
    for (const Product& product : m_products)
        if (product->storeProductId == storeProductId)
            return product;
    return nullptr;
}

void CInAppPurchasingService::finishPurchase(const Product& product, std::uint64_t clubId, bool succeeded,
                                             const std::string& error)
{
    if (!product)
        return; // a result that names no known product is not reported
    auto& purchases = pendingPurchases();
    const auto it = std::find_if(purchases.begin(), purchases.end(), [&](const PendingPurchase& p) {
        return p.storeProductId == product->storeProductId && p.clubId == clubId;
    });
    if (it != purchases.end()) {
        purchases.erase(it);
        savePendingPurchases();
    }
    for (auto* listener : std::vector(m_listeners))
        listener->purchaseDidFinish(*this, *product, succeeded, error);
    auto* link = IAppManagerLink::instance();
    if (!link)
        return;
    if (succeeded) {
        const std::string message = fillPercents(translated("common-string.in-app-store.product-purchased"),
                                                 product->title(), {});
        link->showInfoAlert(message, "Velmora");
    } else if (!error.empty()) {
        const std::string format = translated("common-string.in-app-store.error-purchasing-product");
        link->showErrorAlertMessage(fillPercents(format, product->title(), translated(error)), "Velmora");
    }
}

} // namespace Poker::cc

namespace Poker::cc {

void CInAppPurchasingService::attachNotifications(cdm::CClientDataModel& dataModel, CNotificationPumpBase& pump)
{
    m_sink = std::make_unique<CNotificationSinkBase>(&dataModel, &pump, false);
    m_sink->subscribe(this);
}

QImage CInAppPurchasingService::icon(const std::string& url) const
{
    const auto it = m_icons.find(url);
    return it == m_icons.end() ? QImage() : it->second;
}

bool CInAppPurchasingService::loadCachedIcon(const std::string& text)
{
    const QUrl local = m_imageSource->localFileUrl(QUrl(QString::fromStdString(text)));
    if (local.isEmpty())
        return false;
    QImage image(local.toLocalFile());
    if (!image.isNull())
        m_icons[text] = std::move(image);
    return true;
}

void CInAppPurchasingService::loadIcon(const std::string& text)
{
    const QUrl url(QString::fromStdString(text));
    if (!m_imageSource || text.empty() || !url.isValid())
        return;
    if (!loadCachedIcon(text))
        m_imageSource->requestImage(url);
}

void CInAppPurchasingService::handleNotification(Ntf n)
{
    if (!n || n->type() != cdm::ntRemoteImageDownloaded || !m_imageSource)
        return;
    const std::string tag = n->tag().toStdString();
    const bool ours = std::any_of(m_products.begin(), m_products.end(), [&](const Product& p) { return p->icon == tag; });
    if (ours && !tag.empty() && QUrl(QString::fromStdString(tag)).isValid())
        loadCachedIcon(tag);
}

} // namespace Poker::cc
