#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"

#include <cstdint>

namespace Poker::rec {

// Helpers of the hand-written text forms. None of them throws because of a value: the
// texts are log lines.

// The letter of a one-letter code (its low byte), printed like a game type's character:
// printable ASCII as itself, 0 as the two characters "\0", any other byte as "\xNN".
void appendLetter(vex::base::CStringUtf8& out, std::int32_t code);
// "true" / "false".
void appendBoolWord(vex::base::CStringUtf8& out, bool value);
// "1" / "0".
inline void appendBit(vex::base::CStringUtf8& out, bool value) { out.append(value ? '1' : '0'); }
// An amount of no particular money type, formatted without display conversion.
vex::base::CStringUtf8 plainMoney(Funds amount);

// The same as value formats of the text entries (rec::TextOf<R>::show<&R::m, rec::Letter>).
struct Letter {
    static void text(vex::base::CStringUtf8& out, std::int32_t code) { appendLetter(out, code); }
};
struct Money {
    static void text(vex::base::CStringUtf8& out, Funds amount) { out.append(plainMoney(amount)); }
};

} // namespace Poker::rec
