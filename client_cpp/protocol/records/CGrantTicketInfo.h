#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A player's tournament ticket: its value, why it was issued, how long it is valid and where
// it was spent.
class CGrantTicketInfo : public Record<CGrantTicketInfo> {
public:
    // Bits of `flags`; bits 7 to 31 travel unchanged.
    enum Flag : std::uint32_t {
        isTemplate = 1u << 0,
        isConvertible = 1u << 1,
        isHidden = 1u << 2,
        isAutoreg = 1u << 3,
        isRakeFree = 1u << 4,
        isUnregisterPossible = 1u << 5,
        isValidForReentry = 1u << 6,
    };

    std::uint64_t id = 0;
    vex::base::CStringUtf8 name;
    std::int32_t status = '_'; // '_' unknown, 'T' template, 'A' active, 'C' consumed, 'M' money, 'E' expired
    std::uint32_t ttlInHours = 0;
    vex::base::CStringUtf8 expirationDate = "0000-00-00 00:00:00";
    Funds amount = 0;
    std::int32_t moneyType = '_';
    std::uint64_t playerId = 0;
    vex::base::CStringUtf8 issueDate = "0000-00-00 00:00:00";
    // '_' unknown, 'A' administrator, 'T' tournament prize, 'R' after registration, 'U' use,
    // 'B' revert, 'S' tournament second prize
    std::int32_t issueReason = '_';
    std::uint64_t obtainTournamentId = 0;
    std::uint64_t spendTournamentId = 0;
    vex::base::CStringUtf8 spendDate = "0000-00-00 00:00:00";
    std::uint32_t flags = 0;
};
extern template struct RecordCodec<CGrantTicketInfo>;

} // namespace Poker
