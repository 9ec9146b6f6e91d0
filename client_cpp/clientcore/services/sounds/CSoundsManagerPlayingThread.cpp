#include "clientcore/services/sounds/CSoundsManagerPlayingThread.h"

#include "clientcore/services/sounds/CSoundsManagerProxy.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileOpenEvent>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrlQuery>
#include <QtDebug>

namespace Poker::cc {

CSoundsManagerPlayingThread::~CSoundsManagerPlayingThread()
{
    // Destroying a running QThread aborts the process: an owner that cannot wait for ever
    // gives up on the object instead (see CSoundsManager).
    if (isRunning())
        stopWithin(QDeadlineTimer(QDeadlineTimer::Forever));
    m_players.clear();
}

bool CSoundsManagerPlayingThread::stopWithin(QDeadlineTimer deadline)
{
    if (!isRunning())
        return true;
    if (CSoundsManagerProxy* proxy = m_proxy.load())
        QCoreApplication::postEvent(proxy, new QCloseEvent());
    else
        quit();
    return wait(deadline);
}

void CSoundsManagerPlayingThread::addSoundUrls(const QUrl& url)
{
    if (isRunning()) {
        qWarning() << "CSoundsManagerPlayingThread::addSoundUrls() called while the thread is running, ignore.";
        return;
    }
    m_players.insert(url, nullptr);
}

void CSoundsManagerPlayingThread::replaySound(const QUrl& url)
{
    CSoundsManagerProxy* proxy = m_proxy.load();
    if (!isRunning() || !proxy) {
        qWarning() << "CSoundsManagerPlayingThread::replaySound() called while the thread is not running, ignore.";
        return;
    }
    QCoreApplication::postEvent(proxy, new QFileOpenEvent(url));
}

void CSoundsManagerPlayingThread::playInThread(const QUrl& requested)
{
    if (!m_loop.load())
        return;
    QUrl url = requested;
    QUrlQuery query(url);
    double volume = 100.0;
    if (query.hasQueryItem(QStringLiteral("volume"))) {
        bool ok = false;
        volume = query.queryItemValue(QStringLiteral("volume")).toDouble(&ok);
        if (!ok)
            volume = 100.0;
        query.removeQueryItem(QStringLiteral("volume"));
        url.setQuery(query.isEmpty() ? QString() : query.query());
    }
    const auto it = m_players.find(url);
    if (it == m_players.end()) {
        qWarning() << "CSoundsManagerPlayingThread::replaySound(): player not found for" << url;
        return;
    }
    if (!it.value()) {
        it.value() = new QMediaPlayer(m_proxy.load());
        it.value()->setSource(url);
    }
    QMediaPlayer* player = it.value();
    const QMediaPlayer::MediaStatus status = player->mediaStatus();
    if (player->playbackState() != QMediaPlayer::StoppedState)
        player->stop();
    if (status == QMediaPlayer::InvalidMedia) {
        qWarning() << "CSoundsManagerPlayingThread::replaySound(): trying to play invalid media for" << url;
        return;
    }
    QAudioOutput* output = player->audioOutput();
    if (output) {
        output->setDevice(QMediaDevices::defaultAudioOutput());
    } else {
        output = new QAudioOutput(player);
        player->setAudioOutput(output);
    }
    const float level = static_cast<float>(volume / 100.0);
    output->setVolume(level);
    // Qt 6.4's GStreamer player can deadlock when play() meets the pipeline still linking the
    // decoder of a source just set (pad-added on the streaming thread): a file still loading
    // starts once it has loaded.
    if (status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::NoMedia) {
        auto* context = new QObject(player);
        connect(player, &QMediaPlayer::mediaStatusChanged, context, [this, player, url, level, context](auto now) {
            if (now == QMediaPlayer::LoadingMedia)
                return;
            context->deleteLater();
            if (now != QMediaPlayer::LoadedMedia)
                return;
            player->play();
            emit playbackStarted(url, level);
        });
        return;
    }
    player->play();
    emit playbackStarted(url, level);
}

bool CSoundsManagerPlayingThread::stopInThread()
{
    QEventLoop* loop = m_loop.exchange(nullptr);
    if (!loop)
        return false;
    for (QMediaPlayer* player : std::as_const(m_players)) {
        if (player && player->playbackState() != QMediaPlayer::StoppedState)
            player->stop();
    }
    loop->quit();
    return true;
}

void CSoundsManagerPlayingThread::run()
{
    QEventLoop loop;
    m_loop = &loop;
    auto* proxy = new CSoundsManagerProxy(this);
    m_proxy = proxy;
    loop.exec();
    m_loop = nullptr;
    for (QMediaPlayer*& player : m_players) {
        delete player;
        player = nullptr;
    }
    m_proxy = nullptr;
    delete proxy;
}

} // namespace Poker::cc
