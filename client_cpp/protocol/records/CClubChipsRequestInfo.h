#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A player's request for club chips.
class CClubChipsRequestInfo : public Record<CClubChipsRequestInfo> {
public:
    std::uint64_t id = 0;
    std::uint64_t clubId = 0;
    std::uint64_t playerId = 0;
    bool reviewed = false;
    bool accepted = false;
    vex::base::CStringUtf8 requestTimestamp;
    vex::base::CStringUtf8 decisionTimestamp;
    vex::base::CStringUtf8 comment;
    vex::base::CStringUtf8 requestText;
    Funds requestAmount = 0;
    std::uint64_t decisionPlayerId = 0;
    vex::base::CStringUtf8 playerNick;
    vex::base::CStringUtf8 playerDisplayName;
    std::uint64_t playerAvatarId = 0;
    char playerRole = 'X';
    vex::base::CStringUtf8 decisionPlayerNick;
    vex::base::CStringUtf8 decisionPlayerDisplayName;
    std::uint64_t decisionPlayerAvatarId = 0;
    char decisionPlayerRole = 'X';
};
extern template struct RecordCodec<CClubChipsRequestInfo>;

} // namespace Poker
