#pragma once

#include "base/CStringUtf8.h"
#include "protocol/records/CTournamentInfo.h"

#include <cstdint>

namespace Poker {

// The full description of one tournament: the lobby record followed by the running state
// (level and its timing, breaks, stacks, tables), rebuy and add-on terms, the second prize,
// the shared-prize settings, owner and creator, and the receiving player's place. The data
// model keeps one per tournament. In the short form (changeMode 2) only the lobby record's
// id and mode travel.
class CTournamentInfoEx : public Record<CTournamentInfoEx, CTournamentInfo> {
public:
    static constexpr std::uint32_t kNoInitialLevel = 0xFFFFFFFFu;

    CTournamentInfoEx() = default;
    // The lobby record with the running state at its defaults, as a full record.
    explicit CTournamentInfoEx(const CTournamentInfo& info);
    CTournamentInfoEx(const CTournamentInfoEx&) = default;
    CTournamentInfoEx& operator=(const CTournamentInfoEx&) = default;

    vex::base::CStringUtf8 lastEvent;
    std::uint32_t playingTime = 1800;
    std::uint32_t breakTime = 240;
    std::uint32_t regularPeriod = 0;
    Funds startFunds = 100000;
    vex::base::CStringUtf8 sngCancelDate;
    std::uint64_t parentTournamentId = 0;
    std::uint32_t numSelectedPlayers = 1;
    std::uint64_t creatorId = 0;
    std::uint64_t minPlayerLevel = 0;
    std::uint32_t prize2Players = 0;
    std::uint32_t numPrize2PlayersByPrizePoolFactor = 0;
    std::uint32_t numPrize2PlayersWithGrantTicket = 0;
    std::uint64_t prize2GrantTicketTemplateId = 0;
    std::int32_t prize2Distribution = 'S';
    std::int32_t chatRestrictions = 0;
    vex::base::CStringUtf8 comment;
    vex::base::CStringUtf8 tag;
    bool requirePlayerTag = false;
    Funds startingBlindAmount = 0;
    std::uint32_t blindIncreaseCoeff = 0;
    std::uint32_t numRebuyAllowed = 0;
    Funds rebuyHiChipsAmountThreshold = 0;
    Funds rebuyChipsAmount = 0;
    Funds rebuyChipsCost = 0;
    std::uint32_t addonTimeLimit = 0;
    Funds addonChipsAmount = 0;
    Funds addonChipsCost = 0;
    bool finishLRAfterFPLT = true;
    bool finishLRAfterBubble = false;
    vex::base::CStringUtf8 levelTableName{"Default"};
    vex::base::CStringUtf8 specialPrizeDescription;
    std::int32_t sharedPrizeType = '_';
    std::int32_t playingTimeoutPrizeType = '_';
    std::uint64_t ownerId = 0;
    std::uint64_t ownerGuaranteedPrizeTransactionId = 0;
    std::uint64_t ownerPrize2TransactionId = 0;
    vex::base::CStringUtf8 lstBegDate;
    std::int32_t lstEndDuration = 0;
    std::int32_t lstCancelDuration = 0;
    Funds spinTotalPrizeAmount = 0;
    Funds rebuyFee = 0;
    Funds addonFee = 0;
    std::uint64_t rummyCardsOnHand = 13;
    std::uint64_t rummyNumDeals = 1;
    std::uint64_t numDecks = 1;
    std::uint32_t mphInitialLevel = kNoInitialLevel;
    double networkRebuyFeePart = 0;
    double networkAddonFeePart = 0;
    double networkReentryFeePart = 0;
    std::uint32_t level = 0;
    Funds prize2GrantTicketPrice = 0;
    std::int32_t spinSelectedPrizeItemIndex = -1;
    std::uint32_t shootoutRoundNumber = 0;
    std::uint32_t currentLevelTime = 0;
    bool completeAfterAddonPauseByTicketDistribution = false;            // log text only
    bool preliminaryCompleteAfterAddonPauseByTicketDistribution = false; // log text only
    bool sharedPrizeCalculatedOnCompleteAfterAddonPauseByTD = false;
    bool switchToSharePrizeDistribution = false;
    std::int32_t usedSharedPrizeType = '_';
    bool isTerminating = false;
    Funds minCash = 0;
    Funds maxCash = 0;
    Funds avgCash = 0;
    std::uint32_t numberOfRebuyMade = 0;
    std::uint32_t numberOfAddonMade = 0;
    std::uint32_t numTables = 0;
    Funds prizePaidAmount = 0;
    Funds prize2PaidAmount = 0;
    Funds nextPlacePrize = 0;
    Funds nextPlacePrize2 = 0;
    Funds nextPrizeStep = 0;
    Funds nextPrize2Step = 0;
    std::int32_t placeForNextPrizeStep = -1;
    std::int32_t placeForNextPrize2Step = -1;
    std::int32_t playerPlace = -1;
    std::int32_t playerPlaceTo = -1;
    std::int32_t playerExpectedPlace = -1;
    std::uint32_t playerEntryCnt = 0;
    vex::base::CStringUtf8 creatorName;
    std::uint64_t creatorAvatarId = 0;
    Funds extraBuyIn = 0;
    Funds virtualPrizePool = 0;

    // The prize pool the lobby shows (club commission, kicked and absent entries, the
    // server's stored pool, extra buy-in and the guarantee all count).
    Funds prizePool() const;
    // The chips in play: the starting stack times the seats (sit-and-go) or the entries.
    std::int64_t totalChips() const noexcept;
};
extern template struct RecordCodec<CTournamentInfoEx>;

} // namespace Poker
