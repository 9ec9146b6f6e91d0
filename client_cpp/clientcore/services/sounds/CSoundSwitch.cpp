#include "clientcore/services/sounds/CSoundSwitch.h"

#include "cdm/notifications/CNotification.h"
#include "clientcore/services/notifications/CNotificationSinkBase.h"
#include "clientcore/services/settings/CSettingsStore.h"

#include <algorithm>

namespace Poker::cc {

CSoundSwitch::CSoundSwitch(QString settingsGroup, bool enabledByDefault) : m_group(std::move(settingsGroup))
{
    const CSettingsStore settings;
    m_enabled = settings.getBool(settingsKey("enabled").toUtf8().constData(), enabledByDefault);
    m_volume = std::min<uint>(settings.getUInt(settingsKey("volume").toUtf8().constData(), kMaxVolume), kMaxVolume);
}

CSoundSwitch::~CSoundSwitch() = default; // the sink unsubscribes first

void CSoundSwitch::attachNotifications(cdm::CClientDataModel* dataModel, CNotificationPumpBase* pump)
{
    m_sink = std::make_unique<CNotificationSinkBase>(dataModel, pump, false);
    m_sink->subscribe(this);
}

void CSoundSwitch::handleNotification(Ntf n)
{
    if (n->type() == kSoundOptionsChanged)
        refreshViews();
}

void CSoundSwitch::refreshViews()
{
    emit enabledChanged();
    emit volumeChanged();
}

QString CSoundSwitch::settingsKey(const char* name) const
{
    return m_group + QLatin1Char('/') + QLatin1String(name);
}

void CSoundSwitch::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
    CSettingsStore().setBool(settingsKey("enabled").toUtf8().constData(), m_enabled);
}

void CSoundSwitch::setVolume(uint volume)
{
    if (volume == m_volume)
        return;
    m_volume = std::min(volume, kMaxVolume);
    emit volumeChanged();
    CSettingsStore().setInt(settingsKey("volume").toUtf8().constData(), static_cast<int>(m_volume));
}

} // namespace Poker::cc
