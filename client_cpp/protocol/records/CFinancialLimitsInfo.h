#pragma once

#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A player's financial limits in one money type: per kind of play, for withdrawals and
// overall.
class CFinancialLimitsInfo : public Record<CFinancialLimitsInfo> {
public:
    std::int32_t mt = '_'; // money type letter of every limit
    Funds lcsh = 0;        // cash games
    Funds lsng = 0;        // sit-and-go tournaments
    Funds lmtt = 0;        // multi-table tournaments
    Funds lp2p = 0;        // P2P play
    Funds lwd = 0;         // withdrawals
    Funds la = 0;          // overall
    Funds tranml = 0;
    Funds tournml = 0;     // tournament money
    bool isBonusBalanceLimit = false;
};
extern template struct RecordCodec<CFinancialLimitsInfo>;

} // namespace Poker
