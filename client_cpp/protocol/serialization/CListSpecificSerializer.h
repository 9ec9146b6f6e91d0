#pragma once

#include "protocol/serialization/CSerializer.h"

namespace Poker {

// The element serializer of plain-value list fields: codes exactly like CSerializer<T>.
template <class T>
using CListSpecificSerializer = CSerializer<T>;

} // namespace Poker
