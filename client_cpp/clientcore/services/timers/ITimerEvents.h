#pragma once

namespace Poker::scl {

class CTimerRecord;

// The owner of timer records: hears each firing and each release (stop, restart or destruction).
class ITimerEvents {
public:
    virtual void onTimer(CTimerRecord* record) = 0;
    virtual void onTimerReleased(CTimerRecord* record) = 0;
    virtual ~ITimerEvents() = default;
};

} // namespace Poker::scl
