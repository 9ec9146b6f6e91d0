#pragma once

#include "protocol/serialization/CFieldDescriptor.h"
#include "protocol/serialization/SerializationTypes.h"

namespace Poker {

// An object-id field with its default id.
class CIdDescriptor : public CFieldDescriptor {
public:
    CIdDescriptor(const char* name, const char* description, uint64 defaultId, ProtocolVersion version) noexcept
        : CFieldDescriptor(name, description, version)
        , m_default(defaultId)
    {
    }

    const char* typeName() const override;
    std::unique_ptr<CHolder> createHolder() const override;
    PlacedHolder placement() const override;

    uint64 m_default;
};

} // namespace Poker
