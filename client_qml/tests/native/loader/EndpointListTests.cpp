#include "LoaderFixture.h"

#include "base/CDateTime.h"
#include "clientcore/services/settings/CSettingsStore.h"
#include "loader/CUpdateServerLists.h"
#include "loader/LoaderEndpoints.h"

namespace Poker::models::test {
namespace {

using cc::CCoreAppServerAddressesManager;
using cc::CSettingsStore;
using vex::base::CStringUtf8;

std::vector<std::string> hostsOf(const std::vector<CHttpEndpoint>& list)
{
    std::vector<std::string> hosts;
    for (const CHttpEndpoint& endpoint : list)
        hosts.push_back(endpoint.toString(false).toStdString());
    return hosts;
}

using Hosts = std::vector<std::string>;

class LoaderIniTest : public LoaderFixture {};

TEST_F(LoaderIniTest, UpdateAndProxyValuesAreReadAsTheInstallationWritesThem)
{
    struct Case {
        const char* what;
        std::string keys;
        bool earlyAccess;
        Hosts update;
        Hosts proxies;
    };
    const Case cases[] = {
        {"no URL key: only the placeholder, which has no host", "", false, {}, {}},
        {"commas win over bars", "URL=\"https://one.test/u,https://two.test/v|w\"\n", false, {"one.test", "two.test"}, {}},
        {"bars alone split", "URL=https://one.test/u|https://two.test/v\n", false, {"one.test", "two.test"}, {}},
        {"one host with two paths keeps the first", "URL=https://same.test/a|https://same.test/b\n", false,
         {"same.test"}, {}},
        {"base64 value used decoded", "URL=aHR0cHM6Ly9iNjQudGVzdC91cGQ=\n", false, {"b64.test"}, {}},
        {"base64 of bytes that are not UTF-8 gives nothing", "URL=//79\n", false, {}, {}},
        {"blank items are skipped", "URL=\" https://one.test/u |  | \"\n", false, {"one.test"}, {}},
        {"proxies without scheme, with and without port", "ProxyAddress=p1.test:3128|p2.test\n", false, {},
         {"p1.test:3128", "p2.test"}},
        {"a proxy's user name and password are never kept", "ProxyAddress=user:secret@p.test:3128\n", false, {},
         {"p.test:3128"}},
        {"early access reads its own key", "URL=https://one.test/u\nEAURL=https://ea.test/u\n", true, {"ea.test"}, {}},
        {"early access without its key has no default", "URL=https://one.test/u\n", true, {}, {}},
    };
    for (const Case& c : cases) {
        writeLoaderIni(c.keys);
        const LoaderEndpoints read = readLoaderEndpoints((content / "Loader.ini").string().c_str(), c.earlyAccess);
        EXPECT_EQ(hostsOf(read.update), c.update) << c.what;
        EXPECT_EQ(hostsOf(read.proxies), c.proxies) << c.what;
    }
}

TEST_F(LoaderIniTest, PathsPingAndProxyPortsOfTheEndpoints)
{
    writeLoaderIni("URL=\"https://one.test/u,https://two.test/v|w\"\nPingURI=ping\nProxyAddress=p1.test:3128|p2.test\n");
    const LoaderEndpoints read = readLoaderEndpoints((content / "Loader.ini").string().c_str(), false);
    ASSERT_EQ(read.update.size(), 2u);
    EXPECT_EQ(read.update[0].m_pingURI.toStdString(), "https://one.test/u/ping");
    EXPECT_NE(read.update[1].m_path.toStdString().find('|'), std::string::npos); // the bar stays in its item
    ASSERT_EQ(read.proxies.size(), 2u);
    EXPECT_EQ(read.proxies[0].proxyPort(), 3128);
    EXPECT_EQ(read.proxies[1].proxyPort(), 8080);
    EXPECT_TRUE(read.proxies[1].m_isSecure); // read as "https://" + item
}

TEST(UrlTemplateTest, PercentRules)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"https://%1/upd", "h.test:8443", "https://h.test:8443/upd"},
        {"a%%1b", "x", "a%1b"},
        {"%1%", "x", "x"},
        {"50%x%1", "h", "50xh"},
        {"no placeholder", "h", "no placeholder"},
    };
    for (const auto& [pattern, host, expected] : cases)
        EXPECT_EQ(expandUrlTemplate(pattern, host).toStdString(), expected) << pattern;
}

// ---- the lists kept in the per-user store ----

class CachedListsTest : public LoaderFixture {
public: // the table of spoilt caches reaches in
    CUpdateServerLists lists(bool earlyAccess = false)
    {
        const LoaderEnvironment env = environment();
        return CUpdateServerLists({env.loaderIniPath, earlyAccess, env.endpointsPassPhrase, env.endpointsSalt});
    }
    void cache(const char* key, const char* text, std::int64_t ageSeconds = 0)
    {
        const LoaderEnvironment env = environment();
        CSettingsStore store;
        ASSERT_TRUE(store.setEncryptedString(key, text, env.endpointsPassPhrase.c_str(), env.endpointsSalt.c_str()));
        const std::int64_t written = std::int64_t(vex::base::CDateTime::nowSeconds()) - ageSeconds;
        store.setString(CCoreAppServerAddressesManager::stampKey(key).c_str(), vex::base::CDateTime::fromTime(written));
    }
    static bool stored(const char* key) { return CSettingsStore().contains(key); }
};

TEST_F(CachedListsTest, AdditionalHostsAreReadOnceThroughTheTemplate)
{
    writeLoaderIni("URL=https://base.test/u\nURLTemplate=https://%1/upd\nPingURI=ping\nProxyAddress=p.test:1\n");
    cache("InfoData5", "extra.test:8443|other.test|");
    cache("InfoData7", "proxy2.test:3128|");
    CUpdateServerLists first = lists();
    first.loadEndpoints(true);
    EXPECT_EQ(hostsOf(first.updateServers().addresses()), (Hosts{"base.test", "extra.test:8443", "other.test"}));
    EXPECT_EQ(hostsOf(first.updateServers().additional()), (Hosts{"extra.test:8443", "other.test"}));
    EXPECT_EQ(first.updateServers().additional()[0].m_pingURI.toStdString(), "https://extra.test:8443/upd/ping");
    EXPECT_EQ(hostsOf(first.proxyServers().addresses()), (Hosts{"p.test:1", "proxy2.test:3128"}));
    EXPECT_FALSE(stored("InfoData5"));
    EXPECT_FALSE(stored("InfoData5Stamp"));
    EXPECT_FALSE(stored("InfoData7"));

    CUpdateServerLists second = lists();
    second.loadEndpoints(true);
    EXPECT_EQ(hostsOf(second.updateServers().addresses()), (Hosts{"base.test"}));
}

TEST_F(CachedListsTest, StaleOrUnreadableCachesAreIgnoredAndRemoved)
{
    writeLoaderIni("URL=https://base.test/u\nURLTemplate=https://%1/upd\n");
    struct Case {
        const char* what;
        std::function<void(CachedListsTest&)> write;
    };
    const Case cases[] = {
        {"seven days old", [](CachedListsTest& t) { t.cache("InfoData5", "late.test|", 7 * 86400); }},
        {"no stamp",
         [](CachedListsTest& t) {
             t.cache("InfoData5", "late.test|");
             CSettingsStore().remove("InfoData5Stamp");
         }},
        {"other key",
         [](CachedListsTest&) {
             CSettingsStore store;
             store.setEncryptedString("InfoData5", "late.test|", "another phrase", "another salt");
             CCoreAppServerAddressesManager::writeStamp("InfoData5", store);
         }},
    };
    for (const Case& c : cases) {
        c.write(*this);
        CUpdateServerLists read = lists();
        read.loadEndpoints(true);
        EXPECT_EQ(hostsOf(read.updateServers().addresses()), (Hosts{"base.test"})) << c.what;
        EXPECT_FALSE(stored("InfoData5")) << c.what;
    }
}

TEST_F(CachedListsTest, ConnectionListJoinsUnlessEarlyAccess)
{
    writeLoaderIni("URL=https://base.test/u\nEAURL=https://ea.test/u\n");
    cache("InfoData", "https://cached.test/u\nping|https://base.test/u\tother part");
    CUpdateServerLists regular = lists();
    regular.loadEndpoints(false);
    EXPECT_EQ(hostsOf(regular.updateServers().addresses()), (Hosts{"base.test", "cached.test"}));
    CUpdateServerLists early = lists(true);
    early.loadEndpoints(false);
    EXPECT_EQ(hostsOf(early.updateServers().addresses()), (Hosts{"ea.test"}));
    EXPECT_TRUE(stored("InfoData")); // the connection manager's list is only read
}

TEST_F(CachedListsTest, WorkingEndpointsAreRememberedForOneStart)
{
    writeLoaderIni("URL=https://a.test/u|https://b.test/u|https://c.test/u\nProxyAddress=p1.test:1|p2.test:2\n");
    CUpdateServerLists before = lists();
    before.loadEndpoints(true);
    before.updateServers().setCurrentAddress(before.updateServers().addresses()[1]);
    before.proxyServers().setCurrentAddress(before.proxyServers().addresses()[1]);
    before.saveWorking(true);

    CUpdateServerLists after = lists();
    after.loadEndpoints(true);
    EXPECT_TRUE(after.restoreLatest());
    EXPECT_EQ(after.updateServers().current().m_host.toStdString(), "b.test");
    EXPECT_EQ(after.proxyText().toStdString(), "p2.test:2");
    EXPECT_FALSE(stored("InfoData3"));
    EXPECT_FALSE(stored("InfoData6"));

    // Without a proxy in use only the update endpoint is kept.
    after.saveWorking(false);
    CUpdateServerLists third = lists();
    third.loadEndpoints(true);
    EXPECT_FALSE(third.restoreLatest());
    EXPECT_EQ(third.updateServers().current().m_host.toStdString(), "b.test");
}

} // namespace
} // namespace Poker::models::test
