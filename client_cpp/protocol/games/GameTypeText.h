#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>

namespace Poker {

// The character of a game type (its low byte) for texts: the character itself when it is
// printable ASCII, "\0" for 0 and a "\xNN" escape for any other byte, so that a text form
// never fails on an odd value.
vex::base::CStringUtf8 gameTypeCharText(std::int32_t gameType);

} // namespace Poker
