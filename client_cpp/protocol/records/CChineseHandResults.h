#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// Each player's total for one Chinese poker hand.
class CChineseHandResults : public Record<CChineseHandResults> {
public:
    struct PlayerPoints {
        std::uint64_t playerId = 0;
        std::int32_t points = 0;
        friend bool operator==(const PlayerPoints&, const PlayerPoints&) = default;
    };

    std::int32_t handNumber = -1; // one byte on the wire: reads back as 0..255
    std::vector<PlayerPoints> playerPoints; // at most 255 on the wire

    explicit CChineseHandResults(std::int32_t hand = -1) : handNumber(hand) {}

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    friend bool operator==(const CChineseHandResults& a, const CChineseHandResults& b)
    {
        return a.handNumber == b.handNumber && a.playerPoints == b.playerPoints;
    }
};
extern template struct RecordCodec<CChineseHandResults>;

} // namespace Poker
