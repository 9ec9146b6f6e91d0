#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/ISerializable.h"

#include <cstdint>
#include <vector>

namespace Poker {

// A player reduced to id, avatar and nickname ("PlayerInfoLightList").
class CPlayerInfoLight : public ISerializable {
public:
    std::uint64_t id = 0;
    std::uint64_t avatar = 0;
    vex::base::CStringUtf8 nick;

    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    static std::vector<std::uint32_t> versionEdges();
};

} // namespace Poker
