#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>

namespace vex::base {

// "[errorCode=<code>] " + the system's description of an errno value, or
// "no description" when the system has none for it.
CStringUtf8 osErrorText(std::int32_t code);

} // namespace vex::base
