#pragma once

#include <QObject>

namespace Poker::cc {

class CSoundsManagerPlayingThread;

// Lives in the sound thread and turns posted events into work there: a QFileOpenEvent plays its
// URL, a QCloseEvent stops playback and ends the thread's event loop.
class CSoundsManagerProxy : public QObject {
public:
    explicit CSoundsManagerProxy(CSoundsManagerPlayingThread* thread) : m_thread(thread) {}
    bool event(QEvent* event) override;

private:
    CSoundsManagerPlayingThread* m_thread;
};

} // namespace Poker::cc
