#pragma once

// The schema entries moved to the serialization layer; records written before the move
// include them from here.
#include "protocol/serialization/RecordSchema.h"
