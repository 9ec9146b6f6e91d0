// What the lobby decides from a tournament record: whether it runs, whether registration
// and late registration are open, whether the player may still unregister, and the prize
// pool the lobby shows and sorts by.
#include "protocol/records/CTournamentInfo.h"

#include "base/CDateTime.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>

namespace Poker {

using vex::base::CStringUtf8;

namespace {

// Seconds since 1970 of a date-time text; none for the null date and for an empty or
// malformed text (a record from the server must not break the lobby with an exception).
std::optional<std::int64_t> secondsOf(const CStringUtf8& text) noexcept
{
    try {
        const std::int64_t t = vex::base::CDateTime::toTime(text);
        if (t != -1)
            return t;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::int32_t clampToInt32(std::int64_t v)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::clamp(v, kMin, kMax));
}

constexpr std::int64_t kLockedEverywhere = std::numeric_limits<std::int32_t>::max();

} // namespace

bool CTournamentInfo::isInProgress() const noexcept
{
    return state == 'P' || state == 'S' || state == 'R';
}

bool CTournamentInfo::isLateRegistrationEnabled() const
{
    if (tournamentType == 'S')
        return lateRegistrationTimeLimit != 0;
    if (tournamentType == 'G')
        return attributeAsInt("UseLateRegisteringForSitAndGo", 0) == 1 && lateRegistrationTimeLimit != 0;
    return false;
}

bool CTournamentInfo::isRegistrationOpen() const
{
    if (state == 'G' || state == 'P' || state == 'S')
        return true;
    return state == 'R' && tablesSize > 2 && isLateRegistrationAllowed() && isLateRegistrationEnabled();
}

bool CTournamentInfo::isUnregisterLocked() const
{
    return isUnregisterLockedAt(vex::base::utcNowAsString());
}

bool CTournamentInfo::isUnregisterLockedAt(const CStringUtf8& now) const
{
    if (state != 'G')
        return true;
    if (tournamentType != 'S')
        return false;
    const auto start = secondsOf(startDate);
    const auto current = secondsOf(now);
    if (!start || !current)
        return false;
    // A start already past locks as well.
    return *start - *current < static_cast<std::int64_t>(unregisterDisabledPeriod);
}

std::int64_t CTournamentInfo::unregisterDisablePersonalSecondsAt(std::int32_t personalSeconds,
                                                                 const CStringUtf8& registeredStamp,
                                                                 const CStringUtf8& now) const
{
    if (state != 'G' && state != 'P')
        return kLockedEverywhere;
    const auto current = secondsOf(now);
    if (tournamentType == 'S') {
        const auto start = secondsOf(startDate);
        if (!start || !current)
            return 0;
        const std::int64_t untilStart = *start - *current;
        return untilStart < static_cast<std::int64_t>(unregisterDisabledPeriod) ? untilStart : 0;
    }
    if (tournamentType == 'G') {
        const auto registered = secondsOf(registeredStamp);
        if (!registered || !current)
            return 0;
        const std::int64_t sinceRegistration = *current - *registered;
        return sinceRegistration < personalSeconds ? personalSeconds - sinceRegistration : 0;
    }
    return 0;
}

bool CTournamentInfo::isUnregisterDisabledPersonal(std::int32_t personalSeconds, const CStringUtf8& registeredStamp) const
{
    // Locked while seconds remain; a scheduled start already past no longer locks.
    return unregisterDisablePersonalSecondsAt(personalSeconds, registeredStamp, vex::base::utcNowAsString()) > 0;
}

std::int32_t CTournamentInfo::unregisterDisablePersonalSeconds(std::int32_t personalSeconds,
                                                               const CStringUtf8& registeredStamp) const
{
    return clampToInt32(unregisterDisablePersonalSecondsAt(personalSeconds, registeredStamp, vex::base::utcNowAsString()));
}

std::int64_t CTournamentInfo::entryCount() const
{
    if (tournamentType == 'G')
        return isLateRegistrationEnabled() ? std::max(minPlayers, numPlayers) : maxPlayers;
    return numPlayers;
}

Funds CTournamentInfo::guaranteedBountyPart() const noexcept
{
    return isBountyPartOfGuaranteedPrize() && bountyPrizePool > 0 && bnty_MoneyType == moneyType ? bountyPrizePool : 0;
}

Funds CTournamentInfo::estimatedPrizePool() const
{
    if (prizeDistribution == 'P' || (mphFinalTournamentId != 0 && prizeDistribution == 'M'))
        return 0;
    const std::int64_t entries = entryCount();
    Funds pool = entries * buyIn;
    if (isReEntryTournament() && useSeparateBuyInForReEntry) {
        const std::int64_t reEntries = numPlayersReEntry;
        pool = (entries - reEntries) * buyIn + reEntries * reEntryBuyIn;
    }
    if (guaranteedPrize <= 0)
        return pool;
    const Funds bountyPart = guaranteedBountyPart();
    return pool + bountyPart < guaranteedPrize ? guaranteedPrize - bountyPart : pool;
}

} // namespace Poker
