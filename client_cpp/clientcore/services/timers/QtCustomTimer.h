#pragma once

#include <QTimer>

namespace Poker::scl {

class CTimerRecord;

// The Qt timer of one CTimerRecord. Created running, never restarted; once stopped it never
// reports again, even for a timeout already queued.
class QtCustomTimer : public QTimer {
    Q_OBJECT
public:
    explicit QtCustomTimer(CTimerRecord* record);
    ~QtCustomTimer() override;

    // Stops, disconnects, reports `onTimerReleased` and deletes itself later.
    void stopAndRelease();

public slots:
    void onFired();

private:
    void release();

    CTimerRecord* m_record;
    bool m_stopped = false;
};

} // namespace Poker::scl
