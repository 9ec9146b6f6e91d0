// The configuration script: its result decides 1 or 663..666, validation follows a failed
// function, and the configuration is locked whatever happened.
#include "config/CPokerConfiguration.h"
#include "startup/ConfigurationScript.h"
#include "startup/ExitCodes.h"

#include <gtest/gtest.h>

#include <QJSEngine>
#include <QPointer>

namespace Poker::startup::test {
namespace {

const QString kHint = QStringLiteral("\nPlease check the configurePoker() function of PokerConfiguration.js.");
const QString kBrokenSqueeze = QStringLiteral("config.cardSqueezeFeatureEnabled = true; config.cardSqueezeMaxCards = 0;");

struct ScriptCase {
    const char* name;
    QString script;
    int code;
    QString errorText; // exact, or the start of it when `prefixOnly`
    bool prefixOnly = false;
};

TEST(ConfigurationScript, ResultDecidesTheCodeAndTheObjectIsAlwaysLocked)
{
    const QString validationError =
        QStringLiteral("Poker Configuration error: cardSqueezeMaxCards must be greater than zero!");
    const ScriptCase cases[] = {
        {"success", "function configurePoker(c, i) { c.bonusCode = i; return 'Poker features have been successfully configured.' }",
         1, {}},
        {"error in any letter case", "function f(c, i) { return 'Configuration ErRoR in ' + i }", kExitConfigurationFunctionMissing,
         QStringLiteral("Configuration ErRoR in tablet") + kHint},
        {"empty result", "function f() { return '' }", kExitConfigurationFunctionMissing,
         QStringLiteral("An error occrured during execution of the configuration script.") + kHint},
        {"no result", "function f() { }", kExitConfigurationFunctionMissing,
         QStringLiteral("An error occrured during execution of the configuration script.") + kHint},
        {"throws", "function f() { throw new Error('lost') }", kExitConfigurationFunctionMissing,
         QStringLiteral("Error: lost") + kHint},
        {"not a function", "'a text'", kExitConfigurationScriptError,
         QStringLiteral("PokerConfiguration.js doesn't contain proper configurePoker() function.\n"
                        "Please validate the PokerConfiguration.js content.")},
        {"syntax error", "function f( {", kExitConfigurationScriptError, {}, true},
        {"invalid values", "function f(config) { " + kBrokenSqueeze + " return 'ok' }", kExitConfigurationInvalid,
         validationError},
        {"invalid values after a failed function", "function f(config) { " + kBrokenSqueeze + " return 'error' }",
         kExitConfigurationInvalid, validationError},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        common::CPokerConfiguration configuration;
        QJSEngine engine;
        const ConfigurationOutcome outcome =
            applyConfigurationScript(engine, c.script, configuration, QStringLiteral("tablet"));
        EXPECT_EQ(outcome.code, c.code);
        if (c.prefixOnly)
            EXPECT_EQ(outcome.errorText.isEmpty(), c.code == 1);
        else
            EXPECT_EQ(outcome.errorText.toStdString(), c.errorText.toStdString());
        EXPECT_TRUE(configuration.isReadOnly());
    }
}

TEST(ConfigurationScript, FunctionSeesTheObjectAndTheIdiom)
{
    common::CPokerConfiguration configuration;
    QJSEngine engine;
    const auto outcome = applyConfigurationScript(
        engine, QStringLiteral("function f(config, idiom) { config.bonusCode = 'for-' + idiom; return 'done' }"),
        configuration, QStringLiteral("phone"));
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(configuration.property("bonusCode").toString(), QStringLiteral("for-phone"));
}

TEST(ConfigurationScript, CollectingTheEngineKeepsTheConfiguration)
{
    common::CPokerConfiguration configuration;
    QPointer<QObject> alive(&configuration);
    QJSEngine engine;
    applyConfigurationScript(engine, QStringLiteral("function f(c) { return 'done' }"), configuration,
                             QStringLiteral("desktop"));
    engine.collectGarbage();
    EXPECT_FALSE(alive.isNull());
}

} // namespace
} // namespace Poker::startup::test
