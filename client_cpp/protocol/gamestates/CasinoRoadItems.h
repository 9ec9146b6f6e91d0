#pragma once

// The history records of the casino tables: their roads and statistics. They are decoded
// and shown in their messages' text forms only.

#include "protocol/serialization/ISerializable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Poker {

#define VEX_ROAD_ITEM_OPS                                                                                              \
    using ISerializable::read;                                                                                         \
    void write(COutStream& out) const override;                                                                        \
    void read(CInStream& in) override;                                                                                 \
    std::uint64_t size(std::uint32_t protocolVersion) const override;                                                  \
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override

// How often and how recently a bet type won.
class CSicBoMiniRoadItem : public ISerializable {
public:
    std::int32_t m_type = 0;
    std::uint32_t m_amount = 0;
    std::uint32_t m_last = 0xFFFFFFFFu;
    std::vector<bool> m_recent;
    VEX_ROAD_ITEM_OPS;
};

class CCowboyMiniRoadItem : public ISerializable {
public:
    std::uint32_t m_type = 0;
    std::uint32_t m_amount = 0;
    std::uint32_t m_last = 0xFFFFFFFFu;
    std::vector<bool> m_recent;
    VEX_ROAD_ITEM_OPS;
};

// One Sic Bo round: the three dice and the bet types that won.
class CSicBoBigRoadItem : public ISerializable {
public:
    std::array<std::uint64_t, 3> m_values{};
    std::vector<std::int32_t> m_betTypes;
    VEX_ROAD_ITEM_OPS;
};

// One Baccarat round: the winner and the bet types that won.
class CBaccaratRoadItem : public ISerializable {
public:
    explicit CBaccaratRoadItem(std::uint32_t winner = 0, std::vector<std::uint32_t> betTypes = {})
        : m_winner(winner), m_betTypes(std::move(betTypes))
    {
    }
    CBaccaratRoadItem(const CBaccaratRoadItem&) = default;
    CBaccaratRoadItem& operator=(const CBaccaratRoadItem&) = default;
    std::uint32_t m_winner;
    std::vector<std::uint32_t> m_betTypes;
    VEX_ROAD_ITEM_OPS;
};

class CBaccaratStatisticsItem : public ISerializable {
public:
    explicit CBaccaratStatisticsItem(std::uint32_t type = 0, std::uint32_t amount = 0) : m_type(type), m_amount(amount) {}
    CBaccaratStatisticsItem(const CBaccaratStatisticsItem&) = default;
    CBaccaratStatisticsItem& operator=(const CBaccaratStatisticsItem&) = default;
    std::uint32_t m_type;
    std::uint32_t m_amount;
    VEX_ROAD_ITEM_OPS;
};

#undef VEX_ROAD_ITEM_OPS

} // namespace Poker
