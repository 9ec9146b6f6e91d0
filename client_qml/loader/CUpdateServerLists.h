#pragma once

#include "clientcore/services/addresses/CCoreAppServerAddressesManager.h"

#include <string>

namespace Poker::models {

// Where the loader's update-service URLs and HTTP proxies come from and what of them is kept
// between runs: "Loader.ini", the connection manager's cached list and, in the per-user store, the
// additional hosts and the endpoints that worked last time (each trusted for seven days).
class CUpdateServerLists {
public:
    struct Settings {
        vex::base::CStringUtf8 loaderIniPath;
        bool earlyAccess = false;
        std::string passPhrase; // of the enciphered lists; empty selects the defaults
        std::string salt;
    };

    static constexpr const char* kCachedEndpointsKey = "InfoData";
    static constexpr const char* kLatestUpdateKey = "InfoData3";
    static constexpr const char* kAdditionalUpdateKey = "InfoData5";
    static constexpr const char* kLatestProxyKey = "InfoData6";
    static constexpr const char* kAdditionalProxyKey = "InfoData7";

    explicit CUpdateServerLists(Settings settings);

    // Rebuilds both lists from scratch; with the additional hosts, the cached ones are read once
    // and removed.
    void loadEndpoints(bool withAdditionalHosts);
    // The remembered update endpoint, else a random one. Then the remembered proxy: true when
    // it was restored (the caller goes through it).
    bool restoreLatest();
    // A fresh random update endpoint (the user's retry).
    void selectAnyUpdateServer();
    // After the update service answered: what to try first next time.
    void saveWorking(bool proxyInUse);
    // The template expansion of the additional update hosts; returns how many were added.
    std::size_t addUpdateHosts(const std::vector<vex::base::CStringUtf8>& hosts);
    // Adds proxies given as texts (trimmed, "https://" in front without a scheme); returns how many.
    std::size_t addProxies(const std::vector<vex::base::CStringUtf8>& texts);

    cc::CCoreAppServerAddressesManager& updateServers() { return m_updateServers; }
    cc::CCoreAppServerAddressesManager& proxyServers() { return m_proxyServers; }
    // What log lines and reports show: the update URL and the proxy's "host:port".
    vex::base::CStringUtf8 updateUrl() const { return m_updateServers.current().url(); }
    vex::base::CStringUtf8 pingUrl() const { return m_updateServers.current().m_pingURI; }
    vex::base::CStringUtf8 proxyText() const { return m_proxyServers.current().toString(false); }

private:
    // Reads an enciphered cached list (fresh stamps only) and removes it with its stamp.
    vex::base::CStringUtf8 takeCachedList(const char* key) const;
    void addTemplateHosts(cc::CCoreAppServerAddressesManager& list, const vex::base::CStringUtf8& cached,
                          const char* logPrefix);

    Settings m_settings;
    vex::base::CStringUtf8 m_pingPath;
    vex::base::CStringUtf8 m_urlTemplate;
    cc::CCoreAppServerAddressesManager m_updateServers;
    cc::CCoreAppServerAddressesManager m_proxyServers;
};

} // namespace Poker::models
