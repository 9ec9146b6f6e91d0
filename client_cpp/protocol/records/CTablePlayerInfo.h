#pragma once

#include "base/CStringUtf8.h"
#include "protocol/messages/CAttributesMixin.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/ISerializable.h"

#include <cstdint>
#include <vector>

namespace Poker {

// One entry of a player at a table: a seat or a place on the waiting list. A player can
// hold several entries (multi-entry and fast-fold tables); `playerEntryIdx` names this one.
class CTablePlayerInfo : public ISerializable, public CAttributesMixin {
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

    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    // The "name=value" pieces of the text, for records that extend this one.
    virtual void appendFields(vex::base::CStringUtf8& out, std::uint32_t protocolVersion) const;
    static std::vector<std::uint32_t> versionEdges();
};

// A table player with the chat switch, as the servers exchange it.
class CTablePlayerInfoEx : public CTablePlayerInfo {
public:
    bool chatDisabled = false;

    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    void appendFields(vex::base::CStringUtf8& out, std::uint32_t protocolVersion) const override;
};

} // namespace Poker
