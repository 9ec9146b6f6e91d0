#pragma once

#include "base/CStringUtf8.h"
#include "protocol/cards/CCardsSet.h"
#include "protocol/money/Funds.h"
#include "protocol/records/CPlayerActionDelayInfo.h"
#include "protocol/records/CallBreakGameResults.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// One player's share in a played hand: bets, pot, result flags, cards, money before and
// after, fees, points, the hand's statistic flags, call-break results and action delays
// ("GameDone", field "participations").
class CParticipationInfo : public Record<CParticipationInfo> {
public:
    // Bits of statFlags: 0 vpip, 1 pre-flop raise, then pairs for 3-bet, fold to 3-bet,
    // aggression, continuation bet, went to showdown, won at showdown, won when saw the
    // flop and attempt to steal.
    static constexpr int kStatFlagBits = 18;

    std::uint64_t plId = 0;
    std::uint64_t plEntryIdx = 0;
    Funds bet = 0;
    Funds pot = 0;
    CCardsSet cards;
    bool isOut = false;
    std::uint64_t outRnd = 0;
    bool isWin = false;
    std::int32_t rummyResult = 7;
    std::int64_t rake = 0;       // thousandths
    std::int64_t ratePoints = 0; // thousandths
    std::uint64_t jackpotPotAmountX100 = 0;
    std::uint64_t jackpotRakeAmountX100 = 0;
    Funds lastCashAmount = 0;
    bool lastCashValid = false;
    Funds firstCashAmount = 0;
    bool cardsShown = false;
    bool isAway = false;
    bool isSB = false;
    bool isBB = false;
    bool isStraddle = false;
    std::int32_t scorePoints = 0;
    std::int32_t wonPoints = 0;
    std::int32_t totalPoints = 0;
    std::uint64_t loginSessionId = 0;
    Funds extras = 0;
    Funds jackpotFeeFromWinningAmount = 0;
    Funds governmentFee = 0;
    Funds betOnPreflop = 0;
    Funds betOnFlop = 0;
    Funds betOnTurn = 0;
    Funds betOnRiver = 0;
    Funds insuranceFee = 0;
    Funds insuranceClaim = 0;
    std::int32_t rank = 0;
    vex::base::CStringUtf8 highComb;
    vex::base::CStringUtf8 lowComb;
    std::vector<CallBreakGameResults::SeatResult> callbreak;
    CPlayerActionDelayInfo delayInfo;
    std::uint32_t statFlags = 0;
    std::uint64_t potId = 0;
    std::uint64_t pitId = 0;
    bool isRabbitHuntingPerformed = false;

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
};
extern template struct RecordCodec<CParticipationInfo>;

} // namespace Poker
