#include "loader/LoaderEndpoints.h"

#include "clientcore/network/CCoreAppConnectionManager.h"
#include "clientcore/services/settings/CSettingsStore.h"

#include <algorithm>

namespace Poker::models {

using cc::CCoreAppConnectionManager;
using cc::CSettingsStore;
using vex::base::CStringUtf8;

namespace {

struct KeyNames {
    const char* urls;
    const char* urlTemplate;
    const char* urlDefault;
};
constexpr KeyNames kRegularKeys{"Update-Win32/URL", "Update-Win32/URLTemplate", "http://"};
constexpr KeyNames kEarlyAccessKeys{"Update-Win32/EAURL", "Update-Win32/EAURLTemplate", ""};
constexpr const char* kPingPathKey = "Update-Win32/PingURI";
constexpr const char* kProxyKey = "Update-Win32/ProxyAddress";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\r'; }

} // namespace

CStringUtf8 trimmedBlanks(const CStringUtf8& text)
{
    std::string_view view = text.view();
    while (!view.empty() && isBlank(view.front()))
        view.remove_prefix(1);
    while (!view.empty() && isBlank(view.back()))
        view.remove_suffix(1);
    return view.empty() ? CStringUtf8() : CStringUtf8(view.data(), view.size());
}

namespace {

// Appends the endpoint unless it has no host or its host is listed already (the first one stays).
void appendUnique(std::vector<CHttpEndpoint>& list, const CHttpEndpoint& endpoint)
{
    if (endpoint.m_host.empty())
        return;
    const auto sameHost = [&](const CHttpEndpoint& e) { return e.m_host == endpoint.m_host; };
    if (std::none_of(list.begin(), list.end(), sameHost))
        list.push_back(endpoint);
}

std::vector<CStringUtf8> items(const CSettingsStore& ini, const char* key, const CStringUtf8& defaultValue)
{
    const CStringUtf8 value = CCoreAppConnectionManager::decodeAddressSetting(
        CCoreAppConnectionManager::readAddressSetting(ini, key, defaultValue));
    std::vector<CStringUtf8> result;
    if (!value.empty())
        for (const CStringUtf8& part : CCoreAppConnectionManager::splitAddressList(value))
            if (CStringUtf8 item = trimmedBlanks(part); !item.empty())
                result.push_back(item);
    return result;
}

} // namespace

CStringUtf8 expandUrlTemplate(const CStringUtf8& urlTemplate, const CStringUtf8& host)
{
    const std::string_view text = urlTemplate.view();
    CStringUtf8 result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result.append(text[i]);
            continue;
        }
        if (++i == text.size())
            break;
        if (text[i] == '1')
            result.append(host);
        else
            result.append(text[i]);
    }
    return result;
}

CHttpEndpoint updateEndpoint(const CStringUtf8& url, const CStringUtf8& pingPath)
{
    return CHttpEndpoint(url, pingPath.empty() ? CStringUtf8() : makeOptionUrl(url, pingPath));
}

CHttpEndpoint proxyEndpoint(const CStringUtf8& text)
{
    const bool hasScheme = text.view().find("://") != std::string_view::npos;
    return CHttpEndpoint(hasScheme ? text : CStringUtf8("https://").append(text), {});
}

LoaderEndpoints readLoaderEndpoints(const CStringUtf8& iniPath, bool earlyAccess)
{
    const KeyNames& keys = earlyAccess ? kEarlyAccessKeys : kRegularKeys;
    CSettingsStore ini(iniPath);
    LoaderEndpoints result;
    result.pingPath = ini.getString(kPingPathKey);
    result.urlTemplate = ini.getString(keys.urlTemplate);

    std::vector<CStringUtf8> urls = items(ini, keys.urls, keys.urlDefault);
    if (urls.empty() && *keys.urlDefault)
        urls.push_back(keys.urlDefault);
    for (const CStringUtf8& url : urls)
        appendUnique(result.update, updateEndpoint(url, result.pingPath));
    for (const CStringUtf8& proxy : items(ini, kProxyKey, {}))
        appendUnique(result.proxies, proxyEndpoint(proxy));
    return result;
}

} // namespace Poker::models
