#pragma once

#include "base/CStringUtf8.h"

#include <set>
#include <span>

// Process-wide constants of the data model and its neighbours. Each is made on first use (no
// order between files' statics to depend on) and never changes afterwards, so any thread
// reads it without a lock. The player-limit types of old protocol versions and the rummy card
// points live with the records and game states that use them.
namespace Poker::cdm {

// The product word that leads the client version text.
inline constexpr const char* kProductWord = "Velmora";

// The ClientVersion text: "Velmora;" and the version, or the product word alone when the
// version is empty or ends with ".".
vex::base::CStringUtf8 clientVersionText(const vex::base::CStringUtf8& version);

// The message types whose replies the connection-quality meter times.
const std::set<int>& timedMessageTypes();

// The custom options of the client configuration that hold lobby refresh intervals (seconds,
// default 30; the configuration jitters them on every read).
std::span<const char* const> refreshIntervalKeys() noexcept;

// The log categories of the data model and its neighbours, written to or not, so that the
// logging configuration can address each by name before anything has logged.
std::span<const char* const> dataModelLogCategories() noexcept;
// Creates every one of them with the logging manager (once; later calls do nothing).
void registerDataModelLogCategories();

} // namespace Poker::cdm
