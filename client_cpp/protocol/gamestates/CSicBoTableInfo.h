#pragma once

#include "protocol/serialization/ISerializable.h"

#include <cstdint>
#include <vector>

namespace Poker {

// One card table of Sic Bo Hold'em: the board and every seat's cards.
class CSicBoTableInfo : public ISerializable {
public:
    std::vector<std::int32_t> m_deskCards;
    std::vector<std::vector<std::int32_t>> m_seatCards;
    std::int32_t m_tableIndex = 0;

    CSicBoTableInfo() = default;
    CSicBoTableInfo(const CSicBoTableInfo&) = default;
    CSicBoTableInfo& operator=(const CSicBoTableInfo&) = default;

    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
};

} // namespace Poker
