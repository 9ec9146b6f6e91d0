#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One transaction of a club's money: from whom, to whom and who initiated it.
class CClubFinancialHistoryInfo : public Record<CClubFinancialHistoryInfo> {
public:
    vex::base::CStringUtf8 transactionStamp;
    Funds amount = 0;
    Funds commission = 0;
    std::int32_t moneyType = kMoneyTypeNone;
    std::int32_t transactionType = kMoneyTypeNone;
    std::int32_t transactionSubtype = 0;
    std::int32_t serviceCommissionSubtype = 0;
    std::uint32_t subtype = 0;
    char transferOption = 'X';
    std::uint64_t fromPlayerId = 0;
    vex::base::CStringUtf8 fromPlayerNick;
    std::uint64_t fromPlayerAvatarId = 0;
    vex::base::CStringUtf8 fromPlayerDisplayName;
    char fromPlayerRole = 'X';
    std::uint64_t toPlayerId = 0;
    vex::base::CStringUtf8 toPlayerNick;
    std::uint64_t toPlayerAvatarId = 0;
    vex::base::CStringUtf8 toPlayerDisplayName;
    char toPlayerRole = 'X';
    std::uint64_t initPlayerId = 0;
    vex::base::CStringUtf8 initPlayerNick;
    std::uint64_t initPlayerAvatarId = 0;
    vex::base::CStringUtf8 initPlayerDisplayName;
    char initPlayerRole = 'X';
    std::uint64_t gameId = 0;
    std::uint64_t tableId = 0;
    std::uint64_t tournamentId = 0;
};
extern template struct RecordCodec<CClubFinancialHistoryInfo>;

} // namespace Poker
