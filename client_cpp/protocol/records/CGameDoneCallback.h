#pragma once

#include "base/CStringUtf8.h"
#include "protocol/cards/CCardsSet.h"
#include "protocol/money/Funds.h"
#include "protocol/records/CGameDoneCallbackParticipation.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <array>
#include <vector>

namespace Poker {

// The summary of a finished game and of every participant, as the service reports it to
// outside systems. `lowerRowsCards` always holds the three further board rows.
class CGameDoneCallback : public Record<CGameDoneCallback> {
public:
    std::uint64_t gameId = 0;
    std::uint64_t tableId = 0;
    std::uint64_t tournamentId = 0;
    Funds totalRake = 0;
    vex::base::CStringUtf8 start;
    vex::base::CStringUtf8 end;
    CCardsSet cards;
    std::array<CCardsSet, 3> lowerRowsCards;
    double rakePart = 0;
    Funds rakeCap = 0;
    std::uint64_t numOnFlop = 0;
    std::uint64_t numOnTurn = 0;
    std::uint64_t numOnRiver = 0;
    std::uint64_t numOnShowdown = 0;
    std::int32_t gameType = 0;
    std::int32_t moneyType = '_';
    Funds smallBlind = 0;
    Funds bigBlind = 0;
    Funds ante = 0;
    Funds unclaimedPot = 0;
    std::vector<CGameDoneCallbackParticipation> participations;
};
extern template struct RecordCodec<CGameDoneCallback>;

} // namespace Poker
