#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One insurance taken during a game, as the game-done message lists it.
class CInsuranceHistoryInfo : public Record<CInsuranceHistoryInfo> {
public:
    std::uint64_t plId = 0;
    std::uint64_t plEntryIdx = 0;
    std::uint64_t potIdx = 0;
    Funds pot = 0;
    Funds bet = 0;
    Funds fee = 0;
    Funds minFee = 0;
    Funds subFee = 0;
    Funds claim = 0;
    std::uint64_t outs = 0;
    std::uint64_t selOuts = 0;
    double odds = 0;
    std::uint32_t round = 0;
    bool retainFavor = false;
};
extern template struct RecordCodec<CInsuranceHistoryInfo>;

} // namespace Poker
