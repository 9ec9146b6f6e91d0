#pragma once

namespace Poker::ui {

// Makes the native types of "Poker.ui" 1.0 and "Poker.web" 1.0 known to QML. Runs once per process,
// after the application object exists and before the first engine; every later engine sees them too.
void registerQmlTypes();

} // namespace Poker::ui
