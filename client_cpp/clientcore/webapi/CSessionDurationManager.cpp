#include "clientcore/webapi/CSessionDurationManager.h"

#include "base/CDateTime.h"
#include "base/EException.h"
#include "clientcore/services/timers/CTimerRecord.h"
#include "clientcore/webapi/ISessionDurationHost.h"

namespace Poker::cc {

using vex::base::CDateTime;
using vex::base::CStringUtf8;

namespace {

constexpr std::int32_t kMinimumLimit = 300;
constexpr std::int64_t kSaveEverySeconds = 600;
constexpr std::int64_t kChangeDelaySeconds = 86400;
constexpr std::int64_t kLooseningPeriodSeconds = 604800;
constexpr std::int32_t kChangeAlreadyWaiting = 3363100;

const CStringUtf8& nullTime() { return CDateTime::nullDateTime(); }
bool isNull(const CStringUtf8& time) { return time.empty() || time == nullTime(); }

// Whole seconds from b to a.
std::int64_t secondsBetween(const CStringUtf8& a, const CStringUtf8& b) { return vex::base::timeDiff64(a, b); }

CStringUtf8 decimal(std::int64_t value) { return CStringUtf8::fromInt64(value); }

} // namespace

CSessionDurationManager::CSessionDurationManager(ISessionDurationHost& host, bool periodMode, Clock clock)
    : m_host(host)
    , m_autoLogoutPendingSince(nullTime())
    , m_periodMode(periodMode)
    , m_clock(clock ? std::move(clock) : Clock([] { return CDateTime::now().text(); }))
    , m_fromStamp(nullTime())
    , m_toStamp(nullTime())
    , m_scheduledChangeTime(nullTime())
    , m_sessionStartingTime(nullTime())
    , m_changeTime(nullTime())
    , m_timerStartTime(nullTime())
    , m_lastSaveTime(nullTime())
{
}

CSessionDurationManager::~CSessionDurationManager() { m_timer.reset(); }

void CSessionDurationManager::setMaxSessionSeconds(std::int32_t seconds)
{
    m_maxSessionSeconds = seconds <= 0 ? -1 : std::max(seconds, kMinimumLimit);
}

bool CSessionDurationManager::isChangeScheduled() const { return !isNull(m_scheduledChangeTime); }

void CSessionDurationManager::start()
{
    if (m_timer)
        return;
    m_timerStartTime = now();
    m_lastSaveTime = m_timerStartTime;
    if (isNull(m_sessionStartingTime))
        m_sessionStartingTime = m_timerStartTime;
    m_timerBase = std::uint32_t(m_sessionSeconds);
    m_timer = std::make_unique<scl::CTimerRecord>(this, -1);
    m_timer->m_name = decimal(m_timerBase);
    m_timer->start(kTickMs, true);
    m_autoLogoutPending = false;
    tick();
}

void CSessionDurationManager::stopTimer()
{
    m_timer.reset();
    m_timerStartTime = nullTime();
    m_lastSaveTime = m_timerStartTime;
}

void CSessionDurationManager::reset()
{
    m_maxSessionSeconds = -1;
    m_scheduledMaxSessionSeconds = -1;
    m_scheduledChangeTime = nullTime();
    m_sessionSeconds = 0;
    m_sessionStartingTime = nullTime();
    m_changeTime = nullTime();
    m_fromStamp = nullTime();
    m_toStamp = nullTime();
    stopTimer();
}

void CSessionDurationManager::onTimer(scl::CTimerRecord* record)
{
    if (record && record == m_timer.get())
        tick();
}

void CSessionDurationManager::tick()
{
    if (!m_timer)
        return;
    const CStringUtf8 current = now();
    m_sessionSeconds = std::int32_t(m_timerBase + std::uint32_t(std::max<std::int64_t>(0, secondsBetween(current, m_timerStartTime))));
    const bool saveDue = !isNull(m_lastSaveTime) && secondsBetween(current, m_lastSaveTime) >= kSaveEverySeconds;
    if (saveDue || limitReached())
        saveSessionSeconds();
    if (!m_periodMode && isChangeScheduled() && current.view() >= m_scheduledChangeTime.view())
        applyMaxSessionSeconds();
    if (limitReached())
        onSessionLimitReached();
}

void CSessionDurationManager::endPeriod()
{
    reset();
    m_host.deletePlayerOptions({"MaxSessionSeconds", "MaxSessionSecondsChangeTime", "SessionSeconds", "SessionStartingTime",
                                "MaxSessionSecondsFromStamp", "MaxSessionSecondsToStamp"},
                               requester());
    start();
}

void CSessionDurationManager::saveSessionSeconds()
{
    if (!m_timer || isNull(m_sessionStartingTime))
        return;
    const CStringUtf8 current = now();
    if (m_periodMode && !isNull(m_toStamp)) {
        if (current.view() >= m_toStamp.view()) {
            endPeriod();
            return;
        }
        m_host.setPlayerOption("SessionSeconds", std::uint32_t(m_sessionSeconds));
        m_lastSaveTime = current;
        return;
    }
    const auto started = CDateTime::parse(m_sessionStartingTime);
    const auto today = CDateTime::parse(current);
    const bool newDay = std::tie(today.year, today.month, today.day) > std::tie(started.year, started.month, started.day);
    if (newDay) {
        m_sessionStartingTime = current;
        m_sessionSeconds = 0;
        m_timerBase = 0;
        m_timer->m_name = "0";
        m_timerStartTime = current;
        m_host.savePlayerOptions({{"SessionStartingTime", current.toStdString()}, {"SessionSeconds", "0"}}, nullptr);
    } else {
        m_host.setPlayerOption("SessionSeconds", std::uint32_t(m_sessionSeconds));
    }
    m_lastSaveTime = current;
}

std::int64_t CSessionDurationManager::applyMaxSessionSeconds()
{
    if (isChangeScheduled()) {
        m_maxSessionSeconds = m_scheduledMaxSessionSeconds;
        m_changeTime = m_scheduledChangeTime;
        m_scheduledMaxSessionSeconds = -1;
        m_scheduledChangeTime = nullTime();
        m_host.deletePlayerOptions({"ScheduledMaxSessionSeconds", "ScheduledMaxSessionSecondsChangeTime"}, nullptr);
    } else {
        m_changeTime = now();
    }
    return m_host.savePlayerOptions(
        {{"MaxSessionSeconds", decimal(m_maxSessionSeconds).toStdString()}, {"MaxSessionSecondsChangeTime", m_changeTime.toStdString()}},
        requester());
}

std::optional<std::int64_t> CSessionDurationManager::scheduleMaxSessionSeconds(std::int32_t seconds)
{
    if (m_periodMode)
        return std::nullopt;
    m_scheduledMaxSessionSeconds = seconds;
    m_scheduledChangeTime = CDateTime::addSeconds64(now(), kChangeDelaySeconds);
    return m_host.savePlayerOptions({{"ScheduledMaxSessionSeconds", decimal(seconds).toStdString()},
                                     {"ScheduledMaxSessionSecondsChangeTime", m_scheduledChangeTime.toStdString()}},
                                    requester());
}

SessionDurationChangeResult CSessionDurationManager::requestChangeMaxSessionSeconds(std::int32_t seconds)
{
    const std::int32_t current = m_maxSessionSeconds;
    if (seconds == current || !m_host.isAuthorized())
        return {0, std::nullopt};
    if (current <= 0 || (seconds > 0 && seconds <= current)) {
        if (isChangeScheduled())
            m_scheduledMaxSessionSeconds = seconds;
        else
            m_maxSessionSeconds = seconds <= 0 ? -1 : std::max(seconds, kMinimumLimit);
        return {0, applyMaxSessionSeconds()};
    }
    // Raising or removing the limit.
    if (!isNull(m_changeTime)) {
        const std::int64_t elapsed = secondsBetween(now(), m_changeTime);
        if (elapsed >= 0 && elapsed <= kLooseningPeriodSeconds)
            return {std::int32_t(elapsed - kLooseningPeriodSeconds), std::nullopt};
    }
    if (isChangeScheduled())
        return {kChangeAlreadyWaiting, std::nullopt};
    return {std::int32_t(kChangeDelaySeconds), scheduleMaxSessionSeconds(seconds)};
}

SessionDurationChangeResult CSessionDurationManager::requestSetMaxSessionSecondsForPeriod(std::int32_t seconds,
                                                                                          const DateTime& from,
                                                                                          const DateTime& to)
{
    const std::int32_t current = m_maxSessionSeconds;
    if (current != -1) {
        if (current < seconds || seconds < 1)
            return {-1, std::nullopt};
        try {
            if (secondsBetween(m_toStamp, m_fromStamp) > secondsBetween(to, from))
                return {-1, std::nullopt};
        } catch (const vex::base::EException&) {
            return {-1, std::nullopt};
        }
    }
    m_maxSessionSeconds = seconds;
    m_fromStamp = from;
    m_toStamp = to;
    m_changeTime = now();
    return {0, m_host.savePlayerOptions({{"MaxSessionSeconds", decimal(seconds).toStdString()},
                                         {"MaxSessionSecondsFromStamp", from.toStdString()},
                                         {"MaxSessionSecondsToStamp", to.toStdString()},
                                         {"MaxSessionSecondsChangeTime", m_changeTime.toStdString()}},
                                        requester())};
}

} // namespace Poker::cc
