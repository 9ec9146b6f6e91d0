#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Poker::cc {

class CInAppStore;

// A product as the platform store knows it.
struct CInAppStoreProduct {
    std::string identifier;
    std::string price;
    std::string title;
};

// A purchase as the platform store reports it.
struct CInAppStoreTransaction {
    enum Status : std::int32_t { Purchased = 1, Failed = 2 };
    std::string productIdentifier;
    std::string orderId;
    std::string receipt;
    std::int32_t status = Purchased;
    std::string failureReason;
};

class IInAppStoreEvents {
public:
    virtual void InAppProductRegistered(CInAppStore& store, const std::shared_ptr<CInAppStoreProduct>& product) = 0;
    virtual void InAppProductNotExists(CInAppStore& store, const std::string& identifier) = 0;
    virtual void InAppPurchaseResponse(CInAppStore& store, const std::shared_ptr<CInAppStoreTransaction>& transaction) = 0;

protected:
    ~IInAppStoreEvents() = default;
};

// The process-wide platform store. The desktop has no platform store: this one never reports
// products or transactions of its own; a platform that has one feeds transactions in through
// `reportTransaction`.
class CInAppStore {
public:
    static CInAppStore& instance();

    void addListener(IInAppStoreEvents* listener);
    void removeListener(IInAppStoreEvents* listener);
    std::shared_ptr<CInAppStoreTransaction> findTransaction(const std::string& productIdentifier) const;
    void finalizeTransaction(const std::shared_ptr<CInAppStoreTransaction>& transaction);
    // Called when a product request cycle starts; nothing to do here.
    void startOver() {}

    // Keeps the transaction open and tells every listener.
    void reportTransaction(const std::shared_ptr<CInAppStoreTransaction>& transaction);
    std::size_t openTransactions() const { return m_transactions.size(); }

private:
    std::vector<IInAppStoreEvents*> m_listeners;
    std::map<std::string, std::shared_ptr<CInAppStoreTransaction>> m_transactions; // by order id
};

} // namespace Poker::cc
