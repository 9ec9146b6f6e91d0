#pragma once

#include <QElapsedTimer>

namespace Poker::startup {

// `--startup-trace`: the monotonic milliseconds since the process started, one line per start-up
// step on standard error. Off: nothing is written.
class CStartupTrace {
public:
    CStartupTrace();
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void step(const char* name) const;
    qint64 elapsedMs() const { return m_clock.elapsed(); }

private:
    QElapsedTimer m_clock;
    bool m_enabled = false;
};

} // namespace Poker::startup
