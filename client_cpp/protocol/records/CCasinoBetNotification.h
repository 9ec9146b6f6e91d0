#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// One round a player played in an outside casino game ("CasinoBetNotification",
// "LastCasinoBets", "MyGamesMyBets").
class CCasinoBetNotification : public Record<CCasinoBetNotification> {
public:
    vex::base::CStringUtf8 playerName;
    vex::base::CStringUtf8 email;
    vex::base::CStringUtf8 startedStamp = "0000-00-00 00:00:00";
    vex::base::CStringUtf8 endedStamp = "0000-00-00 00:00:00";
    vex::base::CStringUtf8 externalRoundId;
    vex::base::CStringUtf8 provider;
    vex::base::CStringUtf8 gameName;
    std::int32_t moneyType = '_';
    std::uint64_t roundId = 0;
    std::uint64_t playerId = 0;
    std::uint64_t gameId = 0;
    Funds sumBet = 0;
    Funds sumWon = 0;

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
};
extern template struct RecordCodec<CCasinoBetNotification>;

} // namespace Poker
