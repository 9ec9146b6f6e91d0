#pragma once

#include "base/CStringUtf8.h"

namespace Poker {

// Writes one error line to the converters' log category "Poker.Config.CValueTextConverter"
// when that category is enabled for errors.
void logConverterError(const vex::base::CStringUtf8& text);

} // namespace Poker
