#pragma once

#include <functional>

namespace Poker::startup {

// SIGTERM and SIGINT reach `onQuit` on the GUI thread (through a pipe the handler writes one byte
// into), so a request to quit ends the event loop and start-up shuts down in its usual order.
// Call once the application object exists; false when the pipe or a handler cannot be set up.
bool quitOnTerminationSignals(std::function<void()> onQuit);

} // namespace Poker::startup
