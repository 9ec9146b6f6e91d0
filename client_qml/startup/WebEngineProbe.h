#pragma once

#include <QString>

namespace Poker::startup {

// What the program knows about its web engine: the Chromium version text of the Qt WebEngine it
// was built with, empty when the build has none.
struct WebEngineInfo {
    QString version;
};

// True when no minimum is asked (0) or the engine's leading version number is at least `minimumMajor`.
bool webEngineSatisfies(const WebEngineInfo& engine, int minimumMajor);

// The check before the first window: on failure a crash-report message, then the player is told
// what to install (there is no installer to run here). False ends start-up with 881.
bool ensureWebEngine(const WebEngineInfo& engine, int minimumMajor);

} // namespace Poker::startup
