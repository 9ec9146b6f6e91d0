#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/CAttributesMixin.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One entry of one player in one tournament: who the player is, the entry's stack, place,
// prizes, fees, rebuys and add-ons, tickets and bounties, and when it was registered. A
// player with several entries has one record per entry, told apart by playerEntryIdx. In
// the short form (changeMode 2) only the ids, the entry index and count and the mode travel.
class CPlayerInTournamentInfo : public Record<CPlayerInTournamentInfo>, public CAttributesMixin {
public:
    static constexpr std::int32_t kFull = 1;
    static constexpr std::int32_t kUnchanged = 2;

    std::uint64_t playerInTournamentId = 0;
    std::uint64_t playerId = 0;
    std::uint64_t tournamentId = 0;
    std::uint64_t playerEntryIdx = 0; // one byte on the wire
    std::int32_t changeMode = kFull;
    vex::base::CStringUtf8 playerNick;
    std::uint64_t playerLevel = 0;
    std::int32_t outLevel = -1;
    Funds cash = 0;
    std::int32_t place = -1;
    std::int32_t placeTo = -1;
    bool participated = false;
    std::uint32_t playerRate = 0;
    std::uint64_t tableId = 0;
    Funds extraBuyIn = 0;
    Funds rebuyFee = 0;
    Funds addonFee = 0;
    std::uint32_t numberRebuy = 0;
    std::uint32_t numberAddon = 0;
    Funds mainPrizeAmount = 0;
    Funds secondPrizeAmount = 0;
    std::int32_t expectedPlace = -1;
    std::int32_t expectedPlaceTo = -1;
    bool withTicket = false;
    bool pro = false;
    std::uint32_t proColor = 0xFF0000;
    std::uint64_t satelliteId = 0;
    vex::base::CStringUtf8 displayName;
    std::uint64_t playerCountryId = 0;
    vex::base::CStringUtf8 playerName;
    vex::base::CStringUtf8 playerFamilyName;
    std::uint64_t tableIdAtLeavingTournament = 0;
    bool wonTicket = false;
    std::uint64_t avatar = 0;
    std::int32_t gender = ' ';
    std::uint64_t entryFeeTransactionId = 0;
    std::uint64_t secondEntryFeeTransactionId = 0;
    std::uint64_t creatorEntryFeeTransactionId = 0;
    bool wonGrantTicket = false;
    bool wonTokenPrize = false;
    bool secondPrizeWonGrantTicket = false;
    bool bounty = false;
    std::uint64_t entryCnt = 0; // one byte on the wire
    bool tournamentKnockout = false;
    Funds bntyKnockoutReward = 0;
    Funds bntyPrize = 0;
    bool isRabbitHuntingPurchased = false;
    std::uint32_t shootoutRoundNumber = 0;
    Funds endingFunds = 0;
    bool subphaseWin = false;
    Funds initialFundsForShow = 0;
    std::uint32_t sumHands = 0;
    vex::base::CStringUtf8 registeredStamp;
    bool isp = false;
    std::int32_t spt = '_';
    bool testUser = false;
    std::uint64_t srcCurrencyId = 0;
    std::uint64_t paymentClubId = 0;

    bool isUnchanged() const noexcept { return changeMode == kUnchanged; }
};
extern template struct RecordCodec<CPlayerInTournamentInfo>;

} // namespace Poker
