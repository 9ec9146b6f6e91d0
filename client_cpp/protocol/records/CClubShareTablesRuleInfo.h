#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A rule by which a club shares its tables.
class CClubShareTablesRuleInfo : public Record<CClubShareTablesRuleInfo> {
public:
    std::uint64_t id = 0;
    std::uint64_t clubId = 0;
    std::int32_t moneyType = kMoneyTypeNone;
    std::int32_t gameType = 0;
    Funds minSb = 0;
    Funds maxSb = 0;
    std::uint64_t minNs = 0;
    std::uint64_t maxNs = 0;
    std::uint64_t minNsu = 0;
    std::uint64_t maxNsu = 0;
    std::uint64_t minNsf = 0;
    std::uint64_t maxNsf = 0;
    char bp = '_';
    char aof = '_';
    char ante = '_';
    char ins = '_';
    bool e = false;
    vex::base::CStringUtf8 n;
    std::uint64_t mt = 0;
    bool cbo = false;
};
extern template struct RecordCodec<CClubShareTablesRuleInfo>;

} // namespace Poker
