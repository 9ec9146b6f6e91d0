#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// One referral link between two players ("referalsList").
class CReferalInfo : public Record<CReferalInfo> {
public:
    std::uint64_t rrplr = 0; // the referring player
    std::uint64_t rlplr = 0; // the referred player
    std::uint64_t iplr = 0;
    vex::base::CStringUtf8 rrplrn; // name of the referring player
    vex::base::CStringUtf8 rlplnr; // name of the referred player
};
extern template struct RecordCodec<CReferalInfo>;

} // namespace Poker
