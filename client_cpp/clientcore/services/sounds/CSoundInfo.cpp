#include "clientcore/services/sounds/CSoundInfo.h"

#include "clientcore/services/settings/CSettingsStore.h"
#include "clientcore/services/sounds/SoundTypes.h"

namespace Poker::cc {

namespace {

QString keyText(std::int32_t soundType)
{
    const vex::base::CStringUtf8 key = soundTypeKey(soundType);
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

} // namespace

CSoundInfo::CSoundInfo(std::int32_t soundType, const QUrl& defaultPath, QObject* parent)
    : CSoundSwitch(QStringLiteral("Sounds/") + keyText(soundType), true),
      m_soundType(soundType),
      m_path(defaultPath),
      m_defaultPath(defaultPath)
{
    setParent(parent);
    const vex::base::CStringUtf8 stored = CSettingsStore().getString(settingsKey("path").toUtf8().constData());
    if (!stored.empty())
        m_path = QUrl::fromLocalFile(QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size())));
}

QString CSoundInfo::nameKey() const
{
    return keyText(m_soundType);
}

void CSoundInfo::setPath(const QUrl& path)
{
    if (path == m_path)
        return;
    m_path = path;
    emit pathChanged();
    CSettingsStore().setString(settingsKey("path").toUtf8().constData(), m_path.toLocalFile().toUtf8().constData());
}

void CSoundInfo::resetPath()
{
    if (m_path == m_defaultPath)
        return;
    m_path = m_defaultPath;
    emit pathChanged();
    CSettingsStore().remove(settingsKey("path").toUtf8().constData());
}

void CSoundInfo::refreshViews()
{
    CSoundSwitch::refreshViews();
    emit pathChanged();
}

} // namespace Poker::cc
