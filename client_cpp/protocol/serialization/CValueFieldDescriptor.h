#pragma once

#include "protocol/serialization/CFieldDescriptor.h"
#include "protocol/serialization/CVHolder.h"

namespace Poker {

namespace detail {
template <class T> struct ValueTypeName;
template <> struct ValueTypeName<int> { static constexpr const char* value = "int"; };
template <> struct ValueTypeName<unsigned> { static constexpr const char* value = "uint"; };
template <> struct ValueTypeName<std::int64_t> { static constexpr const char* value = "Funds"; };
template <> struct ValueTypeName<double> { static constexpr const char* value = "double"; };
template <> struct ValueTypeName<vex::base::CStringUtf8> { static constexpr const char* value = "string"; };
} // namespace detail

// A plain value field (int, unsigned, int64, double, text) with its default.
template <class T>
class CValueFieldDescriptor : public CFieldDescriptor {
public:
    CValueFieldDescriptor(const char* name, const char* description, const T& defaultValue, ProtocolVersion version)
        : CFieldDescriptor(name, description, version)
        , m_default(defaultValue)
    {
    }

    const char* typeName() const override { return detail::ValueTypeName<T>::value; }
    std::unique_ptr<CHolder> createHolder() const override { return makePlaced(placement()); }
    PlacedHolder placement() const override
    {
        return placedValueHolder<CVHolder<T>>(m_removed, m_version, m_default);
    }

    T m_default;
};

} // namespace Poker
