#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A rule by which a club shares its tournaments.
class CClubShareTournamentsRuleInfo : public Record<CClubShareTournamentsRuleInfo> {
public:
    std::uint64_t id = 0;
    vex::base::CStringUtf8 n;
    std::uint64_t clubId = 0;
    bool cbo = false;
    bool e = false;
    std::int32_t moneyType = kMoneyTypeNone;
    std::int32_t gameType = 0;
    std::uint64_t minNs = 0;
    std::uint64_t maxNs = 0;
    Funds minBi = 0;
    Funds maxBi = 0;
    char bnty = '_';
    bool sTd = false;
    bool sTrw = false;
    bool sNw = false;
};
extern template struct RecordCodec<CClubShareTournamentsRuleInfo>;

} // namespace Poker
