#pragma once

#include "protocol/serialization/CSerializer.h"

namespace Poker {

// Signed var-int: ZigZag (0, -1, 1, -2 ... -> 0, 1, 2, 3 ...) onto the var-int of U.
template <class T, class U>
using CVarSignIntMSBSerializer = CCodecSerializer<T, codec::VarSInt<T, U>>;

} // namespace Poker
