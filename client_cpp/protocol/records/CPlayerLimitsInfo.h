#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"
#include "protocol/serialization/SerializationTypes.h"

#include <map>

namespace Poker {

// A player's responsible-gaming limits, by limit type (the numbers of PlayerLimitType).
// Old peers (below protocol 304) know a fixed set of six limit types; newer ones a counted list.
class CPlayerLimitsInfo : public Record<CPlayerLimitsInfo> {
public:
    struct CLimit {
        vex::base::CStringUtf8 m_start;
        vex::base::CStringUtf8 m_end;
        int64 m_amount = 0;
        int64 m_param = 0;
        int64 m_futureAmount = 0;
    };

    CPlayerLimitsInfo() = default;

    // A copy of the limit of that type; empty texts and zeros when there is none.
    CLimit getLimit(int limitType) const;
    bool hasLimit(int limitType) const;

    uint64 m_playerId = 0;
    char m_moneyType = 'P';
    bool m_forceChange = false;
    std::map<int, CLimit> m_limits;
};
extern template struct RecordCodec<CPlayerLimitsInfo>;

} // namespace Poker
