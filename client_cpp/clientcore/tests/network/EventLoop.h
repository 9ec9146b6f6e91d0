#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

namespace Poker::cc::test {

// Runs the event loop until `condition` holds or `limitMs` passed; returns the condition.
template <class Condition>
bool runEventsUntil(Condition condition, int limitMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Runs the event loop for about `ms` milliseconds.
inline void runEventsFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace Poker::cc::test
