#pragma once

#include "protocol/serialization/CFieldDescriptor.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/Record.h"

namespace Poker {

namespace detail {
// A record whose one-record fields start from a record built with an integer declares
// `static constexpr int kDescriptorArgument`; -1 for all others.
template <class T>
consteval int initialArgumentOf()
{
    if constexpr (requires { T::kDescriptorArgument; })
        return T::kDescriptorArgument;
    else
        return -1;
}
} // namespace detail

// A new holder of one default record T (or one built with T's descriptor argument).
template <class T>
std::unique_ptr<CHolder> makeSelfHolder(bool removed, ProtocolVersion version)
{
    constexpr int argument = detail::initialArgumentOf<T>();
    if constexpr (argument >= 0)
        return std::make_unique<CSelfHolder<T>>(removed, version, argument);
    else
        return std::make_unique<CSelfHolder<T>>(removed, version);
}

// A field carrying one record T; its holder starts with a new record. Its type name is the
// record's own (kName of its schema).
template <class T>
class CSelfFieldDescriptor : public CFieldDescriptor {
public:
    using CFieldDescriptor::CFieldDescriptor;

    const char* typeName() const override
    {
        // Hand-written records (the game states) name themselves; schema records through their schema.
        if constexpr (requires { T::kWireName; })
            return T::kWireName;
        else
            return RecordCodec<T>::name();
    }
    std::unique_ptr<CHolder> createHolder() const override
    {
        return makeSelfHolder<T>(m_removed, m_version);
    }
};

} // namespace Poker
