#pragma once

#include "base/CStringUtf8.h"

#include <QStringList>

#include <functional>

namespace Poker::startup {

// Whether a stamp after "-s=" is fresh (written by the relaunch after an update).
using StampCheck = std::function<bool(const vex::base::CStringUtf8& stamp)>;

// True when an argument after the program name is "-s=" + a stamp that passes `isFresh`; a check
// that throws counts as not passing and the next argument is tried.
bool hasRelaunchArgument(const QStringList& arguments, const StampCheck& isFresh);
// The same with the application core's check (the default value cipher, 600 s).
bool hasRelaunchArgument(const QStringList& arguments);

} // namespace Poker::startup
