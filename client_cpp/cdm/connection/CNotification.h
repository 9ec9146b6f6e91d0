#pragma once

// The notification record belongs to the data model's engine; the connection layer posts it.
#include "cdm/engine/CNotification.h"
