#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// The fees, counts and places of one entry of a completed tournament.
class CPlayerInTournamentFeesInfo : public Record<CPlayerInTournamentFeesInfo> {
public:
    std::uint64_t playerId = 0;
    std::uint64_t sid = 0;
    std::uint64_t playerEntryIdx = 0;
    Funds buyIn = 0;
    Funds extraBuyIn = 0;
    Funds entryFee = 0;
    Funds rebuyFee = 0;
    Funds addonFee = 0;
    std::uint32_t numberRebuy = 0;
    std::uint32_t numberAddon = 0;
    std::uint32_t placeFrom = 0;
    std::uint32_t placeTo = 0;
    std::int32_t level = 0;
    bool isp = false;
    std::int32_t spt = '_';
    vex::base::CStringUtf8 eid;
    vex::base::CStringUtf8 esc;
};
extern template struct RecordCodec<CPlayerInTournamentFeesInfo>;

} // namespace Poker
