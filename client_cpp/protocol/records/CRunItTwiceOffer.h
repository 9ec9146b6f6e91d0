#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/records/COfferSeat.h"
#include "protocol/serialization/ISerializable.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The offer to deal the rest of the board more than once ("RunItTwiceOffer").
class CRunItTwiceOffer : public ISerializable {
public:
    std::uint64_t favSeatIdx = 255;
    Funds pot = 0;
    std::uint32_t timeout = 0; // seconds
    std::vector<std::int32_t> outs; // card codes
    std::vector<COfferSeat> seats;
    std::uint64_t lowerRowsNumber = 1; // extra board rows; 1: the rest is dealt twice

    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    static std::vector<std::uint32_t> versionEdges();
};

} // namespace Poker
