#pragma once

#include <string>
#include <vector>

namespace Poker::cc {

// The configuration properties the connection manager reads. The owner fills them from the
// application's configuration; the defaults are the shipped values.
struct CConnectionConfig {
    struct Country {
        std::string isoCode;
        std::string name;
    };

    // Used when "Client.ini" names no lobby address.
    std::string defaultLobbyHost = "lobby.velmora.net";
    std::string lobbyWsURI = "/bws";
    bool enableWebSocketFrameDistiler = true;
    // Pass phrase and salt of the enciphered endpoint lists (empty: the cipher's defaults).
    std::string endpointsEncryptionHash;
    std::string endpointsEncryptionSalt;
    bool useAutoUpdate = false;
    bool useGoogleAnalytics = false;
    bool useWebengage = false;
    std::vector<Country> useWebViewProxyForCountries;
    // A page whose body holds "Example Domain"; a proxy passes its check when the page comes
    // through it.
    std::string proxyTestUrl = "https://example.com/";
    // The DNS-over-HTTPS query of additional servers; none is configured, so no lookup is sent.
    std::string additionalServersLookupUrl;
};

} // namespace Poker::cc
