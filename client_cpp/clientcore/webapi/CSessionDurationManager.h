#pragma once

#include "base/CStringUtf8.h"
#include "clientcore/services/timers/ITimerEvents.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Poker::scl {
class CTimerRecord;
}

namespace Poker::cc {

class IQueuedNotificationSink;
class ISessionDurationHost;

// {code, handle of the save request}: 0 done (or nothing to do), 86400 an increase scheduled,
// a negative number the seconds still to wait, 3363100 a change already waiting, -1 refused.
struct SessionDurationChangeResult {
    std::int32_t code = 0;
    std::optional<std::int64_t> handle;
    friend bool operator==(const SessionDurationChangeResult&, const SessionDurationChangeResult&) = default;
};

// The responsible-gaming limit on playing time. It counts the seconds of the logged-in player per
// UTC day (daily mode) or between two stamps (period mode), keeps limit, scheduled change and
// count as player options, refuses or delays loosening changes, and at the limit closes the
// table windows, tells the player and logs out. Date-times are UTC texts; the clock is injected.
class CSessionDurationManager : public scl::ITimerEvents {
public:
    using DateTime = vex::base::CStringUtf8;
    using Clock = std::function<DateTime()>;
    static constexpr std::int32_t kTickMs = 15000;

    CSessionDurationManager(ISessionDurationHost& host, bool periodMode, Clock clock = {});
    ~CSessionDurationManager() override;

    // Values read from the stored player options.
    void setMaxSessionSeconds(std::int32_t seconds);
    void setScheduledMaxSessionSeconds(std::int32_t seconds) { m_scheduledMaxSessionSeconds = seconds; }
    void setScheduledMaxSessionSecondsChangeTime(const DateTime& time) { m_scheduledChangeTime = time; }
    void setMaxSessionSecondsChangeTime(const DateTime& time) { m_changeTime = time; }
    void setSessionSeconds(std::int32_t seconds) { m_sessionSeconds = seconds; }
    void setSessionStartingTime(const DateTime& time) { m_sessionStartingTime = time; }
    void setMaxSessionSecondsFromStamp(const DateTime& time) { m_fromStamp = time; }
    void setMaxSessionSecondsToStamp(const DateTime& time) { m_toStamp = time; }

    void start();
    void stopTimer();
    void reset();
    void saveSessionSeconds();
    bool isChangeScheduled() const;
    SessionDurationChangeResult requestChangeMaxSessionSeconds(std::int32_t seconds);
    SessionDurationChangeResult requestSetMaxSessionSecondsForPeriod(std::int32_t seconds, const DateTime& from,
                                                                     const DateTime& to);

    std::int32_t maxSessionSeconds() const { return m_maxSessionSeconds; }
    std::int32_t scheduledMaxSessionSeconds() const { return m_scheduledMaxSessionSeconds; }
    std::int32_t sessionSeconds() const { return m_sessionSeconds; }
    const DateTime& sessionStartingTime() const { return m_sessionStartingTime; }
    const DateTime& maxSessionSecondsChangeTime() const { return m_changeTime; }
    bool isAutoLogoutPending() const { return m_autoLogoutPending; }
    bool isCounting() const { return m_timer != nullptr; }

    // One tick of the 15 s timer (also run at once by start).
    void tick();
    void onTimer(scl::CTimerRecord* record) override;
    void onTimerReleased(scl::CTimerRecord*) override {}

protected:
    virtual IQueuedNotificationSink* requester() = 0;
    virtual void onSessionLimitReached() = 0;

    DateTime now() const { return m_clock(); }
    ISessionDurationHost& m_host;
    bool m_autoLogoutPending = false;
    DateTime m_autoLogoutPendingSince;

private:
    std::int64_t applyMaxSessionSeconds();
    std::optional<std::int64_t> scheduleMaxSessionSeconds(std::int32_t seconds);
    void endPeriod();
    bool limitReached() const { return m_maxSessionSeconds > 0 && m_sessionSeconds >= m_maxSessionSeconds; }

    bool m_periodMode;
    Clock m_clock;
    DateTime m_fromStamp;
    DateTime m_toStamp;
    std::int32_t m_maxSessionSeconds = -1;
    std::int32_t m_scheduledMaxSessionSeconds = -1;
    DateTime m_scheduledChangeTime;
    std::int32_t m_sessionSeconds = 0;
    DateTime m_sessionStartingTime;
    DateTime m_changeTime;
    std::unique_ptr<scl::CTimerRecord> m_timer;
    std::uint32_t m_timerBase = 0; // the count when the timer started
    DateTime m_timerStartTime;
    DateTime m_lastSaveTime;
};

} // namespace Poker::cc
