#pragma once

#include "base/CStringUtf8.h"
#include "clientcore/app/CConnectionConfig.h"
#include "clientcore/network/INetworkClientEvents.h"
#include "clientcore/services/addresses/CCoreAppServerAddressesManager.h"
#include "clientcore/services/notifications/CNotificationSinkBase.h"
#include "clientcore/services/timers/ITimerEvents.h"
#include "protocol/config/CHttpEndpoint.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace Poker::scl {
class CTimerRecord;
}

namespace Poker::cdm {
class CClientDataModel;
}

namespace Poker::cc {

class CNetworkClient;
class CNotificationPumpBase;
class CSettingsStore;

// Decides which lobby endpoint the data model connects to, and when to leave it: endpoints from
// "Client.ini", the server's front-end list and earlier runs; an HTTP ping before connecting;
// counting drops (10, or 30 s of dropping, give the endpoint up); a stable-connection check; and,
// when direct connections fail, HTTP proxy servers checked by a test request (the proxy half
// lives in CCoreAppConnectionManagerProxies.cpp). GUI thread only; every next step is posted to
// the event loop.
class CCoreAppConnectionManager : public QObject,
                                  public IQueuedNotificationSink,
                                  public INetworkClientEvents,
                                  public scl::ITimerEvents {
public:
    using Texts = std::vector<vex::base::CStringUtf8>;
    using LookupCallback = std::function<void(const Texts&)>;
    static constexpr std::uint64_t kLookupTag = 777;
    static constexpr int kDisconnectLimit = 10;
    static constexpr double kDisconnectSeconds = 30.0;

    CCoreAppConnectionManager(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump, CNetworkClient* networkClient,
                              CConnectionConfig config = {});
    ~CCoreAppConnectionManager() override;

    void initializeConnection();
    CHttpEndpoint currentEndpoint() const;

    // The lobby endpoints of "Client.ini" (content folder), or built from the given addresses;
    // the configured port goes to `port` when given.
    static std::vector<CHttpEndpoint> readLobbyEndpoints(const CConnectionConfig& config, const Texts* addresses = nullptr,
                                                         int* port = nullptr);
    static std::vector<CHttpEndpoint> readProxyEndpoints(const Texts* addresses = nullptr);
    // Strict Base64 of UTF-8 text -> that text; anything that is not Base64 stays as it is.
    static vex::base::CStringUtf8 decodeAddressSetting(const vex::base::CStringUtf8& text);
    // An address list of "Client.ini" as one text (an unquoted INI value with commas reads as a list).
    static vex::base::CStringUtf8 readAddressSetting(const CSettingsStore& ini, const char* key,
                                                     const vex::base::CStringUtf8& defaultValue);
    // "a,b|c" splits at commas only; "a|b" at bars; otherwise one address.
    static Texts splitAddressList(const vex::base::CStringUtf8& text);

    // IQueuedNotificationSink
    void handleNotification(Ntf n) override;
    std::uint32_t handledCategories() override { return 0; }
    // INetworkClientEvents
    void onRequestFinished(CNetworkClient& client, const CNetworkRequest& request, bool succeeded,
                           const vex::base::CStringUtf8& text) override;
    // ITimerEvents
    void onTimer(scl::CTimerRecord* record) override;
    void onTimerReleased(scl::CTimerRecord*) override {}

    // Questions of the web view.
    bool isProxyUsedForConnection() const;
    bool isWebViewProxyActive() const;
    CHttpEndpoint currentProxy() const { return m_proxies.current(); }

    // The quiet form the update loader stage uses.
    bool requestAdditionalServers(bool quiet, LookupCallback callback);

    // Read by the proxy factory and by tests.
    const CConnectionConfig& config() const { return m_config; }
    const CCoreAppServerFrontendAddressesManager& endpoints() const { return m_endpoints; }
    const CCoreAppServerAddressesManager& proxies() const { return m_proxies; }
    bool proxyForConnection() const { return m_proxyForConnection; }
    bool webViewProxy() const { return m_webViewProxy; }
    bool proxyPingPending() const { return m_proxyPingPending; }
    bool endpointPingPending() const { return m_endpointPingPending; }
    int disconnectCount() const { return m_disconnectCount; }
    scl::CTimerRecord* stableTimer() const { return m_stableTimer.get(); }
    // The clock of the 30-second rule (UTC now by default).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // The detected country (ISO code, name) of the IP-address location detector.
    void setDetectedCountry(const std::string& isoCode, const std::string& name)
    {
        m_countryIso = isoCode;
        m_countryName = name;
    }

protected:
    // The data model's lobby connection: where it connects, and forgetting the endpoint.
    virtual void connectToLobby(const CHttpEndpoint& endpoint);
    virtual void resetLobbyEndpoint();

private:
    friend class CCoreAppProxyFactory;

    void pingOrConnect();
    void sendEndpointPing();
    void connectCurrentEndpoint();
    void onLobbyConnected(Ntf n);
    void onLobbyDisconnected(Ntf n);
    void onClientConfigured();
    void useAnotherEndpoint();
    void onAllPingsFailed();
    void onEndpointPingReply(bool succeeded, const vex::base::CStringUtf8& text);
    bool requestAdditionalServers(bool postDisconnected, const vex::base::CStringUtf8& url, LookupCallback callback);
    void onLookupReply(bool succeeded, const vex::base::CStringUtf8& text);
    void addAdditionalEndpoints(const Texts& addresses);
    void onAdditionalServersAfterPings(const Texts& addresses);
    void onAdditionalServersAfterDisconnections(const Texts& addresses);
    vex::base::CStringUtf8 buildUpdatePart() const;

    // Proxy half.
    void initializeProxies();
    void saveProxies();
    void applyProxy(bool willPing);
    void disableProxy(bool reevaluate);
    void sendProxyPing();
    void onProxyPingReply(bool succeeded, const vex::base::CStringUtf8& text, bool takenAsEndpointPing);
    void onAllProxyPingsFailed();
    bool tryProxy();
    bool requestAdditionalProxiesAfterFailure();
    void updateWebViewProxy();
    void addAdditionalProxies(const Texts& addresses);
    void onAdditionalProxiesForWebView(const Texts& addresses);
    void onAdditionalProxiesAfterFailure(const Texts& addresses);
    void onAdditionalProxiesAfterProxyPing(const Texts& addresses);

    void postLobbyDisconnected();
    void postNotification(int type, const char* tag);
    // Runs `step` on the event loop unless the manager is gone by then.
    void defer(void (CCoreAppConnectionManager::*step)());
    void report(int level, const char* text, bool withProxy = false, const char* issue = "Connection issue") const;
    vex::base::CStringUtf8 endpointText() const { return m_endpoints.current().toString(false); }
    vex::base::CStringUtf8 proxyText() const { return m_proxies.current().toString(false); }
    const char* proxyIssue() const { return m_proxyForConnection ? "Connection issue" : "Web View proxy issue"; }

    cdm::CClientDataModel* m_dataModel;
    CConnectionConfig m_config;
    bool m_initialized = false; // initializeConnection ran: the endpoints are this manager's
    CNotificationSinkBase m_sink;
    CNetworkClient* m_networkClient;
    CCoreAppServerFrontendAddressesManager m_endpoints;
    CCoreAppServerAddressesManager m_proxies;
    bool m_proxyForConnection = false;
    bool m_webViewProxy = false;
    bool m_proxyPingPending = false;
    // Every proxy failed its check in this round: the fail-over goes on directly until the next
    // endpoint change after drops or a stable connection (else pings would cycle without pause).
    bool m_proxiesExhausted = false;
    LookupCallback m_lookupCallback;
    bool m_lookupPending = false;
    bool m_endpointPingPending = false;
    QDateTime m_firstDisconnectTime;
    int m_disconnectCount = 0;
    std::unique_ptr<scl::CTimerRecord> m_stableTimer;
    std::function<QDateTime()> m_clock;
    std::string m_countryIso;
    std::string m_countryName;
};

} // namespace Poker::cc
