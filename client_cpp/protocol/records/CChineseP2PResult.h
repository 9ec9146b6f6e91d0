#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// What one player scored against one opponent in a Chinese poker hand.
class CChineseP2PResult : public Record<CChineseP2PResult> {
public:
    std::uint64_t playerId = 0;
    std::uint64_t opponentId = 0;
    std::int32_t points = 0;

    friend bool operator==(const CChineseP2PResult& a, const CChineseP2PResult& b)
    {
        return a.playerId == b.playerId && a.opponentId == b.opponentId && a.points == b.points;
    }
};
extern template struct RecordCodec<CChineseP2PResult>;

} // namespace Poker
