#include "ConnectionFixture.h"

namespace Poker::cc::test {
namespace {

using Manager = CCoreAppConnectionManager;

TEST(ProxyListTest, AddressesBecomeProxies)
{
    const Manager::Texts addresses = {"proxy-a.test:3128", " http://proxy-b.test ", "proxy-a.test:9999", "", "://"};
    const auto proxies = Manager::readProxyEndpoints(&addresses);
    ASSERT_EQ(proxies.size(), 2u);
    EXPECT_EQ(proxies[0].m_host, "proxy-a.test");
    EXPECT_EQ(proxies[0].m_port, 3128);
    EXPECT_TRUE(proxies[0].m_isSecure); // no scheme: https
    EXPECT_EQ(proxies[1].m_host, "proxy-b.test");
    EXPECT_EQ(proxies[1].proxyPort(), 8080); // no port: 8080
}

class ProxyTest : public ConnectionFixture {
protected:
    // One lobby endpoint whose name does not resolve: a direct ping fails at once, the same
    // ping through the proxy (the loopback server) is answered.
    void start(const QByteArray& testPage)
    {
        writeClientIni("LobbyAddress=lobby-down.invalid\nPingURI=/ping\nProxyAddress=http://127.0.0.1:" +
                       std::to_string(QUrl(server.url("/")).port()) + "\n");
        server.route("http://lobby-down.invalid/ping", {200, "ok"});
        server.route("http://example.test/", {200, testPage});
        CConnectionConfig config;
        config.proxyTestUrl = "http://example.test/";
        make(config).initializeConnection();
    }
};

TEST_F(ProxyTest, FailedDirectPingsTurnToACheckedProxy)
{
    start("<h1>Example Domain</h1>");
    ASSERT_TRUE(waitForConnects(1));
    EXPECT_TRUE(reported("Connection failed, start pinging of proxy server"));
    EXPECT_EQ(server.hits("http://example.test/"), 1);
    EXPECT_EQ(server.hits("http://lobby-down.invalid/ping"), 1); // the second ping went through the proxy
    EXPECT_TRUE(reported("Endpoint ping request succeeded, start connection"));
    EXPECT_TRUE(manager->proxyForConnection());
    EXPECT_FALSE(manager->proxyPingPending());
    EXPECT_EQ(QNetworkProxy::applicationProxy().port(), serverProxy().port());
    // Only proxies obtained at run time count for the web view.
    EXPECT_FALSE(manager->isProxyUsedForConnection());
}

TEST_F(ProxyTest, APageWithoutTheExactPhraseFailsTheProxy)
{
    start("<h1>example domain</h1>");
    ASSERT_TRUE(waitForConnects(1));
    EXPECT_TRUE(reported("Proxy ping request failed"));
    EXPECT_TRUE(reported("All proxy ping requests failed, disable proxy usage. Start connection to default server"));
    EXPECT_FALSE(manager->proxyForConnection());
    // The failed proxy is not checked again and again: the next round connects directly.
    EXPECT_EQ(server.hits("http://example.test/"), 1);
    EXPECT_TRUE(reported("All ping requests failed, start connection to default server"));
}

TEST_F(ProxyTest, WithoutProxiesTheDirectFailOverGoesOn)
{
    writeClientIni("LobbyAddress=lobby-down.invalid\nPingURI=/ping\n");
    make().initializeConnection();
    ASSERT_TRUE(waitForConnects(1));
    EXPECT_TRUE(reported("Disconnections limit reached, cannot request additional proxy servers"));
    EXPECT_TRUE(reported("All ping requests failed, start connection to default server"));
    EXPECT_FALSE(manager->proxyForConnection());
}

TEST_F(ProxyTest, FactoryRoutesOnlyTheTestRequestWhileTheWebViewProxyIsChecked)
{
    writeClientIni("LobbyAddress=lobby-a.test\nProxyAddress=proxy-a.test:3128\n");
    CConnectionConfig config;
    config.proxyTestUrl = "http://example.test/";
    config.useWebViewProxyForCountries = {{"XX", "Nowhere"}, {"DE", "Germany"}};
    make(config).initializeConnection();
    ASSERT_TRUE(waitForConnects(1));
    // The country as the detector announces it.
    cdm::CNotification country(cdm::ntCountryDetected);
    country.setParam("countryIsoCode", "");
    country.setParam("countryName", "Germany");
    manager->handleNotification(&country);
    EXPECT_TRUE(manager->webViewProxy());
    EXPECT_TRUE(manager->proxyPingPending());
    auto* factory = new CCoreAppProxyFactory(manager.get());
    const auto test = factory->queryProxy(QNetworkProxyQuery(QUrl("http://example.test/")));
    ASSERT_EQ(test.size(), 1);
    EXPECT_EQ(test[0].hostName(), "proxy-a.test");
    EXPECT_EQ(test[0].port(), 3128);
    const auto other = factory->queryProxy(QNetworkProxyQuery(QUrl("http://lobby-a.test/")));
    EXPECT_TRUE(other.isEmpty() || other[0].hostName() != "proxy-a.test");
    manager.reset();
    const auto gone = factory->queryProxy(QNetworkProxyQuery(QUrl("http://example.test/")));
    EXPECT_TRUE(gone.isEmpty() || gone[0].hostName() != "proxy-a.test");
    delete factory;
}

} // namespace
} // namespace Poker::cc::test
