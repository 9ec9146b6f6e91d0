#pragma once

// Text formats that print an enumeration value as its converter key ("default" for a value
// the converter does not know), for the text entries of record schemas.

#include "base/CStringUtf8.h"

#include <cstdint>

namespace Poker::rec {

struct GameTypeKey {
    static void text(vex::base::CStringUtf8& out, std::int32_t value);
};
struct PotTypeKey {
    static void text(vex::base::CStringUtf8& out, std::int32_t value);
};
struct MoneyTypeKey {
    static void text(vex::base::CStringUtf8& out, std::int32_t value);
};
struct MoneyTransactionTypeKey {
    static void text(vex::base::CStringUtf8& out, std::int32_t value);
};
struct TournamentTypeKey {
    static void text(vex::base::CStringUtf8& out, std::int32_t value);
};
struct ClubFeatureTypeKey {
    static void text(vex::base::CStringUtf8& out, std::int32_t value);
};

} // namespace Poker::rec
