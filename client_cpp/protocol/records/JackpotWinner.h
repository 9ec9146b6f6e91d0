#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One recent winner of a jackpot.
class JackpotWinner : public Record<JackpotWinner> {
public:
    vex::base::CStringUtf8 d; // date and time of the win
    vex::base::CStringUtf8 n; // nick
    std::uint64_t av = 0;     // avatar id
    Funds a = 0;              // amount won

    friend bool operator==(const JackpotWinner& x, const JackpotWinner& y)
    {
        return x.d == y.d && x.n == y.n && x.av == y.av && x.a == y.a;
    }
};
extern template struct RecordCodec<JackpotWinner>;

} // namespace Poker
