// The meta-object of the slider button type comes from moc; nothing else lives here.
#include "config/BuyInSliderButton.h"
