#include "startup/ConfigurationScript.h"

#include "startup/ExitCodes.h"
#include "startup/StartupPrompts.h"

#include "base/Exceptions.h"
#include "clientcore/app/CCoreSimpleAppManager.h"
#include "config/CPokerConfiguration.h"

#include <QDebug>
#include <QFile>
#include <QJSEngine>
#include <QTextStream>

namespace Poker::startup {

namespace {

ConfigurationOutcome callConfigureFunction(QJSEngine& engine, const QString& scriptText,
                                           common::CPokerConfiguration& configuration, const QString& idiom)
{
    // The parentheses make the script's function declaration the value of the evaluation.
    QJSValue function = engine.evaluate(QLatin1Char('(') + scriptText + QLatin1Char(')'),
                                        QString::fromLatin1(kConfigurationScriptPath), 1);
    if (!function.isCallable())
        return {kExitConfigurationScriptError,
                QStringLiteral("PokerConfiguration.js doesn't contain proper configurePoker() function.\n"
                               "Please validate the PokerConfiguration.js content.")};
    // The object belongs to the program: no collection of this engine may delete it.
    QJSEngine::setObjectOwnership(&configuration, QJSEngine::CppOwnership);
    const QJSValue value = function.call({engine.newQObject(&configuration), QJSValue(idiom)});
    // A function that returns nothing has not said that it succeeded ("undefined" is no answer).
    const QString result = value.isUndefined() || value.isNull() ? QString() : value.toString();
    qDebug().noquote() << result;
    if (result.isEmpty() || result.contains(QLatin1String("error"), Qt::CaseInsensitive)) {
        const QString text = result.isEmpty()
                                 ? QStringLiteral("An error occrured during execution of the configuration script.")
                                 : result;
        return {kExitConfigurationFunctionMissing,
                text + QStringLiteral("\nPlease check the configurePoker() function of PokerConfiguration.js.")};
    }
    return {};
}

} // namespace

ConfigurationOutcome applyConfigurationScript(QJSEngine& engine, const QString& scriptText,
                                              common::CPokerConfiguration& configuration, const QString& idiom)
{
    ConfigurationOutcome outcome = callConfigureFunction(engine, scriptText, configuration, idiom);
    if (outcome.code != kExitConfigurationScriptError) {
        try {
            configuration.validate();
        } catch (const vex::base::ELogicError& e) {
            outcome = {kExitConfigurationInvalid, QString::fromUtf8(e.what())};
        }
    }
    configuration.setReadOnly();
    return outcome;
}

QString configurationIdiomName()
{
    if (cc::CCoreSimpleAppManager::isPhone())
        return QStringLiteral("phone");
    if (cc::CCoreSimpleAppManager::isTablet())
        return QStringLiteral("tablet");
    return QStringLiteral("desktop");
}

int runConfigurationScript()
{
    common::CPokerConfiguration& configuration = **common::configurationSingletonRef();
    ConfigurationOutcome outcome;
    QFile file(QString::fromLatin1(kConfigurationScriptPath));
    if (!file.open(QIODevice::ReadOnly)) {
        outcome = {kExitConfigurationScriptMissing,
                   file.errorString() + QStringLiteral("\nPlease check PokerConfiguration.js location.")};
        configuration.setReadOnly();
    } else {
        QTextStream stream(&file);
        const QString text = stream.readAll();
        file.close();
        static QJSEngine* engine = new QJSEngine; // kept for the rest of the process
        outcome = applyConfigurationScript(*engine, text, configuration, configurationIdiomName());
    }
    if (outcome.code != 1)
        showStartupError(QStringLiteral("Error configuring %1:\n").arg(QLatin1String(kProductName)) + outcome.errorText,
                         false);
    return outcome.code;
}

} // namespace Poker::startup
