#include "clientcore/services/addresses/CCoreAppServerAddressesManager.h"

#include "base/CDateTime.h"
#include "base/CStringUtf8Hash.h"
#include "base/EException.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "protocol/config/CLocalConnectionSettings.h"

#include <algorithm>
#include <charconv>
#include <random>

namespace Poker::cc {

using vex::base::CStringUtf8;

namespace {

constexpr double kStampLifetimeSeconds = 604800.0; // seven days

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            if (start < text.size())
                pieces.push_back(text.substr(start)); // an empty tail is not an entry
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

CStringUtf8 toText(std::string_view view) { return view.empty() ? CStringUtf8() : CStringUtf8(view.data(), view.size()); }

std::uint64_t detailHash(const CHttpEndpoint& endpoint) { return vex::base::CStringUtf8Hash::hash(endpoint.toString(true)); }

const char* orNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

} // namespace

CStringUtf8 CCoreAppServerAddressesManager::addressText(const CHttpEndpoint& endpoint) const { return endpoint.url(); }

CHttpEndpoint CCoreAppServerAddressesManager::createEndpoint(const CStringUtf8& url, const CStringUtf8& pingUri) const
{
    return CHttpEndpoint(url, pingUri);
}

void CCoreAppServerAddressesManager::setAddresses(const std::vector<CHttpEndpoint>& endpoints)
{
    m_addresses = endpoints;
    m_additional.clear();
    m_additionalObtained = false;
}

void CCoreAppServerAddressesManager::addAddress(const CHttpEndpoint& endpoint)
{
    if (endpoint.isEmpty() || std::find(m_addresses.begin(), m_addresses.end(), endpoint) != m_addresses.end())
        return;
    m_addresses.push_back(endpoint);
    if (std::find(m_additional.begin(), m_additional.end(), endpoint) == m_additional.end())
        m_additional.push_back(endpoint);
}

void CCoreAppServerAddressesManager::addAddressText(const CStringUtf8& url, const CStringUtf8& pingUri)
{
    addAddress(createEndpoint(url, pingUri));
}

void CCoreAppServerAddressesManager::mergeAddressList(const CStringUtf8& text, bool overwritePing)
{
    for (std::string_view piece : split(text.view(), '|')) {
        const std::size_t lineFeed = piece.find('\n');
        const std::string_view url = piece.substr(0, lineFeed);
        const std::string_view ping = lineFeed == std::string_view::npos ? std::string_view() : piece.substr(lineFeed + 1);
        const CHttpEndpoint endpoint = createEndpoint(toText(url), toText(ping));
        const CStringUtf8 address = addressText(endpoint);
        auto it = std::find_if(m_addresses.begin(), m_addresses.end(),
                               [&](const CHttpEndpoint& e) { return addressText(e) == address; });
        if (it == m_addresses.end())
            m_addresses.push_back(endpoint);
        else if (endpoint.hasPingURI() && (overwritePing || !it->hasPingURI()))
            it->m_pingURI = endpoint.m_pingURI;
    }
}

void CCoreAppServerAddressesManager::removeAdditionalAddresses()
{
    for (const CHttpEndpoint& extra : m_additional) {
        auto it = std::find(m_addresses.begin(), m_addresses.end(), extra);
        if (it != m_addresses.end())
            m_addresses.erase(it);
    }
    m_additional.clear();
}

void CCoreAppServerAddressesManager::setCurrentWorking(bool working)
{
    if (m_current.m_isAvailable == working)
        return;
    m_current.m_isAvailable = working;
    auto it = std::find(m_addresses.begin(), m_addresses.end(), m_current);
    if (it != m_addresses.end())
        it->m_isAvailable = working;
}

void CCoreAppServerAddressesManager::setWorking(const CHttpEndpoint& endpoint, bool working)
{
    for (auto* list : {&m_addresses, &m_additional}) {
        auto it = std::find(list->begin(), list->end(), endpoint);
        if (it != list->end())
            it->m_isAvailable = working;
    }
}

void CCoreAppServerAddressesManager::setAllWorking(bool working)
{
    m_current.m_isAvailable = working;
    for (CHttpEndpoint& endpoint : m_addresses)
        endpoint.m_isAvailable = working;
}

std::optional<CHttpEndpoint> CCoreAppServerAddressesManager::pickNextAddress(bool fallback) const
{
    std::vector<const CHttpEndpoint*> candidates;
    for (const CHttpEndpoint& endpoint : m_addresses)
        if (endpoint.m_isAvailable && !(endpoint == m_current))
            candidates.push_back(&endpoint);
    if (!candidates.empty()) {
        thread_local std::mt19937 engine{std::random_device{}()};
        std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
        return *candidates[pick(engine)];
    }
    if (fallback && !m_current.isEmpty() && !m_addresses.empty())
        return m_addresses.front();
    return std::nullopt;
}

bool CCoreAppServerAddressesManager::selectNextAddress(bool fallback)
{
    if (std::optional<CHttpEndpoint> next = pickNextAddress(fallback)) {
        m_current = *next;
        return true;
    }
    if (fallback && !m_current.isEmpty() && m_addresses.empty())
        m_addresses.push_back(m_current);
    return false;
}

void CCoreAppServerAddressesManager::setCurrentAddress(const CHttpEndpoint& endpoint)
{
    auto it = std::find(m_addresses.begin(), m_addresses.end(), endpoint);
    if (it == m_addresses.end()) {
        m_addresses.push_back(endpoint);
        it = std::prev(m_addresses.end());
    }
    it->m_isAvailable = true;
    m_current = endpoint;
    m_current.m_isAvailable = true;
}

void CCoreAppServerAddressesManager::saveCurrentAddress(const char* key) const
{
    if (m_addresses.size() <= 1)
        return;
    CSettingsStore store;
    store.setString(key, CStringUtf8::fromUInt64(detailHash(m_current)));
    writeStamp(key, store);
}

bool CCoreAppServerAddressesManager::restoreCurrentAddress(const char* key)
{
    CSettingsStore store;
    bool restored = false;
    if (m_addresses.size() > 1 && isStampFresh(key, store)) {
        const CStringUtf8 saved = store.getString(key);
        const std::vector<std::string_view> pieces = split(saved.view(), ',');
        std::string_view number = pieces.size() >= 2 ? pieces[1] : (pieces.empty() ? std::string_view() : pieces[0]);
        std::uint64_t hash = 0;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), hash);
        if (!number.empty() && error == std::errc() && end == number.data() + number.size()) {
            auto it = std::find_if(m_addresses.begin(), m_addresses.end(),
                                   [hash](const CHttpEndpoint& e) { return detailHash(e) == hash; });
            if (it != m_addresses.end()) {
                m_current = *it;
                restored = true;
            }
        }
    }
    // A saved current endpoint is used at most once.
    store.remove(key);
    store.remove(stampKey(key).c_str());
    return restored;
}

void CCoreAppServerAddressesManager::saveAdditionalAddresses(const char* key) const
{
    CSettingsStore store;
    if (m_additional.empty()) {
        store.remove(key);
        store.remove(stampKey(key).c_str());
        return;
    }
    CStringUtf8 text;
    for (const CHttpEndpoint& endpoint : m_additional) {
        text.append(endpoint.m_host);
        if (endpoint.m_port != m_defaultPort)
            text.append(':').append(endpoint.m_port);
        text.append('|');
    }
    store.setEncryptedString(key, text, orNull(m_encryptionPassPhrase), orNull(m_encryptionSalt));
    writeStamp(key, store);
}

bool CCoreAppServerAddressesManager::isStampFresh(const char* key, const CSettingsStore& store)
{
    return isStampFresh(store.getString(stampKey(key).c_str()), vex::base::CDateTime::nowSeconds());
}

bool CCoreAppServerAddressesManager::isStampFresh(const CStringUtf8& stamp, double nowSeconds)
{
    if (stamp.empty())
        return false;
    std::int64_t written = -1;
    try {
        written = vex::base::CDateTime::toTime(stamp);
    } catch (const vex::base::EException&) {
        return false; // an unparsable stamp is not fresh
    }
    if (written < 0)
        return false;
    return nowSeconds - static_cast<double>(written) < kStampLifetimeSeconds;
}

void CCoreAppServerAddressesManager::writeStamp(const char* key, CSettingsStore& store)
{
    store.setString(stampKey(key).c_str(), vex::base::CDateTime::now().text());
}

std::string CCoreAppServerAddressesManager::stampKey(const char* key)
{
    const std::string base(key ? key : "");
    return base.empty() ? std::string() : base + "Stamp";
}

void CCoreAppServerAddressesManager::setEndpointsEncryption(const std::string& passPhrase, const std::string& salt)
{
    m_encryptionPassPhrase = passPhrase;
    m_encryptionSalt = salt;
}

CStringUtf8 CCoreAppServerFrontendAddressesManager::addressText(const CHttpEndpoint& endpoint) const
{
    return endpoint.webSocketUrl();
}

CHttpEndpoint CCoreAppServerFrontendAddressesManager::createEndpoint(const CStringUtf8& url,
                                                                     const CStringUtf8& pingUri) const
{
    CHttpEndpoint endpoint(url, pingUri);
    if (endpoint.m_port != 0)
        return endpoint;
    if (!m_addresses.empty()) {
        endpoint.m_port = m_addresses.front().m_port;
    } else if (!m_clientIniPath.empty()) {
        CSettingsStore clientIni(m_clientIniPath);
        endpoint.m_port = clientIni.getInt("Connection/LobbyClientPort", 443);
    } else {
        endpoint.m_port = 443;
    }
    if (endpoint.m_port == 0)
        endpoint.m_port = CLocalConnectionSettings::instance().enableSimpleSocket ? 80 : 443;
    return endpoint;
}

} // namespace Poker::cc
