#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/records/COfferSeat.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// The offer to deal the rest of the board more than once ("RunItTwiceOffer").
class CRunItTwiceOffer : public Record<CRunItTwiceOffer> {
public:
    std::uint64_t favSeatIdx = 255;
    Funds pot = 0;
    std::uint32_t timeout = 0; // seconds
    std::vector<std::int32_t> outs; // card codes
    std::vector<COfferSeat> seats;
    std::uint64_t lowerRowsNumber = 1; // extra board rows; 1: the rest is dealt twice

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
};
extern template struct RecordCodec<CRunItTwiceOffer>;

} // namespace Poker
