#include "clientcore/store/CInAppStore.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcInAppStore, "CC.InAppStore")

namespace Poker::cc {

CInAppStore& CInAppStore::instance()
{
    static CInAppStore store;
    return store;
}

void CInAppStore::addListener(IInAppStoreEvents* listener)
{
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void CInAppStore::removeListener(IInAppStoreEvents* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

std::shared_ptr<CInAppStoreTransaction> CInAppStore::findTransaction(const std::string& productIdentifier) const
{
    for (const auto& [orderId, transaction] : m_transactions)
        if (transaction->productIdentifier == productIdentifier)
            return transaction;
    return nullptr;
}

void CInAppStore::finalizeTransaction(const std::shared_ptr<CInAppStoreTransaction>& transaction)
{
    if (!transaction)
        return;
    qCInfo(lcInAppStore).noquote() << "CInAppStore::finalizeTransaction: " + QString::fromStdString(transaction->orderId);
    m_transactions.erase(transaction->orderId);
}

void CInAppStore::reportTransaction(const std::shared_ptr<CInAppStoreTransaction>& transaction)
{
    m_transactions[transaction->orderId] = transaction;
    const auto listeners = m_listeners;
    for (auto* listener : listeners)
        listener->InAppPurchaseResponse(*this, transaction);
}

} // namespace Poker::cc
