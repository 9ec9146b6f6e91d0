#include "loader/CUpdateServerLists.h"

#include "clientcore/services/settings/CSettingsStore.h"
#include "loader/LoaderEndpoints.h"
#include "loader/LoaderLog.h"

namespace Poker::models {

using cc::CCoreAppServerAddressesManager;
using cc::CSettingsStore;
using vex::base::CStringUtf8;

namespace {

const char* orNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

// Log lines show a cached list on one line.
CStringUtf8 oneLine(const CStringUtf8& text)
{
    std::string line(text.view());
    std::replace(line.begin(), line.end(), '\n', ';');
    return CStringUtf8(line.c_str());
}

std::vector<CStringUtf8> splitHosts(const CStringUtf8& text)
{
    std::vector<CStringUtf8> hosts;
    std::string_view rest = text.view();
    while (!rest.empty()) {
        const std::size_t bar = rest.find('|');
        const std::string_view host = rest.substr(0, bar);
        if (!host.empty())
            hosts.emplace_back(host.data(), host.size());
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    return hosts;
}

} // namespace

CUpdateServerLists::CUpdateServerLists(Settings settings) : m_settings(std::move(settings))
{
    for (CCoreAppServerAddressesManager* list : {&m_updateServers, &m_proxyServers})
        list->setEndpointsEncryption(m_settings.passPhrase, m_settings.salt);
}

CStringUtf8 CUpdateServerLists::takeCachedList(const char* key) const
{
    CSettingsStore store;
    CStringUtf8 text;
    if (CCoreAppServerAddressesManager::isStampFresh(key, store))
        text = store.getEncryptedString(key, orNull(m_settings.passPhrase), orNull(m_settings.salt));
    store.remove(key);
    store.remove(CCoreAppServerAddressesManager::stampKey(key).c_str());
    return text;
}

void CUpdateServerLists::addTemplateHosts(CCoreAppServerAddressesManager& list, const CStringUtf8& cached,
                                          const char* logPrefix)
{
    if (m_urlTemplate.empty() || cached.empty())
        return;
    for (const CStringUtf8& host : splitHosts(cached))
        list.addAddress(updateEndpoint(expandUrlTemplate(m_urlTemplate, host), m_pingPath));
    loaderLog(CStringUtf8(logPrefix) + oneLine(cached));
}

void CUpdateServerLists::loadEndpoints(bool withAdditionalHosts)
{
    const LoaderEndpoints endpoints = readLoaderEndpoints(m_settings.loaderIniPath, m_settings.earlyAccess);
    m_pingPath = endpoints.pingPath;
    m_urlTemplate = endpoints.urlTemplate;
    m_updateServers.setAddresses(endpoints.update);
    if (!m_settings.earlyAccess) {
        CSettingsStore store;
        const CStringUtf8 cached =
            store.getEncryptedString(kCachedEndpointsKey, orNull(m_settings.passPhrase), orNull(m_settings.salt));
        if (!cached.empty() && CCoreAppServerAddressesManager::isStampFresh(kCachedEndpointsKey, store)) {
            const std::size_t tab = cached.view().find('\t');
            const CStringUtf8 list =
                tab == std::string_view::npos ? cached : CStringUtf8(cached.data(), tab);
            m_updateServers.mergeAddressList(list, false);
            loaderLog(CStringUtf8("Endpoints loaded: ") + oneLine(list));
        }
    }
    if (withAdditionalHosts)
        addTemplateHosts(m_updateServers, takeCachedList(kAdditionalUpdateKey), "Additional hosts loaded: ");
    m_proxyServers.setAddresses(endpoints.proxies);
    if (withAdditionalHosts)
        addTemplateHosts(m_proxyServers, takeCachedList(kAdditionalProxyKey), "Additional proxy hosts loaded: ");
}

bool CUpdateServerLists::restoreLatest()
{
    if (m_updateServers.restoreCurrentAddress(kLatestUpdateKey)) {
        loaderLog(CStringUtf8("Start with latest update URL: ") + updateUrl());
    } else {
        m_updateServers.selectNextAddress(true);
        loaderLog(CStringUtf8("Start with update URL: ") + updateUrl());
    }
    const bool proxyRestored = m_proxyServers.restoreCurrentAddress(kLatestProxyKey);
    if (proxyRestored)
        loaderLog(CStringUtf8("Restored latest actual proxy address: ") + proxyText());
    return proxyRestored;
}

void CUpdateServerLists::selectAnyUpdateServer() { m_updateServers.selectNextAddress(true); }

void CUpdateServerLists::saveWorking(bool proxyInUse)
{
    m_updateServers.saveAdditionalAddresses(kAdditionalUpdateKey);
    m_updateServers.saveCurrentAddress(kLatestUpdateKey);
    if (!proxyInUse)
        return;
    m_proxyServers.saveAdditionalAddresses(kAdditionalProxyKey);
    m_proxyServers.saveCurrentAddress(kLatestProxyKey);
}

std::size_t CUpdateServerLists::addUpdateHosts(const std::vector<CStringUtf8>& hosts)
{
    // Fresh lists from "Loader.ini": the hosts replace what an earlier answer added.
    loadEndpoints(false);
    m_updateServers.setAllWorking(false);
    m_updateServers.m_additionalObtained = true;
    if (!hosts.empty() && !m_urlTemplate.empty())
        for (const CStringUtf8& host : hosts)
            m_updateServers.addAddress(updateEndpoint(expandUrlTemplate(m_urlTemplate, host), m_pingPath));
    return m_updateServers.additional().size();
}

std::size_t CUpdateServerLists::addProxies(const std::vector<CStringUtf8>& texts)
{
    m_proxyServers.m_additionalObtained = true;
    const std::size_t before = m_proxyServers.additional().size();
    for (const CStringUtf8& text : texts)
        if (const CStringUtf8 item = trimmedBlanks(text); !item.empty())
            m_proxyServers.addAddress(proxyEndpoint(item));
    return m_proxyServers.additional().size() - before;
}

} // namespace Poker::models
