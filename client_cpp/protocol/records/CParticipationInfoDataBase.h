#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The player's part in one hand as the history keeps it ("MyGamesCashHands",
// "HandsListForReplay" and the other history lists).
class CParticipationInfoDataBase : public Record<CParticipationInfoDataBase> {
public:
    std::uint64_t participationId = 0;
    std::uint64_t gameId = 0;
    std::uint64_t tableId = 0;
    std::uint64_t playerId = 0;
    vex::base::CStringUtf8 cards; // as text
    Funds bet = 0;
    Funds pot = 0;
    bool isOut = false;
    std::uint64_t outRound = 0;
    bool isWin = false;
    std::int64_t rake = 0; // thousandths
    vex::base::CStringUtf8 highComb;
    vex::base::CStringUtf8 lowComb;
    bool cardsShown = false;
    Funds stackAtHandEnd = 0;
    std::uint64_t playerEntryIdx = 0;
    std::uint64_t loginSessionId = 0;
    std::int32_t scorePoints = 0;
    std::int32_t wonPoints = 0;
    std::int32_t totalPoints = 0;
    Funds extras = 0;
    std::uint64_t playerOnTableId = 0;
    std::uint64_t playerInTournamentId = 0;
    bool isRabbitHuntingPerformed = false;

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
};
extern template struct RecordCodec<CParticipationInfoDataBase>;

} // namespace Poker
