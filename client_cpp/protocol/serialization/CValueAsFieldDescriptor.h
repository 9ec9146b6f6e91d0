#pragma once

#include "protocol/serialization/CAsHolder.h"
#include "protocol/serialization/CFieldDescriptor.h"

namespace Poker {

// A value kept as T and carried as W: (int, char) answers "int", (bool, char) "bool".
template <class T, class W>
class CValueAsFieldDescriptor : public CFieldDescriptor {
public:
    CValueAsFieldDescriptor(const char* name, const char* description, const T& defaultValue, ProtocolVersion version)
        : CFieldDescriptor(name, description, version)
        , m_default(defaultValue)
    {
    }

    const char* typeName() const override { return std::is_same_v<T, bool> ? "bool" : "int"; }
    std::unique_ptr<CHolder> createHolder() const override { return makePlaced(placement()); }
    PlacedHolder placement() const override
    {
        return placedValueHolder<CAsHolder<T, W>>(m_removed, m_version, m_default);
    }

    T m_default;
};

} // namespace Poker
