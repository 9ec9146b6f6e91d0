#pragma once

#include <QObject>
#include <QString>

namespace Poker::cc {

// An on/off switch with a volume of 0 to 100, kept in the per-user settings under
// "<group>/enabled" and "<group>/volume". Base of the master sound option and of each sound.
class CSoundSwitch : public QObject {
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

signals:
    void enabledChanged();
    void volumeChanged();

protected:
    CSoundSwitch(QString settingsGroup, bool enabledByDefault);
    QString settingsKey(const char* name) const;

private:
    QString m_group;
    bool m_enabled;
    uint m_volume;
};

} // namespace Poker::cc
