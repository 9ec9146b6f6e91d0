#pragma once

#include "base/CCriticalSection.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>

namespace Poker {
class CMessage;
}

namespace Poker::cdm {

// Turns the delays between a timed request and its answer into the level, 0 (best) to 4
// (worst), that the connection indicator shows: the average delay over the last 300 s
// against 150, 350, 1500 and 2000 ms. Requests still unanswered count with the time they
// have waited so far, so a silent server raises the level while it stays silent. Times are
// whole milliseconds of the monotonic clock, so the thresholds compare exactly; an answer in
// under a millisecond counts as a delay of 0 (not as an unanswered request).
//
// The connection feeds it from the worker thread; the indicator asks `level` from the GUI
// thread. Every access to the queue holds the meter's lock; no other lock is taken inside.
class CConnectionQualityMeter {
public:
    using Clock = std::function<std::int64_t()>; // monotonic milliseconds

    static constexpr std::int64_t kWindowMs = 300000;
    static constexpr std::uint32_t kThresholdsMs[4] = {150, 350, 1500, 2000};
    static constexpr std::uint32_t kNoMeasurementMs = 1000000;

    // ClientPing, ClientVersion, GetLobbyState, GetTablesList, GetTournamentsList, Play,
    // PlayEx, PlayerCommand, SitDown, Chat, GetTableState, SelectTable, LeaveTable.
    static const std::set<int>& timedMessageTypes();

    // The clock defaults to the process's monotonic milliseconds; tests pass their own.
    explicit CConnectionQualityMeter(Clock clock = {});

    // After a message was handed to the frame writer; only timed types are queued.
    void onMessageSent(const CMessage& message);
    // For every message read: an answer (a type with "srcMsgId") clears the disconnected
    // state and records the delay of its request. A "srcMsgId" that is not an id field
    // raises ELogicError.
    void onMessageReceived(const CMessage& message);
    void onDisconnected();
    int level() const;

private:
    struct Entry {
        std::int64_t sentMs = 0;
        std::int64_t delayMs = -1; // -1 until answered
        std::uint64_t messageId = 0;
    };

    void onAnswer(std::uint64_t requestId);

    Clock m_clock;
    mutable vex::base::CCriticalSection m_lock;
    std::deque<Entry> m_queue;
    std::atomic<bool> m_disconnected{true};
};

} // namespace Poker::cdm
