#pragma once

#include <cstdint>

namespace Poker {

// One seat in the pot of an insurance or run-it-twice offer.
struct COfferSeat {
    COfferSeat() = default;
    COfferSeat(std::uint64_t seatIdx, std::uint64_t outsCount, float winChance) : idx(seatIdx), win(winChance), outs(outsCount) {}

    std::uint64_t idx = 255; // 255: no seat
    float win = -1.0f;       // chance to win; -1: not given
    std::uint64_t outs = 0;
};

} // namespace Poker
