#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/CAttributesMixin.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <set>

namespace Poker {

// The lobby's description of one tournament: identity and state, entry costs, player
// counts, table layout and timing, bounty, re-entry, fast-fold, multi-phase, token-prize,
// bomb-pot and club settings, two flag words, group activities and attributes.
//
// One-letter codes are held in 32-bit integers and travel as one byte; a byte read back is
// taken as unsigned, so a code above 127 stays the same number it was sent as and never
// turns negative in a comparison or a log line.
//
// A list may carry a tournament that has not changed in its short form (changeMode 2): only
// the id and the mode travel, and the receiver keeps what it stored for that id.
class CTournamentInfo : public Record<CTournamentInfo>, public CAttributesMixin {
public:
    static constexpr std::int32_t kFull = 1;
    static constexpr std::int32_t kUnchanged = 2;

    std::uint64_t tournamentId = 0;
    vex::base::CStringUtf8 name;
    std::int32_t tournamentType = 'S';
    std::int32_t state = 'W';
    vex::base::CStringUtf8 startDate;
    vex::base::CStringUtf8 registrationDate;
    std::uint32_t seatingTime = 90;
    std::uint32_t lateRegistrationTimeLimit = 0;
    std::uint32_t rebuyTimeLimit = 0;
    Funds buyIn = 0;
    Funds entryFee = -1;
    std::int32_t entryFeeMoneyType = 'P';
    std::uint32_t numPlayers = 0;
    std::uint32_t numPlayersReEntry = 0;
    std::int32_t gameType = 'H';
    std::int32_t moneyType = 'P';
    std::int32_t potType = 'F';
    std::uint32_t baseTimeout = 5;
    std::uint32_t minPlayers = 2;
    std::uint32_t maxPlayers = 0;
    Funds guaranteedPrize = 0;
    std::uint32_t flags = 0;
    std::uint32_t flags2 = 0;
    std::uint32_t tablesSize = 6;
    std::uint32_t finalTableSize = 0;
    std::uint32_t numPlayersWithTickets = 0;
    std::uint32_t numPlayersNotParticipated = 0;
    std::uint32_t numPlayersKicked = 0;
    std::uint32_t numRoundsToChangeGameTypeForMixed = 0;
    std::int32_t prizeDistribution = 'T';
    double secondEntryFeePart = 0;
    double creatorEntryFeePart = 0;
    std::int32_t entryMethod = 'M';
    vex::base::CStringUtf8 colorMark;
    std::uint64_t grantTicketTemplateId = 0;
    std::uint32_t levelTime = 300;
    std::uint32_t postAddonLevelTime = 0;
    std::uint32_t postLateRegLevelTime = 0;
    vex::base::CStringUtf8 style;
    bool bnty_useKnockout = false;
    Funds bnty_knockoutValue = 0;
    bool bnty_useProgressiveKnockout = false;
    double bnty_progressiveKnockoutPart = 0;
    bool bnty_useBounty = false;
    Funds bnty_bountyValue = 0;
    bool bnty_useBountyPro = false;
    Funds bnty_bountyProValue = 0;
    std::int32_t bnty_MoneyType = 'P';
    Funds bountyPrizePool = 0;
    std::uint32_t mysteryBountyMode = 0;
    std::uint32_t maxEntries = 1;
    std::uint32_t entryUnionNumPlayers = 18;
    std::uint32_t fastFoldOccupancy = 10;
    std::uint32_t fastFoldMinPlayers = 2;
    std::uint32_t fastFoldFinalStageNumPlayers = 18;
    std::uint32_t reEntryTimeLimit = 0;
    bool useSeparateBuyInForReEntry = false;
    Funds reEntryBuyIn = 0;
    bool useSeparateEntryFeeForReEntry = false;
    Funds reEntryEntryFee = 0;
    std::uint64_t gameServerId = 0;
    std::uint32_t maxEarlyBirdsPlayers = 0;
    vex::base::CStringUtf8 mixedGameTypeName;
    std::int32_t ipRestrictionMode = '_';
    std::int32_t gpsRestrictionMode = '_';
    std::int32_t chineseContinuousPlay = '_';
    std::int32_t handForHandMode = '_';
    bool needClubOwnerConfirm = false;
    std::uint64_t clubId = 0;
    std::uint32_t playingTimeLimitInLevels = 0;
    std::int32_t gameAnteType = '_';
    std::uint64_t mphTemplateTournamentId = 0;
    std::uint32_t mphPeriodBetweenSubphases = 0;
    std::uint32_t mphPhaseNumber = 0;
    std::uint32_t mphSubphaseNumber = 0;
    std::uint32_t mphNumSubphases = 0;
    std::uint64_t mphFinalTournamentId = 0;
    vex::base::CStringUtf8 mphSubphasesFinalDate;
    std::uint32_t mphStackAdvancementType = 0;
    vex::base::CStringUtf8 prizeTableName{"Default"};
    std::int32_t tokenPrizeMoneyType = '_';
    Funds tokenPrizeAmount = 0;
    Funds tokenPrizeTicketPrice = 0;
    std::int32_t ticketDistribution = ' ';
    Funds ticketPrice = 0;
    bool rabbitHuntingAllowed = false;
    Funds rabbitHuntingPrice = 0;
    std::uint32_t bombPotMode = 0;
    std::uint32_t bombPotEveryMinHands = 0;
    std::uint32_t bombPotEveryMaxHands = 0;
    Funds bombPotMinAnte = 0;
    Funds bombPotMaxAnte = 0;
    std::uint32_t bombPotMinPlayers = 0;
    std::int32_t prize2MoneyType = 'P'; // a new record pays the second prize in its own money type
    Funds prize2 = 0;
    std::uint32_t unregisterDisabledPeriod = 0;
    std::uint32_t remainingPlayersToSuspend = 0;
    std::uint32_t numLevelsToSuspend = 0;
    vex::base::CStringUtf8 resumeDate;
    std::uint32_t callBreakNumRounds = 0;
    double callBreakSecondWinnerPrizePart = 0;
    std::uint32_t balanced = 0;
    std::uint64_t templateTournamentId = 0;
    double minPartOfPlayersToFinish = 0;
    bool isUseMaxBetThreshold = false;
    Funds maxBetThreshold = 0;
    std::int32_t destPrizeMoneyType = '_';
    std::uint64_t explicitlySetImageCollectionId = 0;
    std::uint64_t explicitlySetFinalImageCollectionId = 0;
    std::int32_t changeMode = kFull;
    std::uint32_t spinMultiplier = 0;
    Funds shadowCopyPrizePool = 0;
    Funds clubBuyinCommission = 0;
    std::uint32_t numPlayersActive = 0;
    std::uint32_t numPrizePlaces = 0;
    std::uint32_t numUniquePlayers = 0;
    bool playerRegistered = false;
    bool playerReEntryPossible = false;
    vex::base::CStringUtf8 grantTicketTemplateName;
    vex::base::CStringUtf8 prize2GrantTicketTemplateName;
    std::set<std::uint64_t> groupActivities;

    bool isUnchanged() const noexcept { return changeMode == kUnchanged; }

    // The bits of `flags`.
    bool isPaused() const noexcept { return bit(flags, 0); }
    bool isPrivate() const noexcept { return bit(flags, 1); }
    bool isRegular() const noexcept { return bit(flags, 2); }
    bool isAdminCancel() const noexcept { return bit(flags, 4); }
    bool isAdminPaused() const noexcept { return bit(flags, 5); }
    bool isSatellite() const noexcept { return bit(flags, 6); }
    bool isParent() const noexcept { return bit(flags, 7); }
    bool hasSpecialPrize() const noexcept { return bit(flags, 8); }
    bool isLateRegistrationAllowed() const noexcept { return bit(flags, 9); }
    bool isShootout() const noexcept { return bit(flags, 10); }
    bool isRebuyAllowed() const noexcept { return bit(flags, 12); }
    bool isRebuy2xAllowed() const noexcept { return bit(flags, 13); }
    bool isAddonAllowed() const noexcept { return bit(flags, 14); }
    bool isInheritedFromRegular() const noexcept { return bit(flags, 15); }
    bool isPGTicketPriceTournament() const noexcept { return bit(flags, 16); }
    bool useMinPlayerLevelForHide() const noexcept { return bit(flags, 17); }
    bool useGroupActivityFilter() const noexcept { return bit(flags, 18); }
    bool isSyncBreakSupported() const noexcept { return bit(flags, 19); }
    bool isFastFoldTournament() const noexcept { return bit(flags, 20); }
    bool isReEntryTournament() const noexcept { return bit(flags, 21); }
    bool isReEntryAllowed() const noexcept { return bit(flags, 22); }
    bool useTagSkinMatchForVisibility() const noexcept { return bit(flags, 23); }
    bool isSitDownWithoutConfirmAllowed() const noexcept { return bit(flags, 24); }
    bool isTaxDeduction() const noexcept { return bit(flags, 25); }
    bool clubIsAvailableInUnion() const noexcept { return bit(flags, 26); }
    bool isLuckyOneHand() const noexcept { return bit(flags, 27); }
    bool isMultiphaseTemplate() const noexcept { return bit(flags, 28); }
    bool isMultiphaseTimedCancelled() const noexcept { return bit(flags, 29); }
    bool isMultiphaseFinalTournament() const noexcept { return bit(flags, 30); }
    bool isSubphaseReenterPossible() const noexcept { return bit(flags, 31); }
    // The bits of `flags2`.
    bool isCreatedByPlayer() const noexcept { return bit(flags2, 0); }
    bool isLateRegEndsAtRebuyEnd() const noexcept { return bit(flags2, 1); }
    bool isBountyPartOfGuaranteedPrize() const noexcept { return bit(flags2, 2); }
    bool isAllInOrFoldAllowed() const noexcept { return bit(flags2, 3); }
    bool isBubbleHappened() const noexcept { return bit(flags2, 7); }
    bool hasEarlyBirdsAward() const noexcept { return bit(flags2, 9); }
    bool isHideOwnCardsOnPreflop() const noexcept { return bit(flags2, 10); }
    bool isMysteryBountyActivated() const noexcept { return bit(flags2, 11); }
    bool hasBubbleProtection() const noexcept { return bit(flags2, 13); }

    // What the lobby decides from the record (CTournamentInfoRules.cpp). Dates that are
    // empty or malformed count as "no date": the decisions never throw.
    bool isInProgress() const noexcept;
    bool isLateRegistrationEnabled() const;
    bool isRegistrationOpen() const;
    bool isUnregisterLocked() const;
    bool isUnregisterDisabledPersonal(std::int32_t personalSeconds, const vex::base::CStringUtf8& registeredStamp) const;
    std::int32_t unregisterDisablePersonalSeconds(std::int32_t personalSeconds,
                                                  const vex::base::CStringUtf8& registeredStamp) const;
    Funds estimatedPrizePool() const;

    // The same with the current time given (the rules above pass the UTC now).
    bool isUnregisterLockedAt(const vex::base::CStringUtf8& now) const;
    std::int64_t unregisterDisablePersonalSecondsAt(std::int32_t personalSeconds,
                                                    const vex::base::CStringUtf8& registeredStamp,
                                                    const vex::base::CStringUtf8& now) const;

protected:
    // The entries that count towards a prize pool (a sit-and-go counts its seats).
    std::int64_t entryCount() const;
    // The part of the bounty pool that the guarantee already covers.
    Funds guaranteedBountyPart() const noexcept;

private:
    static constexpr bool bit(std::uint32_t word, unsigned index) noexcept { return (word >> index) & 1u; }
};
extern template struct RecordCodec<CTournamentInfo>;

} // namespace Poker
