#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// The prize bank of the spin tournaments of one money type.
class CSpinTournamentBankInfo : public Record<CSpinTournamentBankInfo> {
public:
    std::uint64_t id = 0;
    std::int32_t moneyType = '_';
    vex::base::CStringUtf8 prizeTable = "Default";
    Funds pool = 0;
    Funds poolUpperLimit = 0;
    Funds autoTopUp = 0;
};
extern template struct RecordCodec<CSpinTournamentBankInfo>;

} // namespace Poker
