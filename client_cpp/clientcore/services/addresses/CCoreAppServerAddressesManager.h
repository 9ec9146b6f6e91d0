#pragma once

#include "base/CStringUtf8.h"
#include "protocol/config/CHttpEndpoint.h"

#include <optional>
#include <string>
#include <vector>

namespace Poker::cc {

class CSettingsStore;

// One list of server endpoints with the endpoint in use: working marks, a random choice of the
// next endpoint, and two things kept across runs in the per-user settings store, each beside a
// UTC stamp and trusted for seven days: the additional addresses found at run time (enciphered)
// and which endpoint was in use (a hash of its detailed text). No lock: its owner uses it on one
// thread.
class CCoreAppServerAddressesManager {
public:
    CCoreAppServerAddressesManager() = default;
    virtual ~CCoreAppServerAddressesManager() = default;

    // The address text that identifies an endpoint when lists are merged: its URL.
    virtual vex::base::CStringUtf8 addressText(const CHttpEndpoint& endpoint) const;
    virtual CHttpEndpoint createEndpoint(const vex::base::CStringUtf8& url, const vex::base::CStringUtf8& pingUri) const;

    void setAddresses(const std::vector<CHttpEndpoint>& endpoints);
    void addAddress(const CHttpEndpoint& endpoint);
    void addAddressText(const vex::base::CStringUtf8& url, const vex::base::CStringUtf8& pingUri);
    // Entries separated by "|", each a URL and a ping path separated by the first line feed.
    void mergeAddressList(const vex::base::CStringUtf8& text, bool overwritePing);
    void removeAdditionalAddresses();

    void setCurrentWorking(bool working);
    void setWorking(const CHttpEndpoint& endpoint, bool working);
    void setAllWorking(bool working);
    std::optional<CHttpEndpoint> pickNextAddress(bool fallback) const;
    bool selectNextAddress(bool fallback);
    void setCurrentAddress(const CHttpEndpoint& endpoint);

    void saveCurrentAddress(const char* key) const;
    bool restoreCurrentAddress(const char* key);
    void saveAdditionalAddresses(const char* key) const;

    static bool isStampFresh(const char* key, const CSettingsStore& store);
    // The freshness rule on a stamp text at a given time (seconds since 1970).
    static bool isStampFresh(const vex::base::CStringUtf8& stamp, double nowSeconds);
    static void writeStamp(const char* key, CSettingsStore& store);
    static std::string stampKey(const char* key);

    // Pass phrase and salt of the saved additional addresses (the configuration's
    // endpointsEncryptionHash and endpointsEncryptionSalt; empty selects the cipher's defaults).
    void setEndpointsEncryption(const std::string& passPhrase, const std::string& salt);

    const std::vector<CHttpEndpoint>& addresses() const noexcept { return m_addresses; }
    const std::vector<CHttpEndpoint>& additional() const noexcept { return m_additional; }
    const CHttpEndpoint& current() const noexcept { return m_current; }

    std::vector<CHttpEndpoint> m_addresses;
    CHttpEndpoint m_current;
    std::int32_t m_defaultPort = 0;
    bool m_additionalObtained = false;
    std::vector<CHttpEndpoint> m_additional;

private:
    std::string m_encryptionPassPhrase;
    std::string m_encryptionSalt;
};

// The lobby (front-end) variant: WebSocket URLs, and a missing port filled from the list or from
// "Connection/LobbyClientPort" of "Client.ini".
class CCoreAppServerFrontendAddressesManager : public CCoreAppServerAddressesManager {
public:
    vex::base::CStringUtf8 addressText(const CHttpEndpoint& endpoint) const override;
    CHttpEndpoint createEndpoint(const vex::base::CStringUtf8& url,
                                 const vex::base::CStringUtf8& pingUri) const override;

    // "Client.ini" in the content folder; empty when none is known (port 443 then).
    void setClientIniPath(const vex::base::CStringUtf8& path) { m_clientIniPath = path; }

private:
    vex::base::CStringUtf8 m_clientIniPath;
};

} // namespace Poker::cc
