#pragma once

#include "clientcore/store/CInAppStore.h"
#include "clientcore/services/notifications/IQueuedNotificationSink.h"
#include "clientcore/webapi/IWebServicesRequestorEvents.h"
#include "clientcore/webapi/WebApiRequestType.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Poker::cdm {
class CClientDataModel;
}

namespace Poker::cc {

class CNotificationSinkBase;
class CWebServicesRequestor;
class CNotificationPumpBase;
class IRemoteImageSource;

// A product of the platform app store as the web API offers it.
struct CInAppPurchasingProduct {
    std::uint64_t id = 0;
    std::string storeProductId;
    std::int32_t moneyType = 95;
    std::string name;
    std::string description;
    std::string price;
    std::string icon;
    std::shared_ptr<CInAppStoreProduct> storeProduct;

    std::string displayPrice() const { return storeProduct ? storeProduct->price : price; }
    std::string title() const { return storeProduct ? storeProduct->title : name; }
};

class CInAppPurchasingService;

class IInAppPurchasingServiceEvents {
public:
    virtual void productsRequestDidStart(CInAppPurchasingService&) {}
    virtual void productsRequestDidFinish(CInAppPurchasingService&, bool /*succeeded*/, const std::string& /*error*/) {}
    virtual void purchaseDidStart(CInAppPurchasingService&, const CInAppPurchasingProduct&) {}
    virtual void purchaseDidFinish(CInAppPurchasingService&, const CInAppPurchasingProduct&, bool /*succeeded*/,
                                   const std::string& /*error*/)
    {
    }

protected:
    ~IInAppPurchasingServiceEvents() = default;
};

// Sells products through the platform app store and has every store transaction verified by the
// web API before it is finalised; purchases in progress survive restarts in "PendingPurchases".
// On the desktop the platform store is inert, so no product list is requested and a purchase
// ends at once as failed. GUI thread only; the ordinary and club services share the pending lists.
class CInAppPurchasingService : public IInAppStoreEvents, public IQueuedNotificationSink, public IWebServicesRequestorEvents {
public:
    using Product = std::shared_ptr<CInAppPurchasingProduct>;
    struct PendingStoreRequest {
        std::string productIdentifier;
        std::int32_t type;
        std::int32_t id;
        std::uint64_t clubId;
    };
    struct PendingPurchase {
        std::string storeProductId;
        std::uint64_t clubId;
    };

    CInAppPurchasingService(bool isForClubs, CWebServicesRequestor& webApi, CInAppStore& store = CInAppStore::instance());
    ~CInAppPurchasingService();

    void addListener(IInAppPurchasingServiceEvents* listener);
    void removeListener(IInAppPurchasingServiceEvents* listener);
    void requestProducts();
    void purchaseProduct(std::uint64_t productId, std::uint64_t clubId);

    const std::vector<Product>& products() const { return m_products; }
    bool isReady() const { return m_ready; }
    bool isRequesting() const { return m_requesting; }

    // Product pictures: taken from the image cache, else downloaded and loaded when the download
    // is announced. Without a source products have no icons.
    void setImageSource(IRemoteImageSource* source) { m_imageSource = source; }
    // Hears the data model's notifications through a sink of its own (the download announcements).
    void attachNotifications(cdm::CClientDataModel& dataModel, CNotificationPumpBase& pump);
    // The loaded picture of an icon URL; a null image when none is loaded.
    QImage icon(const std::string& url) const;

    void handleNotification(Ntf n) override;
    std::uint32_t handledCategories() override { return 0; }

    void InAppProductRegistered(CInAppStore& store, const std::shared_ptr<CInAppStoreProduct>& product) override;
    void InAppProductNotExists(CInAppStore& store, const std::string& identifier) override;
    void InAppPurchaseResponse(CInAppStore& store, const std::shared_ptr<CInAppStoreTransaction>& transaction) override;
    void webServiceRequestDidFinish(CWebServicesRequestor& requestor, int requestType, int requestId, bool succeeded,
                                    const CWebServicesDataItem& response) override;

    // The process-wide lists.
    static std::vector<PendingStoreRequest>& pendingRequests();
    static std::vector<PendingPurchase>& pendingPurchases();
    static void savePendingPurchases();
    static void loadPendingPurchases();

private:
    int listType() const { return m_isForClubs ? wrClubStoreProducts : wrStoreProducts; }
    int verifyType() const { return m_isForClubs ? wrVerifyClubStoreTransaction : wrVerifyStoreTransaction; }
    void checkProductsReady();
    void finishProductRequest(bool succeeded, const std::string& error);
    void readProducts(const CWebServicesDataItem& data);
    void sendForVerification(const CInAppStoreTransaction& transaction);
    void finishPurchase(const Product& product, std::uint64_t clubId, bool succeeded, const std::string& error);
    Product byStoreId(const std::string& storeProductId) const;
    void loadIcon(const std::string& url);
    bool loadCachedIcon(const std::string& text);

    bool m_isForClubs;
    CWebServicesRequestor& m_webApi;
    CInAppStore& m_store;
    std::vector<IInAppPurchasingServiceEvents*> m_listeners;
    bool m_requesting = true;
    bool m_ready = false;
    std::vector<Product> m_products;
    std::vector<Product> m_waiting;
    IRemoteImageSource* m_imageSource = nullptr;
    std::unique_ptr<CNotificationSinkBase> m_sink;
    std::unordered_map<std::string, QImage> m_icons;
};

} // namespace Poker::cc
