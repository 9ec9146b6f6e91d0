#pragma once

// Text helpers of the game states' log forms. None of them throws because of a value.

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"

#include <cstdint>
#include <vector>

namespace Poker::gs {

// A one-character code (a shared-prize type, a casino card or bet type shown as a letter):
// 1 to 127 as that character, 0 as the two characters "\0", anything else (which is no
// character of its own) as a "\x" escape of its value, so that a state with an odd code
// can still be logged.
void appendCodeChar(vex::base::CStringUtf8& out, std::int64_t code);
// An amount through the display money text (no money type of its own).
vex::base::CStringUtf8 money(Funds amount);
// "%0.13g".
void appendDouble(vex::base::CStringUtf8& out, double value);
// Every element followed by `separator`.
template <class V, class F>
void appendEach(vex::base::CStringUtf8& out, const V& values, const char* separator, F&& appendOne)
{
    for (const auto& v : values) {
        appendOne(out, v);
        out.append(separator);
    }
}
// "*" for true, "_" for false, one character per element.
void appendBits(vex::base::CStringUtf8& out, const std::vector<bool>& bits);

} // namespace Poker::gs
