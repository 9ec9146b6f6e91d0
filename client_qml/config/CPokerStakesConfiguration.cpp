// The meta-object of the stakes limits comes from moc; nothing else lives here.
#include "config/CPokerStakesConfiguration.h"
