#pragma once

#include "clientcore/services/notifications/IQueuedNotificationSink.h"

#include <QObject>
#include <QString>

#include <memory>

namespace Poker::cdm {
class CClientDataModel;
}

namespace Poker::cc {

class CNotificationPumpBase;
class CNotificationSinkBase;

// An on/off switch with a volume of 0 to 100, kept in the per-user settings under
// "<group>/enabled" and "<group>/volume". Base of the master sound option and of each sound.
// Once attached to the data model's notifications, the notification of changed sound options
// makes bound views re-read the values (which are not read again from the settings).
class CSoundSwitch : public QObject, public IQueuedNotificationSink {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(uint volume READ volume WRITE setVolume NOTIFY volumeChanged)
public:
    static constexpr uint kMaxVolume = 100;

    bool enabled() const { return m_enabled; }
    uint volume() const { return m_volume; }
    void setEnabled(bool enabled);
    // Compared before clipping: 150 over a stored 100 still signals and writes 100 again.
    void setVolume(uint volume);

    static constexpr int kSoundOptionsChanged = 82;
    // Subscribes to the pump's notifications through a sink of its own (no busy tracking).
    void attachNotifications(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump);
    void handleNotification(Ntf n) override;
    std::uint32_t handledCategories() override { return 0; }
    // Views re-read the values (after the settings changed behind their back).
    virtual void refreshViews();

signals:
    void enabledChanged();
    void volumeChanged();

protected:
    CSoundSwitch(QString settingsGroup, bool enabledByDefault);
    ~CSoundSwitch() override;
    QString settingsKey(const char* name) const;

private:
    QString m_group;
    bool m_enabled;
    uint m_volume;
    std::unique_ptr<CNotificationSinkBase> m_sink;
};

} // namespace Poker::cc
