#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The address of one server: a game server, a web-API base, a ping target or a proxy.
// A small value, copied freely; an endpoint whose host is empty stands for "no endpoint"
// and renders every URL as the empty text.
class CHttpEndpoint {
public:
    // Empty; secure unless the local configuration asks for plain sockets.
    CHttpEndpoint();
    // From a URL text ("wss://host:9443/ws/"); the ping URI is kept lower-cased.
    CHttpEndpoint(const vex::base::CStringUtf8& url, const vex::base::CStringUtf8& pingURI);
    // From parts; `host` may be a whole URL, whose path goes before `path`.
    CHttpEndpoint(const vex::base::CStringUtf8& host, std::int32_t port, const vex::base::CStringUtf8& path,
                  const vex::base::CStringUtf8& pingURI, bool webSocket, bool json, bool secure);

    // Every field but the availability.
    friend bool operator==(const CHttpEndpoint& a, const CHttpEndpoint& b) noexcept;

    bool isEmpty() const noexcept { return m_host.empty(); }
    bool hasPingURI() const noexcept { return !m_pingURI.empty(); }

    // "host:port", and with `verbose` the path, the ping URI and the WebSocket flag.
    vex::base::CStringUtf8 toString(bool verbose) const;
    // http(s)://host[:port][/path]/
    vex::base::CStringUtf8 url() const;
    // http(s)://host joined with the ping URI (never a port).
    vex::base::CStringUtf8 pingUrl() const;
    // ws(s)://host:port[/path]/, the port defaulted to 80 or 443 by the local configuration.
    vex::base::CStringUtf8 webSocketUrl() const;
    // The host and port a proxy of this endpoint is reached at (port 8080 when none).
    std::int32_t proxyPort() const noexcept { return m_port == 0 ? 8080 : m_port; }

    static vex::base::CStringUtf8 placeholderUrl();

    vex::base::CStringUtf8 m_host;
    std::int32_t m_port = 0;
    vex::base::CStringUtf8 m_path;
    vex::base::CStringUtf8 m_pingURI;
    bool m_isSecure;
    bool m_enableWebSocketFrameDistiler = false;
    bool m_enableJson = false;
    bool m_isAvailable = true;
};

// One URL of a named endpoint list of the client configuration, with its ping state.
struct CHttpEndpointEntry {
    bool m_pinged = false;
    bool m_pingSucceeded = false;
    vex::base::CStringUtf8 m_value;
    vex::base::CStringUtf8 m_ping;
};

// A named list of URLs ("webApiUrl", "Api2Url", ...).
struct CHttpEndpointList {
    vex::base::CStringUtf8 m_type;
    std::vector<CHttpEndpointEntry> m_endpoints;
};

// The scheme of a URL text when it is made of letters only; otherwise the empty text.
vex::base::CStringUtf8 urlScheme(const vex::base::CStringUtf8& text);

// Joins a base URL and a path or query: a "%option-path%" placeholder in the base marks
// where the path goes, slashes are neither doubled nor lost, a second "?" becomes "&", and
// "https://" is put in front when the result has no scheme. A path with a scheme of its
// own, or an empty base, gives the path unchanged.
vex::base::CStringUtf8 makeOptionUrl(const vex::base::CStringUtf8& base, const vex::base::CStringUtf8& path);

// One step of makeOptionUrl: appends `part` to `url` with the slash and "?" rules.
void appendUrlPart(vex::base::CStringUtf8& url, const vex::base::CStringUtf8& part);

} // namespace Poker
