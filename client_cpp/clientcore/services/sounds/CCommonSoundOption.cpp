#include "clientcore/services/sounds/CCommonSoundOption.h"

namespace Poker::cc {

CCommonSoundOption::CCommonSoundOption(bool enabledByDefault)
    : CSoundSwitch(QStringLiteral("Sounds/master"), enabledByDefault)
{
}

} // namespace Poker::cc
