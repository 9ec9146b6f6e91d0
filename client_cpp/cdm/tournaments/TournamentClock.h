#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>
#include <optional>

namespace Poker::cdm {

// A tournament's times as the player sees them. The server's date-times are on the server's
// clock: the client's clock minus the offset the configuration measured (local minus server).
// Everything is counted in 64-bit seconds. A record without a start time (empty, the null
// date, or text that is no date) has none: it is shown as such, never as the epoch.
std::optional<std::int64_t> tournamentSecondsToStart(const vex::base::CStringUtf8& startDate, double localNow,
                                                     double serverOffset);
// The start as the lobby lists it: the date-time text, or "no start time".
vex::base::CStringUtf8 tournamentStartText(const vex::base::CStringUtf8& startDate);

} // namespace Poker::cdm
