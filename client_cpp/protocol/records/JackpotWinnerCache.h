#pragma once

#include "base/CStringUtf8.h"
#include "protocol/records/JackpotWinner.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One cached jackpot winner with the type and money type of the jackpot it belongs to.
class JackpotWinnerCache : public Record<JackpotWinnerCache> {
public:
    std::int32_t jt = '_';
    std::int32_t mt = '_';
    vex::base::CStringUtf8 pdn;
    std::uint64_t pid = 0;
    JackpotWinner jw;
};
extern template struct RecordCodec<JackpotWinnerCache>;

} // namespace Poker
