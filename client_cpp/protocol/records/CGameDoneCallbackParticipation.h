#pragma once

#include "base/CStringUtf8.h"
#include "protocol/cards/CCardsSet.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One participant of a finished game, as the service reports it to outside systems.
class CGameDoneCallbackParticipation : public Record<CGameDoneCallbackParticipation> {
public:
    std::uint64_t playerId = 0;
    vex::base::CStringUtf8 externalId;
    vex::base::CStringUtf8 externalSystemCode;
    vex::base::CStringUtf8 externalSessionId;
    std::uint64_t skinId = 0;
    Funds bet = 0;
    Funds pot = 0;
    Funds rake = 0;
    bool isOut = false;
    std::uint64_t outRound = 0;
    bool isWin = false;
    std::int32_t rummyResult = 7;
    CCardsSet highComb;
    vex::base::CStringUtf8 highCombinationCode;
    vex::base::CStringUtf8 lowCombinationCode;
    bool isAway = false;
    bool isSB = false;
    bool isBB = false;
    bool isStraddle = false;
    CCardsSet cards;
    Funds stackAtBegin = 0;
    Funds stackAtEnd = 0;
    Funds betOnPreflop = 0;
    Funds betOnFlop = 0;
    Funds betOnTurn = 0;
    Funds betOnRiver = 0;
    Funds insuranceFee = 0;
    Funds insuranceClaim = 0;
    std::uint64_t playerOnTableId = 0;
    std::uint64_t playerInTournamentId = 0;
    std::int32_t scorePoints = 0;
    std::int32_t wonPoints = 0;
    std::int32_t totalPoints = 0;
    std::int32_t rank = 0;
    std::int64_t jackpotPotAmountX100 = 0;
    std::int64_t jackpotRakeAmountX100 = 0;
};
extern template struct RecordCodec<CGameDoneCallbackParticipation>;

} // namespace Poker
