#include "cdm/tournaments/TournamentClock.h"

#include "base/CDateTime.h"

#include <cmath>
#include <exception>

namespace Poker::cdm {

namespace {

std::optional<std::int64_t> secondsSince1970(const vex::base::CStringUtf8& text) noexcept
{
    if (text.empty() || text == vex::base::CDateTime::nullDateTime())
        return std::nullopt;
    try {
        const std::int64_t seconds = vex::base::CDateTime::toTime(text);
        if (seconds > 0)
            return seconds;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace

std::optional<std::int64_t> tournamentSecondsToStart(const vex::base::CStringUtf8& startDate, double localNow,
                                                     double serverOffset)
{
    const std::optional<std::int64_t> start = secondsSince1970(startDate);
    if (!start)
        return std::nullopt;
    const auto serverNow = static_cast<std::int64_t>(std::floor(localNow - serverOffset));
    return *start - serverNow;
}

vex::base::CStringUtf8 tournamentStartText(const vex::base::CStringUtf8& startDate)
{
    return secondsSince1970(startDate) ? startDate : vex::base::CStringUtf8("no start time");
}

} // namespace Poker::cdm
