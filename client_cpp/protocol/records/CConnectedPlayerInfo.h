#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/ISerializable.h"

#include <cstdint>
#include <vector>

namespace Poker {

// A connected player with the network address of the connection ("PlayersOnline").
class CConnectedPlayerInfo : public ISerializable {
public:
    std::uint64_t id = 0;
    vex::base::CStringUtf8 nick;
    vex::base::CStringUtf8 ip;

    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    static std::vector<std::uint32_t> versionEdges();
};

} // namespace Poker
