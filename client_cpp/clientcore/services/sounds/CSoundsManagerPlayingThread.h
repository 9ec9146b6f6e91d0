#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QThread>
#include <QUrl>

#include <atomic>

class QEventLoop;
class QMediaPlayer;

namespace Poker::cc {

class CSoundsManagerProxy;

// The thread on which all playback happens, one QMediaPlayer per sound file, made on first use
// and reused. Files are registered before `start`; afterwards only the sound thread touches the
// players, and requests arrive as events posted to its proxy, so nothing is locked.
class CSoundsManagerPlayingThread : public QThread {
    Q_OBJECT
public:
    using QThread::QThread;
    ~CSoundsManagerPlayingThread() override;

    // GUI thread, before `start`.
    void addSoundUrls(const QUrl& url);
    // GUI thread: plays the file (its "volume" query item, 0 to 100, sets the level).
    void replaySound(const QUrl& url);
    // True once the sound thread can take requests.
    bool isReady() const { return m_proxy.load() != nullptr; }
    // The sound thread's receiver of requests; null until it is ready and after it ended.
    CSoundsManagerProxy* proxy() const { return m_proxy.load(); }
    // Asks the sound thread to stop playback and end, and waits until the deadline. False
    // when it is still running then: an audio back end that does not answer (GStreamer
    // without a sound server) can hold it for ever, and the caller must not wait for ever
    // when the application exits.
    bool stopWithin(QDeadlineTimer deadline);

    // Sound thread, from the proxy.
    void playInThread(const QUrl& url);
    bool stopInThread();

signals:
    // Emitted in the sound thread when a player was started, with the level set (0 to 1).
    void playbackStarted(const QUrl& url, float volume);

protected:
    void run() override;

private:
    QHash<QUrl, QMediaPlayer*> m_players;
    std::atomic<QEventLoop*> m_loop{nullptr};
    std::atomic<CSoundsManagerProxy*> m_proxy{nullptr};
};

} // namespace Poker::cc
