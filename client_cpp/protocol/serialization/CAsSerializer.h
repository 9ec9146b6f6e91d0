#pragma once

#include "protocol/serialization/CSerializer.h"

namespace Poker {

// A T carried on the wire as the narrower W (low bytes on write; sign or zero extension on read).
template <class T, class W>
using CAsSerializer = CCodecSerializer<T, codec::As<T, W>>;

} // namespace Poker
