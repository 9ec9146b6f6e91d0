#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Poker {

// One played hand: ids, start and end, rake, the board (with up to three extra rows when
// the rest was dealt more than once), game, pot and money type, blinds and street counts
// ("GameDone" and the history lists). The game model of the user interface is this record.
class CGameInfo : public Record<CGameInfo> {
public:
    using Cards = std::vector<std::int32_t>; // card codes; at most 255 per list on the wire

    std::uint64_t gameId = 0;
    std::uint64_t tableId = 0;
    std::uint64_t fastFoldRealTableId = 0;
    vex::base::CStringUtf8 start; // date-time texts
    vex::base::CStringUtf8 end;
    Funds rake = 0;
    std::int64_t jackpotPotAmountX100 = 0;  // filled by the client, never on the wire
    std::int64_t jackpotRakeAmountX100 = 0; // filled by the client, never on the wire
    Cards tableCards;
    std::array<Cards, 3> lowerRowsCards;
    Cards restTableCards;
    std::int32_t gameType = 0;
    std::int32_t potType = 'F';
    std::int32_t moneyType = '_';
    double gameRatio = 0.0;
    std::int64_t gameAmount = 0;
    Funds cashDropAmount = 0;
    std::uint64_t numOnFlop = 0;
    std::uint64_t numOnTurn = 0;
    std::uint64_t numOnRiver = 0;
    std::uint64_t numOnShowdown = 0;
    Funds smallBlind = 0;
    Funds bigBlind = 0;
    Funds ante = 0;

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;

    // Every field, the client's own included; a NaN ratio never compares equal.
    friend bool operator==(const CGameInfo& a, const CGameInfo& b);
};
extern template struct RecordCodec<CGameInfo>;

} // namespace Poker
