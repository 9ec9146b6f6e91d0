// The configuration object: compiled-in defaults, script assignments, the buy-in slider lists,
// validation, and the lock that ends the process on a late change.
#include "base/Exceptions.h"
#include "base/tests/TestSupport.h"
#include "config/CPokerConfiguration.h"
#include "startup/ExitCodes.h"

#include <gtest/gtest.h>

#include <QJSEngine>
#include <QMetaProperty>

#include <cmath>
#include <set>

namespace Poker::common::test {
namespace {

using vex::base::test::messageOf;

// The object as a configuration script sees it, with a counter of configurationChanged.
struct Scripted {
    CPokerConfiguration config;
    QJSEngine engine;
    int changes = 0;

    Scripted()
    {
        QJSEngine::setObjectOwnership(&config, QJSEngine::CppOwnership);
        engine.globalObject().setProperty("pokerConfiguration", engine.newQObject(&config));
        QObject::connect(&config, &CPokerConfiguration::configurationChanged, [this] { ++changes; });
    }
    // The script's result, or "Error: <text>" when it threw.
    QString run(const QString& script)
    {
        const QJSValue result = engine.evaluate(script);
        return result.isError() ? result.toString() : result.toVariant().toString();
    }
    QVariant read(const char* name) const { return config.property(name); }
};

TEST(ConfigurationTest, HasTheDocumentedPropertiesAndDefaults)
{
    CPokerConfiguration config;
    const QMetaObject* meta = config.metaObject();
    EXPECT_EQ(meta->propertyCount() - QObject::staticMetaObject.propertyCount(), 224);

    int booleans = 0, trueByDefault = 0;
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        EXPECT_TRUE(property.hasNotifySignal() || !property.isWritable() ||
                    QByteArray(property.name()).startsWith("buyInSliderButtons"))
            << property.name();
        if (property.metaType().id() == QMetaType::Bool) {
            ++booleans;
            trueByDefault += property.read(&config).toBool();
        }
    }
    EXPECT_EQ(booleans, 156);
    EXPECT_EQ(trueByDefault, 15);

    const QVariantMap byName = {{"sortRole", "Name"}, {"ascendingOrder", true}};
    const QVariantMap byPlace = {{"sortRole", "Place"}, {"ascendingOrder", true}};
    const QVariantMap byState = {{"sortRole", "State"}, {"ascendingOrder", true}};
    const std::vector<std::pair<const char*, QVariant>> defaults = {
        {"lobbyWsURI", "/"},
        {"wsUserAgent", "unknown/1.0"},
        {"maxLoaderParallelDownloads", 1},
        {"timeToShowLastPlayerAction", 4294967295u},
        {"tableSceneAnimationDurationFactor", 1.0},
        {"truncatedToThousandsStartValue", qlonglong(1000)},
        {"specificMoneyTypeToUseWithRealMoneyInFilter", 95},
        {"checkServerCertificate", true},
        {"useAutoUpdate", false},
        {"defaultColumnsToSortTournamentsList", QVariantList{byState, byName}},
        {"defaultColumnForSortPlayersListInTournamentLobby", QVariantMap{{"waitstart", byName}, {"started", byPlace}}},
    };
    for (const auto& [name, value] : defaults)
        EXPECT_EQ(config.property(name), value) << name;
    EXPECT_EQ(config.m_tournamentSpeeds, QList<int>{2147483647});
    EXPECT_EQ(config.m_clubTournamentAllowedLevelTimeSeconds, (QList<int>{180, 300, 480, 600}));
    EXPECT_EQ(config.m_tableAllowedStakeTypes, (QList<int>{0, 4, 3, 2, 1}));
}

TEST(ConfigurationTest, ScriptsAssignValuesAndOnlyRealChangesAreAnnounced)
{
    Scripted s;
    s.run("pokerConfiguration.useAutoUpdate = true;"
          "pokerConfiguration.tournamentAllowedMaxPlayers = [2, 6];"
          "pokerConfiguration.lobbyWsURI = '/ws';");
    EXPECT_EQ(s.changes, 3);
    EXPECT_TRUE(s.config.m_useAutoUpdate);
    EXPECT_EQ(s.config.m_tournamentAllowedMaxPlayers, (QList<int>{2, 6}));
    EXPECT_EQ(s.config.m_lobbyWsURI, "/ws");
    s.run("pokerConfiguration.useAutoUpdate = true; pokerConfiguration.tournamentAllowedMaxPlayers = [2, 6];"
          "pokerConfiguration.tableSceneAnimationDurationFactor = 1.0;");
    EXPECT_EQ(s.changes, 3);
    // Read-only properties ignore scripts; the history switches follow their table switches.
    s.run("pokerConfiguration.enableAppsFlyer = true;");
    s.run("pokerConfiguration.useSortedHandCardsInOmaha = true;");
    EXPECT_EQ(s.read("enableAppsFlyer"), false);
    EXPECT_EQ(s.read("useSortedHandCardsInOmahaHistory"), true);
    EXPECT_EQ(s.read("useSortedHandCardsInHoldemHistory"), false);
}

TEST(ConfigurationTest, SliderListsReadAsMapsAndBadElementsEmptyThem)
{
    Scripted s;
    const QVariantList defaults = s.read("buyInSliderButtons").toList();
    ASSERT_EQ(defaults.size(), 4);
    const QStringList types = {"Min", "Percent", "Percent", "Max"};
    const double values[] = {0.0, 0.3333333333333333, 0.6666666666666666, 0.0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(defaults[i].toMap()["type"].toString(), types[i]);
        EXPECT_NEAR(defaults[i].toMap()["value"].toDouble(), values[i], 1e-15);
    }
    EXPECT_EQ(s.run("pokerConfiguration.buyInSliderButtonsWithBlinds = [{type: 'BigBlind', value: 20}];"
                    "JSON.stringify(pokerConfiguration.buyInSliderButtonsWithBlinds)"),
              R"([{"type":"BigBlind","value":20}])");

    const std::vector<std::pair<const char*, const char*>> errors = {
        {"[{type: 'Min', value: 0}, {type: 'min', value: 1}]",
         "Error: Invalid object is passed to buyInSliderButtons property. Wrong type value min"},
        {"[{type: 'Max'}]", "Error: Invalid object is passed to buyInSliderButtons property. The object must have "
                            "fields: type (string) and value (double)"},
        {"[{type: 'Max', value: 'lots'}]",
         "Error: Invalid object is passed to buyInSliderButtons property. Can't convert lots to double"},
    };
    for (const auto& [list, message] : errors) {
        s.config.m_buyInSliderButtons = {{BuyInSliderButton::Max, 0.0}};
        EXPECT_EQ(s.run(QString("pokerConfiguration.buyInSliderButtons = %1;").arg(list)), message);
        EXPECT_TRUE(s.read("buyInSliderButtons").toList().isEmpty()) << list;
    }
    EXPECT_EQ(s.changes, 0);
}

struct ValidateCase {
    const char* script;
    const char* error; // empty: passes
};

TEST(ConfigurationTest, ValidateChecksTheRulesInOrder)
{
    const std::vector<ValidateCase> cases = {
        {"c.useGeoLocationCheckForLogin = true; c.useGeoLocationStartAtTableOpen = true;",
         "Poker Configuration error: useGeoLocationStartAtLogin and useGeoLocationStartAtTableOpen must be disabled "
         "while useGeoLocationCheckForLogin enabled!"},
        {"c.useGeoLocationCheckForLogin = true; c.useGeoLocationStartAtLogin = true;"
         "c.useGeoLocationCheckForLoginWithCountries = ['MT'];",
         ""},
        {"c.cardSqueezeFeatureEnabled = true; c.cardSqueezeMaxCards = 0; c.cardSqueezeTurnTimeDurationPercents = 1;",
         "Poker Configuration error: cardSqueezeMaxCards must be greater than zero!"},
        {"c.cardSqueezeFeatureEnabled = true; c.cardSqueezeTurnTimeDurationPercents = 0.0;",
         "Poker Configuration error: cardSqueezeTurnTimeDurationPercents must be in range '> 0.0 && < 1.0'!"},
        {"c.cardSqueezeFeatureEnabled = true; c.cardSqueezeTurnTimeDurationPercents = 1.0;",
         "Poker Configuration error: cardSqueezeTurnTimeDurationPercents must be in range '> 0.0 && < 1.0'!"},
        {"c.cardSqueezeTurnTimeDurationPercents = 7;", ""},
    };
    for (const ValidateCase& c : cases) {
        Scripted s;
        s.run(QString("var c = pokerConfiguration; ") + c.script);
        EXPECT_EQ(messageOf<vex::base::ELogicError>([&] { s.config.validate(); }), *c.error ? c.error : "<no exception>")
            << c.script;
    }
    Scripted s;
    s.run("pokerConfiguration.useGeoLocationCheckForLogin = true;"
          "pokerConfiguration.useGeoLocationCheckForLoginWithCountries = ['MT'];"
          "pokerConfiguration.webApiClientId = 'client-7';");
    s.config.validate();
    EXPECT_FALSE(s.config.m_useGeoLocationCheckForLogin);
    EXPECT_EQ(s.config.m_clientSkinKey, "client-7");
    s.config.m_clientSkinKey = "own";
    s.config.validate();
    EXPECT_EQ(s.config.m_clientSkinKey, "own");
}

struct LockCase {
    const char* script;
    int lowGraphicsAfterLock;
    bool earlyAccessAfterLock;
};

TEST(ConfigurationTest, LockCompletesTheLowGraphicsLimitAndEarlyAccess)
{
    const std::vector<LockCase> cases = {
        {"", 12, false},
        {"c.maxTableDialogsNumber = 8;", 2147483647, false},
        {"c.maxTableDialogsNumberToEnableLowGraphicsMode = 30;", 30, false},
        {"c.useEarlyAccessFeature = true;", 12, false},
        {"c.useEarlyAccessFeature = true; c.useAutoUpdate = true;", 12, true},
    };
    for (const LockCase& c : cases) {
        Scripted s;
        s.run(QString("var c = pokerConfiguration; ") + c.script);
        s.config.setReadOnly();
        s.config.setReadOnly();
        EXPECT_EQ(s.config.m_maxTableDialogsNumberToEnableLowGraphicsMode, c.lowGraphicsAfterLock) << c.script;
        EXPECT_EQ(s.config.m_useEarlyAccessFeature, c.earlyAccessAfterLock) << c.script;
    }
}

TEST(ConfigurationDeathTest, ALateChangeEndsTheProcessWith69)
{
    EXPECT_EXIT(
        {
            Scripted s;
            s.config.setReadOnly();
            s.run("pokerConfiguration.maxTableDialogsNumber = 7;");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(69),
        "!!!! CPokerConfiguration: a property value changed in read-only mode, exiting\\.\\.\\.");
}

TEST(ConfigurationDeathTest, AllowedLateChangesKeepTheProcessRunning)
{
    EXPECT_EXIT(
        {
            Scripted s;
            s.config.setReadOnly();
            const QString result = s.run(
                "var c = pokerConfiguration; c.maxTableDialogsNumber = c.maxTableDialogsNumber;"
                "c.lobbyWsURI = '/'; c.buyInSliderButtons = [{type: 'Max', value: 0}];"
                "c.buyInSliderButtonsWithBlinds = []; c.gamesConfiguration.enableBadugi = true;"
                "c.tableStakesConfiguration.micro = 5; 'ran'");
            std::_Exit(result == "ran" && s.config.m_gamesConfiguration->m_enableBadugi ? 7 : 1);
        },
        ::testing::ExitedWithCode(7), "");
}

TEST(ExitStatusDeathTest, LargeCodesReachTheParentAsDistinctStatuses)
{
    using namespace Poker::startup;
    const std::vector<std::pair<int, int>> statuses = {
        {kExitConfigurationScriptMissing, 163}, {kExitConfigurationScriptError, 164},
        {kExitConfigurationFunctionMissing, 165}, {kExitConfigurationInvalid, 166},
        {kExitWebViewRuntimeMissing, 181}, {kExitLateConfigurationChange, 69},
        {kExitSecondInstance, 2}, {kExitRelaunchForCleanUp, 1}, {kExitCancelled, 255}};
    std::set<int> seen;
    for (const auto& [code, status] : statuses) {
        EXPECT_TRUE(seen.insert(status).second) << code;
        EXPECT_EXIT(std::_Exit(toExitStatus(code)), ::testing::ExitedWithCode(status), "") << code;
    }
}

TEST(GamesConfigurationTest, RummyFollowsItsKindsAndStakesObjectsAreIndependent)
{
    Scripted s;
    s.run("var g = pokerConfiguration.gamesConfiguration; g.enableRummyGames = true;");
    EXPECT_EQ(s.run("g.enableRummyGames"), "false");
    EXPECT_EQ(s.run("g.enableRummyOkeyPool = true; g.enableRummyGames"), "true");
    s.run("pokerConfiguration.tableStakesConfiguration.low = 25");
    EXPECT_EQ(s.config.m_tableStakesConfiguration->m_low, 25);
    EXPECT_EQ(s.config.m_sngBuyInPlusEntryFeeLevelConfiguration->m_low, 0);
    EXPECT_EQ(s.config.m_scheduledBuyInPlusEntryFeeLevelConfiguration->m_low, 0);
    EXPECT_EQ(s.changes, 0);
}

} // namespace
} // namespace Poker::common::test
