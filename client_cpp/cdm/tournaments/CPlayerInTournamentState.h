#pragma once

#include <cstdint>

namespace Poker::cdm {

// One entry's periods in a tournament (rebuy, add-on, re-entry, late registration), its shared
// prize and whether the server waits for its rebuy decision, as the last status answer gave them.
// The seconds are those left when the answer arrived (`responseStamp`); the corrected readers
// take off the time since, for every count-down that runs.
//
// Elapsed time is taken in 64 bits: a stamp and a clock in seconds since 1970 no longer fit the
// 32-bit difference once either is far off (a zero stamp, a clock set wrong), and a wrapped
// difference would turn an ended period into one that never ends.
struct CPlayerInTournamentState {
    std::uint64_t tournamentId = 0;
    bool isRebuyPeriodActive = false;
    bool isAddonPeriodActive = false;
    bool isReEntryPeriodActive = false;
    bool rebuyAllowedPersonal = false;
    bool addonAllowedPersonal = false;
    bool reEntryAllowedPersonal = false;
    std::uint32_t numberOfRebuyAllowed = 1;
    int secondsToRebuyPeriodEnd = 0;
    int secondsToAddonPeriodEnd = 0;
    int secondsToReEntryPeriodEnd = 0;
    int secondsToLateRegistrationPeriodEnd = 0;
    bool enableCountDownSecondsToLRE = true;
    std::int64_t responseStamp = 0; // seconds since 1970
    bool sharedPrizeAvailable = false;
    std::int64_t sharedPrizeAmount = 0;
    std::int64_t sharedPrize2Amount = 0;
    std::uint64_t finalTournamentTableId = 0;
    bool awaitingPlayerRebuyAddonDecision = false;
    bool rebuyCountDown = true;
    bool addonCountDown = true;
    bool reEntryCountDown = true;
    std::int64_t finalTableFuturePrizeByICM = 0;
    int secondsToWaitRebuyEnd = 0;

    bool operator==(const CPlayerInTournamentState&) const = default;

    // Seconds since the answer at `now` (seconds since 1970); 0 without a stamp.
    std::int64_t secondsFromLastResponse(std::int64_t now) const noexcept;
    // The seconds left of each period at `now`, never below 0.
    std::int64_t secondsToRebuyPeriodEndCorrected(std::int64_t now) const noexcept;
    std::int64_t secondsToAddonPeriodEndCorrected(std::int64_t now) const noexcept;
    std::int64_t secondsToReEntryPeriodEndCorrected(std::int64_t now) const noexcept;
    std::int64_t secondsToLateRegistrationPeriodEndCorrected(std::int64_t now) const noexcept;
    bool isLateRegistrationPeriod(std::int64_t now) const noexcept;

private:
    std::int64_t remaining(int seconds, bool countsDown, std::int64_t now) const noexcept;
};

} // namespace Poker::cdm
