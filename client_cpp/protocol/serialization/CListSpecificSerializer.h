#pragma once

#include "protocol/serialization/CSerializer.h"

namespace Poker {

// The element serializer of plain-value list fields: codes exactly like CSerializer<T>,
// a type of its own so that list descriptors and holders can name it.
template <class T>
class CListSpecificSerializer : public CSerializer<T> {
public:
    static const CListSpecificSerializer& instance() noexcept
    {
        static constexpr CListSpecificSerializer shared;
        return shared;
    }
    constexpr CListSpecificSerializer() noexcept = default;
};

} // namespace Poker
