#pragma once

#include "clientcore/services/sounds/CCommonSoundOption.h"

#include <QHash>
#include <QObject>
#include <QUrl>

#include <cstdint>
#include <memory>

namespace Poker::cdm {
class CClientDataModel;
}

namespace Poker::cc {

class CSoundInfo;
class CSoundsManagerPlayingThread;

// The sound service: the master option, the sounds of the sound list ("sounds/sound.json" in the
// content folder) and the thread that plays them. Play requests come on the GUI thread, which only
// checks the file and posts the request. Sound objects are children of the manager, so QML never
// takes ownership of them.
class CSoundsManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* soundOption READ soundOption CONSTANT)
    Q_PROPERTY(QList<QObject*> soundsList READ soundsList CONSTANT)
public:
    // `soundsEnabledByDefault`: the client configuration's "Sounds" option.
    explicit CSoundsManager(bool soundsEnabledByDefault, QObject* parent = nullptr);
    ~CSoundsManager() override;

    // Replaces the sounds and the thread; a list that cannot be read or parsed changes nothing.
    void loadSounds(const QUrl& listUrl);
    Q_INVOKABLE void playSound(const QString& key);
    void playSoundType(std::int32_t soundType);
    void playActionSound(std::int32_t action);
    Q_INVOKABLE QObject* getSound(const QString& nameKey) const;

    // The master option and every sound (also those of later lists) follow the data model's
    // notifications; both must outlive the manager.
    void attachNotifications(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump);

    CCommonSoundOption* soundOption() { return &m_option; }
    QList<QObject*> soundsList() const;
    CSoundsManagerPlayingThread* playingThread() const { return m_thread.get(); }

private:
    void clearSounds();

    CCommonSoundOption m_option;
    QHash<std::int32_t, CSoundInfo*> m_sounds;
    std::unique_ptr<CSoundsManagerPlayingThread> m_thread;
    cdm::CClientDataModel* m_dataModel = nullptr;
    CNotificationPumpBase* m_pump = nullptr;
};

} // namespace Poker::cc
