#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A player who watches a table without a seat.
class CTableSpectatorInfo : public Record<CTableSpectatorInfo> {
public:
    std::uint64_t tableId = 0;
    std::uint64_t playerId = 0;
    std::uint64_t avatarId = 0;
    vex::base::CStringUtf8 nickName;
    vex::base::CStringUtf8 displayName;
    vex::base::CStringUtf8 lastVisitStamp; // date-time text as the server sends it
    std::uint64_t playerCountryId = 0;

    // The ordering of the spectator lists: the latest visit first (the stamps sort
    // chronologically as bytes).
    static bool visitedLater(const CTableSpectatorInfo& a, const CTableSpectatorInfo& b) noexcept
    {
        return a.lastVisitStamp > b.lastVisitStamp;
    }
};
extern template struct RecordCodec<CTableSpectatorInfo>;

} // namespace Poker
