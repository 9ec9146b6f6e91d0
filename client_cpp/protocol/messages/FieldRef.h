#pragma once

#include <cstddef>

namespace Poker {

// A field of one message type by position, with the holder kind H it has: made at compile
// time from the type's field rows (catalogue::fieldRef), so readers on hot paths skip the
// look-up by name.
template <class H>
struct FieldRef {
    int typeId;
    std::size_t index;
};

} // namespace Poker
