#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CLocalConnectionSettings.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using vex::base::CStringUtf8;

// Switches the local configuration's plain-socket flag for one test.
class SimpleSocketScope {
public:
    explicit SimpleSocketScope(bool on) : m_saved(CLocalConnectionSettings::instance().enableSimpleSocket)
    {
        CLocalConnectionSettings::instance().enableSimpleSocket = on;
    }
    ~SimpleSocketScope() { CLocalConnectionSettings::instance().enableSimpleSocket = m_saved; }

private:
    bool m_saved;
};

struct UrlCase {
    const char* url;
    const char* ping;
    const char* host;
    int port;
    const char* path;
    const char* pingURI;
    bool secure;
    bool webSocket;
};

TEST(HttpEndpoint, ParsesUrlTexts)
{
    const UrlCase cases[] = {
        {"wss://host:9443/ws/", "/PING", "host", 9443, "/bws", "/ping", true, true},
        {"https://host", "", "host", 0, "", "", true, false},
        {"http://host:8080/api", "", "host", 8080, "/api", "", false, false},
        {"ws://host/", "", "host", 0, "", "", false, true},
        {"ws://host/b/x/", "", "host", 0, "/b/x", "", false, true},
        {"wss://host/bws", "", "host", 0, "/bws", "", true, true},
        {"wss://host/bin", "", "host", 0, "/bin", "", true, true},
        {"https://User@Game.Example.COM:443/a%20b", "", "game.example.com", 443, "/a b", "", true, false},
        {"http://[::1]:7000/", "", "::1", 7000, "/", "", false, false},
        // Not an endpoint: nothing but the lower-cased ping URI survives.
        {"", "/P", "", 0, "", "/p", false, false},
        {"host", "", "", 0, "", "", false, false},
        {"file:///etc/passwd", "", "", 0, "", "", false, false},
        {"https://host:99999/", "", "", 0, "", "", false, false},
    };
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(c.url);
        for (bool simple : {false, true}) {
            SimpleSocketScope scope(simple); // only the default constructor reads it
            const CHttpEndpoint e(c.url, c.ping);
            EXPECT_EQ(e.m_host, c.host);
            EXPECT_EQ(e.m_port, c.port);
            EXPECT_EQ(e.m_path, c.path);
            EXPECT_EQ(e.m_pingURI, c.pingURI);
            EXPECT_EQ(e.m_isSecure, c.secure);
            EXPECT_EQ(e.m_enableWebSocketFrameDistiler, c.webSocket);
            EXPECT_FALSE(e.m_enableJson);
            EXPECT_TRUE(e.m_isAvailable);
        }
    }
}

TEST(HttpEndpoint, EmptyEndpointRendersNothing)
{
    const CHttpEndpoint e("", "/ping");
    EXPECT_TRUE(e.isEmpty());
    EXPECT_TRUE(e.hasPingURI());
    EXPECT_EQ(e.url(), "");
    EXPECT_EQ(e.pingUrl(), "");
    EXPECT_EQ(e.webSocketUrl(), "");
}

TEST(HttpEndpoint, DefaultSecureFlagFollowsLocalConfiguration)
{
    {
        SimpleSocketScope scope(false);
        EXPECT_TRUE(CHttpEndpoint().m_isSecure);
    }
    SimpleSocketScope scope(true);
    const CHttpEndpoint e;
    EXPECT_FALSE(e.m_isSecure);
    EXPECT_TRUE(e.isEmpty());
    EXPECT_EQ(e.m_port, 0);
    EXPECT_TRUE(e.m_isAvailable);
}

TEST(HttpEndpoint, PartsConstructorTakesHostAsUrl)
{
    const CHttpEndpoint plain("host", 7, "/ws", "/PING", true, true, false);
    EXPECT_EQ(plain.m_host, "host");
    EXPECT_EQ(plain.m_port, 7);
    EXPECT_EQ(plain.m_path, "/ws");
    EXPECT_EQ(plain.m_pingURI, "/ping");
    EXPECT_TRUE(plain.m_enableWebSocketFrameDistiler);
    EXPECT_TRUE(plain.m_enableJson);
    EXPECT_FALSE(plain.m_isSecure);

    // The URL's scheme does not change the flags; its port wins over the given one.
    const CHttpEndpoint url("http://host:1/base", 5, "/ws", "", false, false, true);
    EXPECT_EQ(url.m_host, "host");
    EXPECT_EQ(url.m_port, 1);
    EXPECT_EQ(url.m_path, "/base/ws");
    EXPECT_TRUE(url.m_isSecure);

    const CHttpEndpoint noPort("https://host/base", 5, "", "", false, false, true);
    EXPECT_EQ(noPort.m_port, 5);
}

TEST(HttpEndpoint, EqualityIgnoresOnlyAvailability)
{
    const CHttpEndpoint a("wss://host:1/ws", "/p");
    CHttpEndpoint b = a;
    b.m_isAvailable = false;
    EXPECT_EQ(a, b);
    b.m_enableJson = true;
    EXPECT_NE(a, b);
    CHttpEndpoint c = a;
    c.m_port = 2;
    EXPECT_NE(a, c);
}

TEST(HttpEndpoint, TextForms)
{
    const CHttpEndpoint e("wss://host:9443/ws/", "/ping");
    EXPECT_EQ(e.toString(false), "host:9443");
    EXPECT_EQ(e.toString(true), "host:9443 path=/bws pingURI=/ping enableWebSocketFrameDistiler=1");
    const CHttpEndpoint bare("https://host", "");
    EXPECT_EQ(bare.toString(false), "host");
    EXPECT_EQ(bare.toString(true), "host enableWebSocketFrameDistiler=0");
}

struct RenderCase {
    const char* url;
    int port; // replaces the parsed port
    const char* ping;
    const char* httpUrl;
    const char* pingUrl;
};

TEST(HttpEndpoint, RendersHttpAndPingUrls)
{
    const RenderCase cases[] = {
        {"https://host", 0, "", "https://host/", ""},
        {"https://host", 80, "/ping", "https://host/", "https://host/ping"},
        {"https://host", 443, "ping", "https://host:443/", "https://host/ping"},
        {"http://host/x.php", 8080, "/ping", "http://host:8080/x.php", "http://host/ping"},
        {"https://host/api", 0, "https://other/p", "https://host/api/", "https://other/p"},
        {"https://a.example.com", 0, "", "https://a.example.com/", ""},
    };
    for (const RenderCase& c : cases) {
        SCOPED_TRACE(c.url);
        CHttpEndpoint e(c.url, c.ping);
        e.m_port = c.port;
        EXPECT_EQ(e.url(), c.httpUrl);
        EXPECT_EQ(e.pingUrl(), c.pingUrl);
    }
}

TEST(HttpEndpoint, WebSocketUrlAlwaysHasPort)
{
    const CHttpEndpoint secure("wss://host/ws", "");
    const CHttpEndpoint plain("ws://host", "");
    {
        SimpleSocketScope scope(false);
        EXPECT_EQ(secure.webSocketUrl(), "wss://host:443/bws/");
        EXPECT_EQ(plain.webSocketUrl(), "ws://host:443/");
    }
    SimpleSocketScope scope(true);
    EXPECT_EQ(secure.webSocketUrl(), "wss://host:80/bws/");
    EXPECT_EQ(CHttpEndpoint("wss://host:9443/", "").webSocketUrl(), "wss://host:9443/");
}

TEST(HttpEndpoint, ProxyPortDefaultsTo8080)
{
    EXPECT_EQ(CHttpEndpoint("http://proxy", "").proxyPort(), 8080);
    EXPECT_EQ(CHttpEndpoint("http://proxy:3128", "").proxyPort(), 3128);
}

struct JoinCase {
    const char* base;
    const char* path;
    const char* result;
};

TEST(MakeOptionUrl, JoinsBaseAndPath)
{
    const JoinCase cases[] = {
        {"https://host/a?x=1", "?y=2", "https://host/a?x=1&y=2"},
        {"host/%option-path%/end", "p", "https://host/p/end"},
        {"https://host/", "/p", "https://host/p"},
        {"https://host", "p", "https://host/p"},
        {"https://host/", "/", "https://host/"},
        {"https://host/a", "&z=1", "https://host/a&z=1"},
        {"https://host/file.php", "?q=1", "https://host/file.php?q=1"},
        {"https://host/file.php", "", "https://host/file.php"},
        {"", "/p", "/p"},
        {"https://host/", "http://elsewhere/x", "http://elsewhere/x"},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.path);
        EXPECT_EQ(makeOptionUrl(c.base, c.path), c.result);
    }
}

TEST(UrlScheme, LettersOnly)
{
    EXPECT_EQ(urlScheme("HTTPS://x"), "https");
    EXPECT_EQ(urlScheme("wss://x"), "wss");
    EXPECT_EQ(urlScheme("a+b://x"), "");
    EXPECT_EQ(urlScheme("/path"), "");
    EXPECT_EQ(urlScheme(""), "");
}

} // namespace
} // namespace Poker
