#pragma once

#include "protocol/serialization/CVecHolder.h"

namespace Poker {

// A list of object ids: each id in 8 bytes at every protocol version (no var-uint switch).
class CIdListHolder : public CVecHolder<uint64, CListSpecificSerializer<uint64>> {
public:
    using CVecHolder<uint64, CListSpecificSerializer<uint64>>::CVecHolder;
};

} // namespace Poker
