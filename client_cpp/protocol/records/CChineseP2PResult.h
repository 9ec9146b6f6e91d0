#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/ISerializable.h"

#include <cstdint>

namespace Poker {

// What one player scored against one opponent in a Chinese poker hand.
class CChineseP2PResult : public ISerializable {
public:
    std::uint64_t playerId = 0;
    std::uint64_t opponentId = 0;
    std::int32_t points = 0;

    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    friend bool operator==(const CChineseP2PResult& a, const CChineseP2PResult& b)
    {
        return a.playerId == b.playerId && a.opponentId == b.opponentId && a.points == b.points;
    }
};

} // namespace Poker
