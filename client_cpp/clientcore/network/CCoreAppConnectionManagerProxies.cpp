// The proxy half of the connection manager: the proxy list, applying and leaving a proxy, the
// proxy check, the choice of proxy after failures and the web view's proxy.

#include "clientcore/network/CCoreAppConnectionManager.h"

#include "cdm/notifications/NotificationType.h"
#include "clientcore/app/CCoreSimpleAppManager.h"
#include "clientcore/network/CCoreAppProxyFactory.h"
#include "clientcore/network/CNetworkClient.h"
#include "clientcore/network/CNetworkRequest.h"
#include "clientcore/services/settings/CSettingsStore.h"

#include <QLoggingCategory>
#include <QNetworkProxy>
#include <QPointer>
#include <QTimer>

Q_DECLARE_LOGGING_CATEGORY(lcConnection)

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

constexpr const char* kInfoData6 = "InfoData6";
constexpr const char* kInfoData7 = "InfoData7";
constexpr const char* kInfoData8 = "InfoData8";

QString qt(const CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), std::size_t(bytes.size()));
}

QNetworkProxy toNetworkProxy(const CHttpEndpoint& proxy)
{
    return QNetworkProxy(QNetworkProxy::HttpProxy, qt(proxy.m_host), quint16(proxy.proxyPort()));
}

} // namespace

std::vector<CHttpEndpoint> CCoreAppConnectionManager::readProxyEndpoints(const Texts* addresses)
{
    Texts list;
    if (addresses) {
        list = *addresses;
    } else {
        CSettingsStore ini(CCoreSimpleAppManager::contentFolderPath() + "Client.ini");
        const CStringUtf8 value = decodeAddressSetting(readAddressSetting(ini, "Connection/ProxyAddress", {}));
        if (!value.empty())
            list = splitAddressList(value);
    }
    std::vector<CHttpEndpoint> proxies;
    std::vector<CStringUtf8> hostTexts;
    for (const CStringUtf8& address : list) {
        QString text = qt(address).trimmed();
        if (text.isEmpty())
            continue;
        if (!text.contains(QLatin1String("://")))
            text.prepend(QLatin1String("https://"));
        CHttpEndpoint proxy(utf8(text), CStringUtf8());
        if (proxy.isEmpty() || std::find(hostTexts.begin(), hostTexts.end(), proxy.m_host) != hostTexts.end())
            continue;
        hostTexts.push_back(proxy.m_host);
        proxies.push_back(proxy);
    }
    return proxies;
}

void CCoreAppConnectionManager::initializeProxies()
{
    m_proxies.setAddresses(readProxyEndpoints());
    CSettingsStore store;
    const CStringUtf8 saved = store.getEncryptedString(kInfoData7, m_config.endpointsEncryptionHash.empty() ? nullptr : m_config.endpointsEncryptionHash.c_str(),
                                                       m_config.endpointsEncryptionSalt.empty() ? nullptr : m_config.endpointsEncryptionSalt.c_str());
    if (!saved.empty() && CCoreAppServerAddressesManager::isStampFresh(kInfoData7, store)) {
        Texts hosts;
        for (const QString& piece : qt(saved).split('|'))
            hosts.push_back(utf8(piece));
        addAdditionalProxies(hosts);
        m_proxies.m_additionalObtained = false;
        qCInfo(lcConnection).noquote() << "Additional proxy hosts loaded:" << qt(saved).replace('\n', ';');
    }
    store.remove(kInfoData7);
    store.remove(CCoreAppServerAddressesManager::stampKey(kInfoData7).c_str());
    m_webViewProxy = false;
    if (m_proxies.restoreCurrentAddress(kInfoData6)) {
        m_proxyForConnection = true;
        qCInfo(lcConnection).noquote() << "Restored latest actual proxy address:" << qt(proxyText());
    } else {
        m_proxyForConnection = false;
        disableProxy(true);
    }
}

void CCoreAppConnectionManager::saveProxies()
{
    m_proxies.saveAdditionalAddresses(kInfoData7);
    m_proxies.saveCurrentAddress(kInfoData6);
}

void CCoreAppConnectionManager::applyProxy(bool willPing)
{
    if (m_proxyForConnection)
        QNetworkProxy::setApplicationProxy(toNetworkProxy(m_proxies.current()));
    else if (m_webViewProxy && willPing)
        QNetworkProxyFactory::setApplicationProxyFactory(new CCoreAppProxyFactory(this));
    qCInfo(lcConnection).noquote() << "Apply proxy server:" << qt(proxyText()) << ", will ping:" << int(willPing)
                                   << QStringLiteral(", is common:%1").arg(int(m_proxyForConnection));
    m_proxyPingPending = willPing;
    if (willPing)
        defer(&CCoreAppConnectionManager::sendProxyPing);
}

void CCoreAppConnectionManager::disableProxy(bool reevaluate)
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    qCInfo(lcConnection) << "Disable proxy server";
    if (!reevaluate)
        return;
    if (!m_proxyForConnection) {
        updateWebViewProxy();
        return;
    }
    QPointer<CCoreAppConnectionManager> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && !self->m_proxyForConnection)
            self->updateWebViewProxy();
    });
}

void CCoreAppConnectionManager::sendProxyPing()
{
    qCInfo(lcConnection).noquote() << "Send ping request to proxy server:" << qt(proxyText());
    m_networkClient->executeRequest(
        std::make_unique<CNetworkRequest>(CNetworkRequest::Get, CStringUtf8(m_config.proxyTestUrl.c_str())), this,
        false, false, true, true);
}

void CCoreAppConnectionManager::onProxyPingReply(bool succeeded, const CStringUtf8& text, bool takenAsEndpointPing)
{
    qCInfo(lcConnection).noquote() << "Ping request completed for proxy server:" << qt(proxyText())
                                   << ", response:" << qt(text).left(128);
    // The phrase is compared as it is: a page that only has it in other letter case is not the page.
    if (succeeded && qt(text).contains(QLatin1String("Example Domain"))) {
        m_proxyPingPending = false;
        if (m_proxyForConnection) {
            if (takenAsEndpointPing)
                qCInfo(lcConnection).noquote() << "Ignore proxy ping result because of the frontend is pinging:"
                                               << qt(endpointText());
            else
                pingOrConnect();
        } else if (m_webViewProxy) {
            qCInfo(lcConnection).noquote() << "Start Web View proxy usage:" << qt(proxyText());
            m_proxies.saveAdditionalAddresses(kInfoData7);
            m_proxies.saveCurrentAddress(kInfoData8);
            disableProxy(false);
            postNotification(cdm::ntProxySettingsChanged, "");
        }
        return;
    }
    m_proxies.setCurrentWorking(false);
    report(2, "Proxy ping request failed", true, proxyIssue());
    if (m_proxies.selectNextAddress(false)) {
        qCInfo(lcConnection).noquote() << "Proxy ping request failed, switch to another endpoint:" << qt(proxyText());
        applyProxy(true);
        report(1, "Switch to another proxy and ping", true, proxyIssue());
        return;
    }
    if (m_proxies.m_additionalObtained) {
        onAllProxyPingsFailed();
        return;
    }
    if (!m_webViewProxy)
        disableProxy(true);
    if (requestAdditionalServers(true, CStringUtf8(m_config.additionalServersLookupUrl.c_str()),
                                 [this](const Texts& found) { onAdditionalProxiesAfterProxyPing(found); })) {
        qCInfo(lcConnection) << "Proxy ping request failed, try to get additional proxy servers";
        report(1, "Get additional proxy servers", false, proxyIssue());
        return;
    }
    report(1, "Cannot request additional proxy servers", false, proxyIssue());
    onAllProxyPingsFailed();
}

void CCoreAppConnectionManager::onAllProxyPingsFailed()
{
    m_proxyPingPending = false;
    if (m_proxyForConnection) {
        m_proxyForConnection = false;
        m_proxiesExhausted = true;
        disableProxy(true);
        qCInfo(lcConnection).noquote()
            << "All proxy ping requests failed, disable proxy usage. Start connection to default server:"
            << qt(endpointText());
        report(2, "All proxy ping requests failed, disable proxy usage. Start connection to default server");
        pingOrConnect();
    } else if (m_webViewProxy) {
        m_webViewProxy = false;
        disableProxy(false);
        qCInfo(lcConnection) << "All proxy ping requests failed, disable Web View proxy usage";
        report(2, "All proxy ping requests failed, disable proxy usage", false, "Web View proxy issue");
        postNotification(cdm::ntProxySettingsChanged, "");
    }
}

// Asks the lookup service for more proxy servers once per run; true when the request went out.
bool CCoreAppConnectionManager::requestAdditionalProxiesAfterFailure()
{
    if (m_proxies.m_additionalObtained)
        return false;
    const CStringUtf8 lookupUrl(m_config.additionalServersLookupUrl.c_str());
    if (requestAdditionalServers(true, lookupUrl, [this](const Texts& found) { onAdditionalProxiesAfterFailure(found); })) {
        qCInfo(lcConnection) << "Disconnections limit reached, try to get additional proxy servers";
        report(1, "Disconnections limit reached, get additional proxy servers");
        return true;
    }
    report(1, "Disconnections limit reached, cannot request additional proxy servers");
    return false;
}

bool CCoreAppConnectionManager::tryProxy()
{
    if (!m_proxyForConnection) {
        if (m_proxies.addresses().empty() && m_proxies.m_additionalObtained)
            return false;
        if (m_proxiesExhausted) {
            qCInfo(lcConnection) << "Every proxy server failed its check, continue without proxy";
            return false;
        }
        bool ready = false;
        if (!m_proxies.addresses().empty()) {
            if (m_webViewProxy) {
                ready = true;
            } else {
                m_proxies.setAllWorking(true);
                ready = m_proxies.selectNextAddress(true);
            }
        }
        if (ready) {
            m_proxyForConnection = true;
            if (m_webViewProxy) {
                qCInfo(lcConnection).noquote() << "Apply proxy server already used for Web View:" << qt(proxyText());
                m_webViewProxy = false;
                if (!m_proxyPingPending)
                    applyProxy(false);
                report(1, "Connection failed, apply proxy server already used for Web View", true);
            } else {
                qCInfo(lcConnection).noquote() << "Start pinging of proxy server:" << qt(proxyText());
                applyProxy(true);
                report(1, "Connection failed, start pinging of proxy server", true);
            }
            return true;
        }
        if (requestAdditionalProxiesAfterFailure()) {
            m_webViewProxy = false;
            m_proxyForConnection = true;
            return true;
        }
        return false;
    }

    m_proxies.setCurrentWorking(false);
    if (m_proxies.selectNextAddress(false)) {
        qCInfo(lcConnection).noquote() << "Start pinging of proxy server:" << qt(proxyText());
        applyProxy(true);
        report(1, "Connection failed, start pinging of another proxy server", true);
        return true;
    }
    if (requestAdditionalProxiesAfterFailure())
        return true;
    m_proxyForConnection = false;
    qCInfo(lcConnection) << "Disconnections limit reached, disable proxy servers";
    disableProxy(true);
    report(2, "Disconnections limit reached, disable proxy servers");
    return false;
}

void CCoreAppConnectionManager::updateWebViewProxy()
{
    if (m_proxyForConnection || (m_countryIso.empty() && m_countryName.empty()))
        return;
    const CConnectionConfig::Country* match = nullptr;
    for (const auto& country : m_config.useWebViewProxyForCountries) {
        if ((!m_countryIso.empty() && m_countryIso == country.isoCode) ||
            (!m_countryName.empty() && m_countryName == country.name)) {
            match = &country;
            break;
        }
    }
    auto clearWebViewProxy = [this] {
        if (!m_webViewProxy)
            return;
        m_webViewProxy = false;
        postNotification(cdm::ntProxySettingsChanged, "");
    };
    if (!match) {
        clearWebViewProxy();
        return;
    }
    if (!m_proxies.addresses().empty()) {
        m_proxies.setAllWorking(true);
        bool chosen = m_proxies.restoreCurrentAddress(kInfoData8);
        if (chosen) {
            qCInfo(lcConnection).noquote() << "Restored latest actual Web View proxy address:" << qt(proxyText());
        } else if ((chosen = m_proxies.selectNextAddress(true))) {
            qCInfo(lcConnection).noquote() << "Web View proxy actual address set:" << qt(proxyText());
        }
        if (chosen) {
            m_webViewProxy = true;
            qCInfo(lcConnection).noquote() << "Start pinging of proxy server:" << qt(proxyText());
            applyProxy(true);
            report(1, "Proxy servers exist, start pinging", true, "Web View proxy issue");
            return;
        }
    }
    if (!m_proxies.m_additionalObtained) {
        if (requestAdditionalServers(true, CStringUtf8(m_config.additionalServersLookupUrl.c_str()),
                                     [this](const Texts& found) { onAdditionalProxiesForWebView(found); })) {
            m_webViewProxy = true;
            qCInfo(lcConnection) << "Web View proxy enabled, try to get additional proxy servers";
        } else {
            report(1, "Cannot request additional proxy servers, don't use Web View proxy", false,
                   "Web View proxy issue");
        }
        return;
    }
    clearWebViewProxy();
}

void CCoreAppConnectionManager::addAdditionalProxies(const Texts& addresses)
{
    m_proxies.m_additionalObtained = true;
    m_proxies.removeAdditionalAddresses();
    if (addresses.empty())
        return;
    for (const CHttpEndpoint& proxy : readProxyEndpoints(&addresses))
        m_proxies.addAddress(proxy);
}

void CCoreAppConnectionManager::onAdditionalProxiesForWebView(const Texts& addresses)
{
    if (!m_webViewProxy)
        return;
    addAdditionalProxies(addresses);
    qCInfo(lcConnection) << "Additional proxy servers gotten, cnt:" << m_proxies.additional().size();
    if (!m_proxies.additional().empty() && m_proxies.selectNextAddress(false)) {
        qCInfo(lcConnection).noquote() << "Start pinging of additional proxy servers, curr:" << qt(proxyText());
        applyProxy(true);
        report(0, "Additional proxy servers gotten, start pinging", true, "Web View proxy issue");
        return;
    }
    m_webViewProxy = false;
    qCInfo(lcConnection) << "No additional proxy servers, don't use Web View proxy";
    report(2, "No additional proxy servers, don't use Web View proxy", false, "Web View proxy issue");
}

void CCoreAppConnectionManager::onAdditionalProxiesAfterFailure(const Texts& addresses)
{
    addAdditionalProxies(addresses);
    qCInfo(lcConnection) << "Additional proxy servers gotten, cnt:" << m_proxies.additional().size();
    if (!m_proxies.additional().empty() && m_proxies.selectNextAddress(false)) {
        qCInfo(lcConnection).noquote() << "Start pinging of additional proxy servers, curr:" << qt(proxyText());
        applyProxy(true);
        report(1, "Additional proxy servers gotten, start pinging", true);
        return;
    }
    m_proxyForConnection = false;
    disableProxy(true);
    m_endpoints.selectNextAddress(true);
    qCInfo(lcConnection).noquote() << "No additional proxy servers, re-initialize connection with server:"
                                   << qt(endpointText());
    report(2, "No additional proxy servers, re-initialize connection");
    pingOrConnect();
}

void CCoreAppConnectionManager::onAdditionalProxiesAfterProxyPing(const Texts& addresses)
{
    if (!m_proxyPingPending)
        return;
    addAdditionalProxies(addresses);
    qCInfo(lcConnection) << "Additional proxy servers gotten, cnt:" << m_proxies.additional().size();
    if (!m_proxies.additional().empty() && m_proxies.selectNextAddress(false)) {
        qCInfo(lcConnection).noquote() << "Start pinging of additional proxy servers, curr:" << qt(proxyText());
        applyProxy(true);
        report(1, "Additional proxy servers gotten, start pinging of additional proxy servers", true, proxyIssue());
        return;
    }
    onAllProxyPingsFailed();
}

bool CCoreAppConnectionManager::isProxyUsedForConnection() const
{
    return m_proxyForConnection && !m_proxyPingPending && !m_proxies.additional().empty() &&
           m_proxies.current().m_isAvailable && !m_proxies.current().m_host.empty();
}

bool CCoreAppConnectionManager::isWebViewProxyActive() const
{
    return m_webViewProxy && !m_proxyPingPending && !m_proxies.additional().empty() &&
           m_proxies.current().m_isAvailable && !m_proxies.current().m_host.empty();
}

CCoreAppProxyFactory::CCoreAppProxyFactory(CCoreAppConnectionManager* manager) : m_manager(manager) {}

QList<QNetworkProxy> CCoreAppProxyFactory::queryProxy(const QNetworkProxyQuery& query)
{
    CCoreAppConnectionManager* manager = m_manager.data();
    if (!manager)
        return systemProxyForQuery(query);
    if (manager->m_webViewProxy && manager->m_proxyPingPending &&
        query.url() == QUrl(QString::fromStdString(manager->m_config.proxyTestUrl)))
        return {toNetworkProxy(manager->m_proxies.current())};
    if (manager->m_proxyForConnection)
        return {toNetworkProxy(manager->m_proxies.current())};
    return systemProxyForQuery(query);
}

} // namespace Poker::cc
