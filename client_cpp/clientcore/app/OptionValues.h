#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>

namespace Poker::cc {

// Player option values as the server and the settings carry them: texts. Colours are 32-bit
// values with red in the lowest byte, then green, blue, and alpha in the highest.

// True when the value without surrounding blanks is "1".
bool parseOptionBool(const vex::base::CStringUtf8& value);
// The trimmed value as a signed decimal 32-bit number; 0 when it is not one.
std::int32_t parseOptionInt(const vex::base::CStringUtf8& value);
// Stores a finite number and sets `found`; anything else changes neither.
void parseOptionDouble(const vex::base::CStringUtf8& value, double& result, bool& found);
// "#RRGGBB" (alpha 255) or "#AARRGGBB"; any other length after "#", or a digit that is not
// hexadecimal, gives 0. Without "#" the value is read as an unsigned hexadecimal number, and an
// unreadable one leaves the result unchanged.
void parseOptionColor(const vex::base::CStringUtf8& value, std::uint32_t& result);
// "#RRGGBB", or "#AARRGGBB" with alpha; upper-case digits.
vex::base::CStringUtf8 colorToHexText(std::uint32_t color, bool withAlpha);

} // namespace Poker::cc
