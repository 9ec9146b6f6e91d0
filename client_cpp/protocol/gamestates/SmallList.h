#pragma once

// The small inline list lives beside the records, whose board uses it too.
#include "protocol/records/SmallList.h"
