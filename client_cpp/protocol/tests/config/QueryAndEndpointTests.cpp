#include "ConfigTestSupport.h"

#include "base/Exceptions.h"
#include "protocol/config/CLocalConfigValues.h"

#include <gmock/gmock.h>

#include <chrono>
#include <future>

namespace Poker::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using vex::base::CStringUtf8;

class FakeOwner : public IMiniConfigOwner {
public:
    CStringUtf8 lobbyHost() const override { return host; }
    CStringUtf8 host;
};

class Queries : public ::testing::Test {
protected:
    void loadOptions(const std::string& options, const std::string& rest = "")
    {
        ASSERT_EQ(load(config, "<mini-config><custom-options>" + options + "</custom-options><rate-table/>" + rest +
                                   "</mini-config>"),
                  "");
    }
    FakeOwner owner;
    CMiniConfig config{&owner};
};

TEST_F(Queries, TemplatesTakeTheLobbyHost)
{
    loadOptions(R"(<option name="X" value="a"/><option name="Xtemplate" value="https://%1/x"/>
                   <option name="Y" value="y"/><option name="Ytemplate" value="a%%b%1%"/><option name="Ztemplate" value="%2"/>
                   <option name="Z" value="z"/>)");
    EXPECT_EQ(config.getCustomOptionString("X"), "a"); // no lobby host yet
    owner.host = "h";
    EXPECT_EQ(config.getCustomOptionString("X"), "https://h/x");
    EXPECT_EQ(config.getCustomOptionString("Xtemplate"), "https://%1/x");
    EXPECT_EQ(config.getCustomOptionString("Y"), "a%bh");
    EXPECT_EQ(config.getCustomOptionString("Z"), "2");
}

TEST_F(Queries, OptionUrlsJoinPathsAndEndpointLists)
{
    loadOptions(R"(<option name="A" value="http://a/"/><option name="B" value="http://a"/>
                   <option name="webApiUrl" value="api/x"/>
                   <option name="Other" value="https://other/x"/>
                   <option name="Files" value="f/" endpoint="common"/>
                   <option name="UpdateURL" value="upd/" endpoint="updates"/>
                   <option name="NoList" value="n/"/>)",
                R"(<reserved-endpoints>
                     <endpoints type="webApiUrl"><endpoint value="https://w1/"/><endpoint value="https://w2/"/></endpoints>
                     <endpoints type="common"><endpoint value="https://c/base/%option-path%/end"/></endpoints>
                     <endpoints type="updates"><endpoint value="https://a/x"/></endpoints>
                     <endpoints type="NoList"><endpoint value="https://n/"/></endpoints>
                     <endpoints type="FilesURL"><endpoint value="https://f/files"/></endpoints>
                   </reserved-endpoints>)");
    EXPECT_EQ(config.getOptionUrlWithPath("A", "/b"), "http://a/b");
    EXPECT_EQ(config.getOptionUrlWithPath("B", "b"), "http://a/b");
    EXPECT_EQ(config.getOptionUrlWithPath("A", "b"), "http://a/b");
    EXPECT_EQ(config.getOptionUrlWithPath("Absent", "b"), "");
    // Not yet pinged: the first entry is the base; a succeeded ping picks its entry. The relative
    // option text is no server address, so it does not join the list.
    EXPECT_EQ(config.getCustomOptionUrl("webApiUrl", ""), "https://w1/api/x");
    config.setEndpointState("webApiUrl", {true, true, "https://w2/", ""});
    EXPECT_EQ(config.getCustomOptionUrl("webApiUrl", ""), "https://w2/api/x");
    config.setEndpointState("webApiUrl", {true, true, "https://w2/", "https://other-ping"}); // ping differs
    EXPECT_TRUE(config.getEndpointList("webApiUrl").m_endpoints[1].m_pingSucceeded);
    EXPECT_EQ(config.getCustomOptionUrl("Other", ""), "https://other/x");
    EXPECT_EQ(config.getCustomOptionUrl("Files", ""), "https://c/base/f/end");
    EXPECT_EQ(config.getCustomOptionUrl("FilesURL", "tournament/"), "https://f/files/");
    EXPECT_THAT(config.getCustomOptionUrls("UpdateURL", ""), ElementsAre(Pair("https://a/x/upd/", "https://a/x/")));
    EXPECT_TRUE(config.getCustomOptionUrls("NoList", "").empty()); // no "endpoint" attribute: no candidates
    EXPECT_THAT(config.getCustomOptionUrls("Other", ""), ElementsAre(Pair("https://other/x", "")));
}

TEST_F(Queries, FilesAddressesFallBackToTheRecord)
{
    loadOptions("", R"(<property-str name="FilesUrl" value="https://f/files"/>)");
    EXPECT_EQ(config.getAvatarsUrl(), "https://f/files/avatars/");
    EXPECT_EQ(config.getTournamentFilesUrl(), "https://f/files/tournament/");
    EXPECT_EQ(config.getTableCollectionManifestsUrl(), "https://f/files/table-collection/manifests/");
    loadOptions("", R"(<property-str name="AvatarUrl" value="https://a"/>)");
    EXPECT_EQ(config.getAvatarsUrl(), "https://a/");
}

TEST_F(Queries, RefreshIntervalsAreJittered)
{
    loadOptions(R"(<option name="LobbyStatsUpdateInterval" value="8"/><option name="Bad" value="abc"/>)");
    for (int i = 0; i < 50; ++i) {
        const int tables = config.getCustomOptionInt("TablesListUpdateInterval", 30);
        EXPECT_GE(tables, 30);
        EXPECT_LE(tables, 38);
        const int stats = config.getCustomOptionInt("LobbyStatsUpdateInterval", 30);
        EXPECT_GE(stats, 8);
        EXPECT_LE(stats, 13);
    }
    EXPECT_EQ(config.getCustomOptionInt("tableslistupdateinterval", 30), 30);
    EXPECT_THROW(config.getCustomOptionInt("Bad", 1), vex::base::EConversionException);
    // The lock was released on the way out: another thread gets through.
    auto other = std::async(std::launch::async, [&] { return config.getCustomOptionInt("PlayNowConfirmTimer", 10); });
    ASSERT_EQ(other.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(other.get(), 10);
}

TEST_F(Queries, TrustedHostsAndUrls)
{
    EXPECT_TRUE(config.isTrustedHost("LOCALHOST"));
    EXPECT_FALSE(config.isTrustedHost(""));
    loadOptions(R"(<option name="ServicesURL" value="https://services.test/"/><option name="Api2Url" value="https://api2.test/"/>)",
                R"(<property-str-list name="ClientTrustedHosts"><item value="Pay.Test"/></property-str-list>
                   <reserved-endpoints><endpoints type="webApiUrl"><endpoint value="https://web.test/v1/"/></endpoints></reserved-endpoints>)");
    const struct {
        const char* url;
        bool trusted;
    } cases[] = {
        {"qrc:/x", true},           {"poker://open", true},         {"file:///tmp/x", true},
        {"https://PAY.test/a", true}, {"https://web.test/x", true},  {"https://api2.test/", true},
        {"https://services.test/q", true}, {"https://other/", false}, {"mailto:x", false},
        {"http://pay.test/a", false}, // plain text never carries the token
        {"http://127.0.0.1:8080/", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(config.isTrustedUrl(c.url), c.trusted) << c.url;
}

TEST_F(Queries, StakesThresholdsFallBackToTheLocalConfiguration)
{
    EXPECT_THAT(config.getStakesFilterMoneyTypes(), ElementsAre('_'));
    CLocalConfigValues& local = CLocalConfigValues::instance();
    const CLocalConfigValues saved = local;
    local.tableAllowedStakeTypes = {4, 1, 7};
    local.tableStakesConfiguration = {0, 0, 0, 500};
    const auto fallback = config.getStakesFilterThresholds('R'); // filled once, on first use
    local = saved;
    EXPECT_EQ(fallback, (CMiniConfig::StakeThresholds{{1, 500}}));
    loadOptions("", R"(<stakes-filter-thresholds><stakes-filter-thresholds-item money-type="mt.money-17">
                         <range name="low" bb-to="5"/></stakes-filter-thresholds-item></stakes-filter-thresholds>)");
    EXPECT_EQ(config.getStakesFilterThresholds('_'), fallback); // other money types do not stand in for 95
    EXPECT_THAT(config.getStakesFilterMoneyTypes(), ElementsAre('P', '_'));
}

TEST_F(Queries, NeverLoadedRecordAnswersDefaults)
{
    EXPECT_EQ(config.getCustomOptionUrl("webApiUrl", ""), "");
    EXPECT_EQ(config.getAvatarsUrl(), "");
    EXPECT_EQ(config.getAddMoneyAmountStep('P'), 200000);
    EXPECT_EQ(config.getAddMoneyPeriod('P'), 3600);
    EXPECT_EQ(config.getAddMoneyPeriod('R'), 0);
    EXPECT_EQ(config.getSpinPrizeMaxMultiplier("x"), 0u);
    EXPECT_FALSE(config.matchMixedGame("HORSE", {'H'}, 0));
    EXPECT_TRUE(config.getEndpointList("x").m_type.empty());
}

// --- endpoint lists -----------------------------------------------------------------------------

TEST_F(Queries, EndpointListsPreferThisPlatformAndPutTheCurrentAddressFirst)
{
    loadOptions(R"(<option name="webApiUrl" value="https://w3/"/>
                   <option name="Api2Url" value="https://new:8443/v2/api"/>)",
                R"(<reserved-endpoints>
                     <endpoints type="webApiUrl" platform="win">
                       <endpoint value="https://w1/" ping="https://w1/ping"/><endpoint value="https://w2/"/>
                       <endpoint value="https://w3/" ping="https://w3/p"/></endpoints>
                     <endpoints type="webApiUrl"><endpoint value="https://any/"/></endpoints>
                     <endpoints type="Api2Url" platform="any"><endpoint value="https://a1/" ping="https://a1/ping"/></endpoints>
                     <endpoints type="Zed" platform="linux"><endpoint value="https://z/"/></endpoints>
                     <endpoints type="Empty"><endpoint value=""/></endpoints>
                     <endpoints type="Bad"><endpoint value="not a url"/></endpoints>
                   </reserved-endpoints>)");
    ASSERT_EQ(config.m_httpEndpoints.size(), 2u);
    EXPECT_EQ(config.m_httpEndpoints[0].m_type, "webApiUrl");
    EXPECT_THAT(config.getEndpointPairs("webApiUrl"),
                ElementsAre(Pair("https://w3/", "https://w3/p"), Pair("https://w1/", "https://w1/ping"), Pair("https://w2/", "")));
    EXPECT_THAT(config.getEndpointPairs("Api2Url"),
                ElementsAre(Pair("https://new:8443/v2/api", "https://new:8443/ping"), Pair("https://a1/", "https://a1/ping")));
}

TEST_F(Queries, PingResultsSurviveAReloadForUnchangedEndpoints)
{
    const std::string lists = R"(<reserved-endpoints><endpoints type="updates">
        <endpoint value="https://u1/" ping="https://u1/ping"/><endpoint value="https://u2/"/></endpoints></reserved-endpoints>)";
    loadOptions("", lists);
    config.setEndpointState("updates", {true, true, "https://u1/", "https://u1/ping"});
    config.setEndpointState("updates", {true, false, "https://u2/", ""});
    loadOptions("", lists);
    const auto entries = config.getEndpointList("updates").m_endpoints;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].m_pinged && entries[0].m_pingSucceeded);
    EXPECT_TRUE(entries[1].m_pinged && !entries[1].m_pingSucceeded);
}

} // namespace
} // namespace Poker::test
