#pragma once

#include "protocol/serialization/CSerializer.h"

namespace Poker {

// Unsigned var-int (T = unsigned int or uint64): 7-bit groups, least significant first,
// the continuation bit 0x80 on every byte but the last.
template <class T>
using CVarUIntMSBSerializer = CCodecSerializer<T, codec::VarUInt<T>>;

} // namespace Poker
