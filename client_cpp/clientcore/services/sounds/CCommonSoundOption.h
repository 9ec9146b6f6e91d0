#pragma once

#include "clientcore/services/sounds/CSoundSwitch.h"

namespace Poker::cc {

// The master switch and volume of all sounds ("Sounds/master/...").
class CCommonSoundOption : public CSoundSwitch {
    Q_OBJECT
public:
    // `enabledByDefault`: the client configuration's "Sounds" option.
    explicit CCommonSoundOption(bool enabledByDefault);
};

} // namespace Poker::cc
