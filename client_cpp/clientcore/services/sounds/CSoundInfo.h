#pragma once

#include "clientcore/services/sounds/CSoundSwitch.h"

#include <QUrl>

#include <cstdint>

namespace Poker::cc {

// One configurable sound: its type, switch, volume and file ("Sounds/<key>/..."). The file from
// the sound list is the default; a path chosen by the player is kept in the settings.
class CSoundInfo : public CSoundSwitch {
    Q_OBJECT
    Q_PROPERTY(QString nameKey READ nameKey CONSTANT)
    Q_PROPERTY(QUrl path READ path WRITE setPath NOTIFY pathChanged)
public:
    CSoundInfo(std::int32_t soundType, const QUrl& defaultPath, QObject* parent);

    std::int32_t soundType() const { return m_soundType; }
    QString nameKey() const;
    QUrl path() const { return m_path; }
    QUrl defaultPath() const { return m_defaultPath; }
    void setPath(const QUrl& path);
    Q_INVOKABLE void resetPath();
    void refreshViews() override;

signals:
    void pathChanged();

private:
    std::int32_t m_soundType;
    QUrl m_path;
    QUrl m_defaultPath;
};

} // namespace Poker::cc
