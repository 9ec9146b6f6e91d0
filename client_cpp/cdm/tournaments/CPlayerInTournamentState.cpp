#include "cdm/tournaments/CPlayerInTournamentState.h"

#include <algorithm>

namespace Poker::cdm {

std::int64_t CPlayerInTournamentState::secondsFromLastResponse(std::int64_t now) const noexcept
{
    return responseStamp > 0 ? now - responseStamp : 0;
}

std::int64_t CPlayerInTournamentState::remaining(int seconds, bool countsDown, std::int64_t now) const noexcept
{
    const std::int64_t left = countsDown ? seconds - secondsFromLastResponse(now) : seconds;
    return std::max<std::int64_t>(left, 0);
}

std::int64_t CPlayerInTournamentState::secondsToRebuyPeriodEndCorrected(std::int64_t now) const noexcept
{
    return remaining(secondsToRebuyPeriodEnd, rebuyCountDown, now);
}

std::int64_t CPlayerInTournamentState::secondsToAddonPeriodEndCorrected(std::int64_t now) const noexcept
{
    return remaining(secondsToAddonPeriodEnd, addonCountDown, now);
}

std::int64_t CPlayerInTournamentState::secondsToReEntryPeriodEndCorrected(std::int64_t now) const noexcept
{
    return remaining(secondsToReEntryPeriodEnd, reEntryCountDown, now);
}

std::int64_t CPlayerInTournamentState::secondsToLateRegistrationPeriodEndCorrected(std::int64_t now) const noexcept
{
    return remaining(secondsToLateRegistrationPeriodEnd, enableCountDownSecondsToLRE, now);
}

bool CPlayerInTournamentState::isLateRegistrationPeriod(std::int64_t now) const noexcept
{
    return secondsToLateRegistrationPeriodEndCorrected(now) > 0;
}

} // namespace Poker::cdm
