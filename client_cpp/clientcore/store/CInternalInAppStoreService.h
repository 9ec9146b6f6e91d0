#pragma once

#include "base/CStringUtf8.h"
#include "clientcore/webapi/IWebServicesRequestorEvents.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Poker::cdm {
class CClientDataModel;
}

namespace Poker::cc {

class CWebServicesDataItem;
class CWebServicesRequestor;

// One product of the service's own store, shared by the lists and whoever was handed it.
struct CInternalProduct {
    std::uint64_t id = 0;
    std::string type;
    bool isFastPurchase = false;
    std::string name;
    std::string description;
    std::int64_t price = 0;
    std::int32_t priceMoneyType = 95; // the money code's character ('_')
    std::int32_t paymentMethod = 0;
    std::unordered_map<std::string, std::string> attributes;

    std::string attribute(const std::string& key) const;
    std::int32_t intAttribute(const std::string& key) const; // 0 when absent or not a number
};

// The client of the internal store on the second web-API endpoint set: ordinary and club product
// lists, the cheapest product of a kind, purchases. Results go out as data-model notifications
// 129 and 130. GUI thread only.
class CInternalInAppStoreService : public IWebServicesRequestorEvents {
public:
    using Product = std::shared_ptr<CInternalProduct>;

    CInternalInAppStoreService(cdm::CClientDataModel& dataModel, CWebServicesRequestor& api2);
    ~CInternalInAppStoreService();

    // True when the requestor knows where to send requests (its base URL is set).
    bool isAvailable() const;
    void requestProducts(bool isForClubs);
    // The request id, or 0 when nothing was sent.
    std::int32_t purchaseProduct(const Product& product, std::uint64_t quantity);
    Product productsOfKind(char kind, bool isFastPurchase, bool isForClubs) const;

    const std::vector<Product>& products(bool isForClubs) const { return isForClubs ? m_clubProducts : m_products; }

    void webServiceRequestDidFinish(CWebServicesRequestor& requestor, int requestType, int requestId, bool succeeded,
                                    const CWebServicesDataItem& response) override;

    // Reads one element of an answer's "products"; empty without "attributes".
    static Product readProduct(const CWebServicesDataItem& element);

private:
    struct PendingRequest {
        int type;
        int id;
    };
    void reportList(bool isForClubs, bool succeeded, const vex::base::CStringUtf8& error, std::size_t count);
    void post(int type, const vex::base::CStringUtf8& tag, std::vector<std::pair<const char*, const char*>> params);

    cdm::CClientDataModel& m_dataModel;
    CWebServicesRequestor& m_requestor;
    std::vector<Product> m_products;
    std::vector<Product> m_clubProducts;
    std::vector<PendingRequest> m_pending;
};

} // namespace Poker::cc
