#pragma once

// Field codecs whose text differs from the plain number (for the records' .cpp files only).

#include "protocol/serialization/FieldCodecs.h"
#include "protocol/records/RecordText.h"

namespace Poker::rec {

// bool8 printed "true" / "false".
struct Bool8Word : Bool8 {
    static void text(vex::base::CStringUtf8& out, bool v) { appendBoolWord(out, v); }
};

// packed-i64 of thousandths, printed as the number divided by 1000 ("%0.13g").
struct Thousandths : Packed {
    static void text(vex::base::CStringUtf8& out, std::int64_t v) { appendDouble(out, static_cast<double>(v) / 1000.0); }
};

// A one-letter code in one signed byte, printed as the letter (odd bytes escaped).
struct LetterI8 : I8 {
    template <class T>
    static void text(vex::base::CStringUtf8& out, const T& v) { appendLetter(out, static_cast<std::int32_t>(v)); }
};

} // namespace Poker::rec
