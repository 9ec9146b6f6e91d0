#pragma once

#include "appmanager/AppFlowTypes.h"

namespace Poker::common {
class CPokerConfiguration;
}

namespace Poker::cc {

struct CoreConfiguration;

// The flows' switches and limits from the configuration object: each from the property of the
// same name, the kinds of tournaments and tables from its games configuration. The desktop flag
// is the running idiom's, not an option.
FlowSettings flowSettingsFrom(const common::CPokerConfiguration& configuration, bool isDesktop);

// The core's switches and texts from the configuration properties of the same names. Fields the
// configuration does not hold (download host, application name, client version) keep their values.
void readCoreConfiguration(const common::CPokerConfiguration& configuration, CoreConfiguration& core);

} // namespace Poker::cc
