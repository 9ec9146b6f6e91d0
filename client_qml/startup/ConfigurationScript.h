#pragma once

#include <QString>

class QJSEngine;

namespace Poker::common {
class CPokerConfiguration;
}

namespace Poker::startup {

// The resource the configuration script is read from; nothing outside the program can supply it.
inline constexpr const char* kConfigurationScriptPath = ":/PokerConfiguration.js";

struct ConfigurationOutcome {
    int code = 1;       // 1 success, else 663..666 (see ExitCodes.h)
    QString errorText;  // empty on success
};

// Evaluates the script text (one function declaration) in `engine`, calls the function with the
// configuration and the idiom ("phone", "tablet" or "desktop"), validates the configuration and
// locks it; the lock happens whatever failed.
ConfigurationOutcome applyConfigurationScript(QJSEngine& engine, const QString& scriptText,
                                              common::CPokerConfiguration& configuration, const QString& idiom);

// The idiom text the script receives.
QString configurationIdiomName();

// Runs the compiled-in script against the configuration object. 1 on success; on failure the
// error box has been shown and the result is 663..666. The script's engine lives on.
int runConfigurationScript();

} // namespace Poker::startup
