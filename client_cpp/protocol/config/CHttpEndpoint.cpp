#include "protocol/config/CHttpEndpoint.h"

#include "protocol/config/CLocalConnectionSettings.h"

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace Poker {

using vex::base::CStringUtf8;

namespace {

// What a tolerant URL parser finds in a text: the scheme, and when "//" follows it the
// authority's host and port, then the path. Host and path come percent-decoded, the host
// and scheme lower-cased, as browsers and Qt's QUrl give them.
struct UrlParts {
    std::string scheme;
    std::string host;
    int port = -1;
    std::string path;
    bool hasAuthority = false;

    bool isEmpty() const { return scheme.empty() && host.empty() && path.empty(); }
    // The last path segment ("x.php" of "/a/x.php").
    std::string_view fileName() const
    {
        const std::string_view p(path);
        const auto slash = p.rfind('/');
        return slash == std::string_view::npos ? p : p.substr(slash + 1);
    }
};

std::string lowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%41" -> "A"; a "%" not followed by two hex digits stays as it is.
std::string percentDecoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// Length of a scheme at the start of the text ("https" of "https://h"), 0 when none: a
// letter, then letters, digits, "+", "-" or ".", then ":".
std::size_t schemeLength(std::string_view text)
{
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])))
        return 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ':')
            return i;
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return 0;
    }
    return 0;
}

// Splits "host:port" of an authority (user info already removed); false when the port is
// not a number from 0 to 65535 or an IPv6 literal is not closed.
bool parseHostPort(std::string_view authority, UrlParts& parts)
{
    std::string_view host = authority;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos)
            return false;
        host = authority.substr(1, close - 1);
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return false;
            port = rest.substr(1);
        }
    } else if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (!port.empty()) {
        if (port.size() > 5)
            return false;
        int value = 0;
        for (char c : port) {
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
        }
        if (value > 65535)
            return false;
        parts.port = value;
    }
    parts.host = lowerAscii(percentDecoded(host));
    return true;
}

// The parts of a URL text; none when the text cannot be a URL.
std::optional<UrlParts> parseUrl(std::string_view text)
{
    UrlParts parts;
    if (const std::size_t length = schemeLength(text); length > 0) {
        parts.scheme = lowerAscii(text.substr(0, length));
        text.remove_prefix(length + 1);
    }
    const std::string_view beforeQuery = text.substr(0, text.find_first_of("?#"));
    std::string_view rest = beforeQuery;
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const auto end = rest.find('/');
        std::string_view authority = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
        if (const auto at = authority.rfind('@'); at != std::string_view::npos)
            authority.remove_prefix(at + 1);
        parts.hasAuthority = true;
        if (!parseHostPort(authority, parts))
            return std::nullopt;
    }
    parts.path = percentDecoded(rest);
    return parts;
}

bool contains(const CStringUtf8& text, char c)
{
    return text.view().find(c) != std::string_view::npos;
}

bool hasScheme(const CStringUtf8& text)
{
    return !urlScheme(text).empty();
}

CStringUtf8 toText(const std::string& text)
{
    return CStringUtf8(text.data(), text.size());
}

// "/ws/" -> "/bws", "/bin" -> "/bin", "/" -> "": the WebSocket path of a game server.
CStringUtf8 webSocketPath(std::string path)
{
    if (!path.empty() && path.back() == '/')
        path.pop_back();
    if (!path.empty() && path.front() == '/')
        path.erase(0, 1);
    if (!path.empty() && path.front() != 'b')
        path.insert(0, 1, 'b');
    if (!path.empty())
        path.insert(0, 1, '/');
    return toText(path);
}

void appendPath(CStringUtf8& text, const CStringUtf8& path)
{
    if (path.empty())
        return;
    if (!path.startsWith("/"))
        text.append('/');
    text.append(path);
}

} // namespace

CHttpEndpoint::CHttpEndpoint() : m_isSecure(!CLocalConnectionSettings::instance().enableSimpleSocket) {}

CHttpEndpoint::CHttpEndpoint(const CStringUtf8& url, const CStringUtf8& pingURI)
    : m_pingURI(pingURI.toLower()), m_isSecure(false)
{
    const std::optional<UrlParts> parts = parseUrl(url.view());
    if (!parts || parts->isEmpty() || parts->scheme == "file")
        return;
    m_host = toText(parts->host);
    if (m_host.empty())
        return;
    if (parts->port > 0)
        m_port = parts->port;
    m_enableWebSocketFrameDistiler = parts->scheme == "ws" || parts->scheme == "wss";
    m_path = m_enableWebSocketFrameDistiler ? webSocketPath(parts->path) : toText(parts->path);
    m_isSecure = parts->scheme == "wss" || parts->scheme == "https";
}

CHttpEndpoint::CHttpEndpoint(const CStringUtf8& host, std::int32_t port, const CStringUtf8& path,
                             const CStringUtf8& pingURI, bool webSocket, bool json, bool secure)
    : m_host(host), m_port(port), m_path(path), m_pingURI(pingURI.toLower()), m_isSecure(secure),
      m_enableWebSocketFrameDistiler(webSocket), m_enableJson(json)
{
    if (host.empty())
        return;
    CStringUtf8 text = host.view().find("://") != std::string_view::npos ? host : CStringUtf8("https://").append(host);
    const std::optional<UrlParts> parts = parseUrl(text.view());
    if (!parts || parts->isEmpty())
        return;
    m_host = toText(parts->host);
    m_path = toText(parts->path).append(path);
    if (parts->port > 0)
        m_port = parts->port;
}

bool operator==(const CHttpEndpoint& a, const CHttpEndpoint& b) noexcept
{
    return a.m_host == b.m_host && a.m_port == b.m_port && a.m_path == b.m_path && a.m_pingURI == b.m_pingURI &&
           a.m_isSecure == b.m_isSecure && a.m_enableWebSocketFrameDistiler == b.m_enableWebSocketFrameDistiler &&
           a.m_enableJson == b.m_enableJson;
}

CStringUtf8 CHttpEndpoint::toString(bool verbose) const
{
    CStringUtf8 text(m_host);
    if (m_port != 0)
        text.append(':').append(m_port);
    if (!verbose)
        return text;
    if (!m_path.empty())
        text.append(" path=").append(m_path);
    if (!m_pingURI.empty())
        text.append(" pingURI=").append(m_pingURI);
    text.append(" enableWebSocketFrameDistiler=").append(m_enableWebSocketFrameDistiler ? '1' : '0');
    return text;
}

CStringUtf8 CHttpEndpoint::url() const
{
    if (isEmpty())
        return {};
    CStringUtf8 text(m_isSecure ? "https://" : "http://");
    text.append(m_host);
    if (m_port != 0 && m_port != 80)
        text.append(':').append(m_port);
    appendPath(text, m_path);
    return makeOptionUrl(text, {});
}

CStringUtf8 CHttpEndpoint::pingUrl() const
{
    if (isEmpty() || m_pingURI.empty())
        return {};
    CStringUtf8 base(m_isSecure ? "https://" : "http://");
    base.append(m_host);
    return makeOptionUrl(base, m_pingURI);
}

CStringUtf8 CHttpEndpoint::webSocketUrl() const
{
    if (isEmpty())
        return {};
    CStringUtf8 text(m_isSecure ? "wss://" : "ws://");
    text.append(m_host).append(':');
    if (m_port != 0)
        text.append(m_port);
    else
        text.append(CLocalConnectionSettings::instance().enableSimpleSocket ? 80 : 443);
    appendPath(text, m_path);
    return makeOptionUrl(text, {});
}

CStringUtf8 CHttpEndpoint::placeholderUrl()
{
    return "https://www.example.com/";
}

CStringUtf8 urlScheme(const CStringUtf8& text)
{
    const std::size_t length = schemeLength(text.view());
    for (std::size_t i = 0; i < length; ++i)
        if (!std::isalpha(static_cast<unsigned char>(text.data()[i])))
            return {};
    return toText(lowerAscii(text.view().substr(0, length)));
}

CStringUtf8 makeOptionUrl(const CStringUtf8& base, const CStringUtf8& path)
{
    if (hasScheme(path) || base.empty())
        return path;
    static const CStringUtf8 placeholder("%option-path%");
    CStringUtf8 working = base;
    CStringUtf8 suffix;
    if (const auto at = base.view().find(placeholder.view()); at != std::string_view::npos) {
        working = CStringUtf8(base.data(), at);
        suffix = CStringUtf8(base.data() + at + placeholder.size(), base.size() - at - placeholder.size());
    }
    appendUrlPart(working, path);
    if (!suffix.empty())
        appendUrlPart(working, suffix);
    if (!hasScheme(working))
        return CStringUtf8("https://").append(working);
    return working;
}

void appendUrlPart(CStringUtf8& url, const CStringUtf8& part)
{
    if (part == "/")
        return;
    if (part.startsWith("/")) {
        if (url.endsWith("/"))
            url = url.substring(url.begin(), url.end() - 1);
    } else if (!part.startsWith("?") && !part.startsWith("&") && !url.endsWith("/") && !contains(url, '?')) {
        const std::optional<UrlParts> parts = parseUrl(url.view());
        if (!parts || parts->fileName().find('.') == std::string_view::npos)
            url.append('/');
    }
    if (contains(url, '?') && part.startsWith("?")) {
        url.append('&').append(part.substring(part.begin() + 1, part.end()));
        return;
    }
    url.append(part);
}

} // namespace Poker
