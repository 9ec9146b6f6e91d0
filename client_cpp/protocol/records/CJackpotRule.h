#pragma once

#include "base/CStringUtf8.h"
#include "protocol/records/CJackpotPart.h"
#include "protocol/records/JackpotInfo.h"
#include "protocol/records/JackpotWinner.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The rules of one jackpot: the jackpot, the parts that say which games, stakes and hands win
// what share, and the latest winners.
class CJackpotRule : public Record<CJackpotRule> {
public:
    JackpotInfo jackpot;
    std::vector<CJackpotPart> jackpotParts;
    std::vector<JackpotWinner> jackpotWinners;
};
extern template struct RecordCodec<CJackpotRule>;

} // namespace Poker
