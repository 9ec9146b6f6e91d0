#pragma once

#include "clientcore/network/store/CInAppStore.h"
#include "clientcore/network/store/WebServicesStandIn.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Poker::cc {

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
class CInAppPurchasingService : public IInAppStoreEvents, public IWebServicesRequestorEvents {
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

    void InAppProductRegistered(CInAppStore& store, const std::shared_ptr<CInAppStoreProduct>& product) override;
    void InAppProductNotExists(CInAppStore& store, const std::string& identifier) override;
    void InAppPurchaseResponse(CInAppStore& store, const std::shared_ptr<CInAppStoreTransaction>& transaction) override;
    void webServiceRequestDidFinish(CWebServicesRequestor& requestor, int requestType, int requestId, bool succeeded,
                                    const CJsonNode& response) override;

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
    void readProducts(const CJsonNode& data);
    void sendForVerification(const CInAppStoreTransaction& transaction);
    void finishPurchase(const Product& product, std::uint64_t clubId, bool succeeded, const std::string& error);
    Product byStoreId(const std::string& storeProductId) const;

    bool m_isForClubs;
    CWebServicesRequestor& m_webApi;
    CInAppStore& m_store;
    std::vector<IInAppPurchasingServiceEvents*> m_listeners;
    bool m_requesting = true;
    bool m_ready = false;
    std::vector<Product> m_products;
    std::vector<Product> m_waiting;
};

} // namespace Poker::cc
