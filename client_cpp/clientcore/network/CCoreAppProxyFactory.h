#pragma once

#include <QNetworkProxyFactory>
#include <QPointer>

namespace Poker::cc {

class CCoreAppConnectionManager;

// The application proxy factory while a proxy is checked for the web view: only the test request
// goes through the proxy, unless the manager has taken the proxy over for all of the client's
// traffic. Once the manager is gone every query gets the system proxies.
class CCoreAppProxyFactory : public QNetworkProxyFactory {
public:
    explicit CCoreAppProxyFactory(CCoreAppConnectionManager* manager);
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override;

private:
    QPointer<CCoreAppConnectionManager> m_manager;
};

} // namespace Poker::cc
