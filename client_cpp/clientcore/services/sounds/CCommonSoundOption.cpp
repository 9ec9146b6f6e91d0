#include "clientcore/services/sounds/CCommonSoundOption.h"

namespace Poker::cc {

CCommonSoundOption::CCommonSoundOption(bool enabledByDefault)
    : CSoundSwitch(QStringLiteral("Sounds/master"), enabledByDefault)
{
}

void CCommonSoundOption::refreshViews()
{
    emit enabledChanged();
    emit volumeChanged();
}

} // namespace Poker::cc
