#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/ISerializable.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The balance of one money type: its letter and two amounts ("BalancesUpdate", "UserDetails").
class CCashInfo : public ISerializable {
public:
    std::int32_t mt = 95; // money type letter
    Funds ma = 0;
    Funds bma = 0;

    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    static std::vector<std::uint32_t> versionEdges();
};

} // namespace Poker
