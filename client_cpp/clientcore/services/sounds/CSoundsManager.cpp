#include "clientcore/services/sounds/CSoundsManager.h"

#include "clientcore/services/sounds/CSoundInfo.h"
#include "clientcore/services/sounds/CSoundsManagerPlayingThread.h"
#include "clientcore/services/sounds/SoundTypes.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrlQuery>
#include <QtDebug>

namespace Poker::cc {

namespace {

// How long the exit waits for the sound thread.
constexpr int kThreadStopLimitMs = 3000;

vex::base::CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return vex::base::CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

CSoundsManager::CSoundsManager(bool soundsEnabledByDefault, QObject* parent)
    : QObject(parent), m_option(soundsEnabledByDefault)
{
}

CSoundsManager::~CSoundsManager()
{
    // Playback stopped and the thread joined before the sounds go. A thread that does not
    // end in time is left to end with the process: waiting would hang the exit, and
    // destroying it while it runs would abort it.
    if (m_thread && !m_thread->stopWithin(QDeadlineTimer(kThreadStopLimitMs))) {
        qWarning() << "The sound thread did not stop within" << kThreadStopLimitMs
                   << "ms (the audio back end does not answer); it is left to end with the process.";
        [[maybe_unused]] CSoundsManagerPlayingThread* abandoned = m_thread.release();
    }
    m_thread.reset();
    clearSounds();
}

void CSoundsManager::clearSounds()
{
    qDeleteAll(m_sounds);
    m_sounds.clear();
}

void CSoundsManager::attachNotifications(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump)
{
    m_dataModel = dataModel;
    m_pump = pump;
    m_option.attachNotifications(dataModel, pump);
    for (CSoundInfo* sound : std::as_const(m_sounds))
        sound->attachNotifications(dataModel, pump);
}

void CSoundsManager::loadSounds(const QUrl& listUrl)
{
    QFile file(listUrl.toLocalFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical() << "Cannot open" << listUrl;
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCritical() << error.errorString();
        return;
    }
    const QString folder = QFileInfo(file).absolutePath();
    const QVariantList entries = document.array().toVariantList();

    // The media back end and its audio-device service are made on first use and belong to the
    // thread that makes them: make them here, on the GUI thread, not in the sound thread.
    QMediaDevices::audioOutputs();
    m_thread = std::make_unique<CSoundsManagerPlayingThread>();
    clearSounds();
    for (const QVariant& entry : entries) {
        const QVariantMap item = entry.toMap();
        const QString path = item.value(QStringLiteral("path")).toString();
        if (path.isEmpty())
            continue;
        const std::int32_t soundType = soundTypeByKey(utf8(item.value(QStringLiteral("key")).toString()));
        if (soundType == kNoSound)
            continue;
        const QUrl url = QUrl::fromLocalFile(folder + QLatin1Char('/') + path);
        delete m_sounds.value(soundType);
        auto* sound = new CSoundInfo(soundType, url, this);
        if (m_pump)
            sound->attachNotifications(m_dataModel, m_pump);
        m_sounds.insert(soundType, sound);
        m_thread->addSoundUrls(url);
    }
    m_thread->start(QThread::InheritPriority);
}

void CSoundsManager::playSound(const QString& key)
{
    playSoundType(soundTypeByKey(utf8(key)));
}

void CSoundsManager::playActionSound(std::int32_t action)
{
    playSoundType(kActionSoundBase + action);
}

void CSoundsManager::playSoundType(std::int32_t soundType)
{
    if (soundType == kNoSound || !m_option.enabled() || m_option.volume() == 0 || !m_thread)
        return;
    const CSoundInfo* sound = m_sounds.value(soundType);
    if (!sound)
        return;
    if (!sound->enabled() || sound->volume() == 0) {
        qDebug() << "Sounds off.";
        return;
    }
    const QUrl path = sound->path();
    if (!path.isValid() || path.isEmpty()) {
        qDebug() << "Path sound err! Path: " << path.toLocalFile();
        return;
    }
    if (!QFileInfo::exists(path.toLocalFile())) {
        qDebug() << "file: " << path.toLocalFile() << ", not found";
        return;
    }
    const float volume = static_cast<float>(m_option.volume() / 100.0 * sound->volume());
    QUrl request = path;
    QUrlQuery query(request);
    query.addQueryItem(QStringLiteral("volume"), QString::number(volume, 'g', 6));
    request.setQuery(query);
    m_thread->replaySound(request);
}

QObject* CSoundsManager::getSound(const QString& nameKey) const
{
    for (CSoundInfo* sound : m_sounds) {
        if (sound->nameKey() == nameKey)
            return sound;
    }
    return nullptr;
}

QList<QObject*> CSoundsManager::soundsList() const
{
    QList<QObject*> list;
    for (CSoundInfo* sound : m_sounds)
        list.append(sound);
    return list;
}

} // namespace Poker::cc
