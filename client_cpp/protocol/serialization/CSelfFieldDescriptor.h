#pragma once

#include "protocol/serialization/CFieldDescriptor.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/RecordDescriptorNames.h"

namespace Poker {

namespace detail {
template <class T>
consteval int initialArgumentOf()
{
    for (const auto& row : kSelfDescriptorInitialArguments) {
        if (row.record == qualifiedTypeName<T>())
            return row.argument;
    }
    return -1;
}
} // namespace detail

// A field carrying one record T; its holder starts with a new record (built from an
// integer for the few records listed in kSelfDescriptorInitialArguments).
template <class T>
class CSelfFieldDescriptor : public CFieldDescriptor {
public:
    using CFieldDescriptor::CFieldDescriptor;

    const char* typeName() const override
    {
        static_assert(SelfDescriptorTypeName<T>::value != nullptr,
                      "record missing from kSelfDescriptorTypeNames");
        return SelfDescriptorTypeName<T>::value;
    }
    std::unique_ptr<CHolder> createHolder() const override
    {
        constexpr int argument = detail::initialArgumentOf<T>();
        const auto version = static_cast<std::uint32_t>(m_version);
        if constexpr (argument >= 0)
            return std::make_unique<CSelfHolder<T>>(m_removed, version, argument);
        else
            return std::make_unique<CSelfHolder<T>>(m_removed, version);
    }
};

} // namespace Poker
