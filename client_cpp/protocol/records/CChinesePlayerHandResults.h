#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The points of one row of a Chinese poker hand.
class CChinesePlayerHandResult : public Record<CChinesePlayerHandResult> {
public:
    std::int32_t handType = -1; // ChineseHandTypeConverter: -1 none, 0 front, 1 middle, 2 back
    std::int32_t points = 0;
    std::int32_t bonusPoints = 0;

    CChinesePlayerHandResult() = default;
    CChinesePlayerHandResult(std::int32_t type, std::int32_t rowPoints, std::int32_t bonus)
        : handType(type), points(rowPoints), bonusPoints(bonus)
    {
    }

    friend bool operator==(const CChinesePlayerHandResult& a, const CChinesePlayerHandResult& b)
    {
        return a.handType == b.handType && a.points == b.points && a.bonusPoints == b.bonusPoints;
    }
};
extern template struct RecordCodec<CChinesePlayerHandResult>;

// One player's row results and extra points in a Chinese poker hand.
class CChinesePlayerHandResults : public Record<CChinesePlayerHandResults> {
public:
    std::uint64_t playerId = 0;
    std::vector<CChinesePlayerHandResult> handResults; // at most 255 on the wire
    std::int32_t extraPoints = 0;

    // The three rows front, middle and back with no points.
    explicit CChinesePlayerHandResults(std::uint64_t player = 0);

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    friend bool operator==(const CChinesePlayerHandResults& a, const CChinesePlayerHandResults& b)
    {
        return a.playerId == b.playerId && a.extraPoints == b.extraPoints && a.handResults == b.handResults;
    }
};
extern template struct RecordCodec<CChinesePlayerHandResults>;

} // namespace Poker
