#pragma once

#include "protocol/money/Funds.h"
#include "protocol/records/CPlayerStatisticBaseInfo.h"

#include <cstdint>

namespace Poker {

// A player's statistic for one game type: the hand count and the server's figures (vpip,
// pfr, three-bets, continuation bets, showdowns ...). The record computes nothing from them.
// Its wire form is its own: the hand count travels in 4 bytes here, not as the base's var-int.
class CPlayerStatisticInfo : public Record<CPlayerStatisticInfo, CPlayerStatisticBaseInfo> {
public:
    std::int32_t GT = 0;       // game-type letter
    char statisticType = 'A';  // kind letter of the statistic
    Funds BB = 0;
    std::uint32_t vpip = 0;
    std::uint32_t pfr = 0;
    std::uint32_t bet3 = 0;
    std::uint32_t foldToBet3 = 0;
    std::uint32_t afq = 0;
    std::uint32_t cbet = 0;
    std::uint32_t wtsd = 0;
    std::uint32_t wsd = 0;
    std::uint32_t wwsf = 0;
    std::uint32_t ats = 0;
    std::uint32_t hw = 0;
    std::uint32_t tfs = 0;
    std::uint32_t tfsSb = 0;
    std::uint32_t tfsBb = 0;
    std::uint32_t tfsO = 0;
    std::uint32_t foldToCbet = 0;
    std::uint32_t checkRaise = 0;
    std::uint32_t openLimp = 0;
    std::uint32_t openRaise = 0;
    std::uint32_t openLimpTrashHand = 0;
    std::uint32_t openRaiseTrashHand = 0;
    std::uint32_t bet3TrashHand = 0;

    // The text between "CPlayerStatisticInfo( " and " )".
    void appendFields(vex::base::CStringUtf8& out, std::uint32_t protocolVersion) const;
};
extern template struct RecordCodec<CPlayerStatisticInfo>;

} // namespace Poker
