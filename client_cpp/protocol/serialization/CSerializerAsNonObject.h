#pragma once

#include "protocol/serialization/CSerializer.h"

namespace Poker {

// The element serializer of the client-seat list: a record serializer under its own name.
class CSerializerAsNonObject : public CSerializer<ISerializable> {
public:
    static const CSerializerAsNonObject& instance() noexcept;
    constexpr CSerializerAsNonObject() noexcept = default;
};

} // namespace Poker
