#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/CAttributesMixin.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// One entry of a player at a table: a seat or a place on the waiting list. A player can
// hold several entries (multi-entry and fast-fold tables); `playerEntryIdx` names this one.
class CTablePlayerInfo : public Record<CTablePlayerInfo>, public CAttributesMixin {
public:
    static constexpr std::uint64_t kNoSeat = 255;

    CTablePlayerInfo();

    std::uint64_t playerId = 0;
    std::uint64_t playerEntryIdx = 0;
    vex::base::CStringUtf8 playerNick;
    Funds cash = 0;
    std::uint32_t playerRate = 0;
    std::uint64_t playerAvatar = 0;
    std::uint64_t playerLevel = 0;
    bool pro = false;
    std::int32_t proColor = 0xFF0000;
    vex::base::CStringUtf8 displayName;
    std::uint64_t playerCountryId = 0;
    std::uint64_t entryCnt = 1;
    std::uint64_t extraEntryIdx = 1;
    vex::base::CStringUtf8 playerName;
    vex::base::CStringUtf8 playerFamilyName;
    std::int32_t entryState = 0;
    bool bounty = false;
    Funds bntyKnockoutReward = 0;
    std::uint8_t leavedEntriesMask = 0;
    std::uint64_t seatIdx = kNoSeat;
    bool isSeatReserved = false;
    std::uint32_t skillLevel = 0;
    vex::base::CStringUtf8 lastPlayerActivity;
    std::vector<std::uint64_t> stickers;
    bool isRabbitHuntingPurchased = false;

    bool isPlayerEntryIdxValid() const noexcept { return playerEntryIdx < entryCnt; }
};
extern template struct RecordCodec<CTablePlayerInfo>;

// A table player with the chat switch, as the servers exchange it.
class CTablePlayerInfoEx : public Record<CTablePlayerInfoEx, CTablePlayerInfo> {
public:
    bool chatDisabled = false;
};
extern template struct RecordCodec<CTablePlayerInfoEx>;

} // namespace Poker
