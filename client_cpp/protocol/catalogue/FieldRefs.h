#pragma once

#include "protocol/messages/FieldRef.h"
#include "protocol/serialization/FieldRow.h"

#include <cstddef>
#include <string_view>

namespace Poker::catalogue {

// The field of that exact name in a type's rows, at compile time: a name that the rows do
// not hold does not compile.
template <class H, std::size_t N>
consteval FieldRef<H> fieldRef(int typeId, const FieldRow (&rows)[N], std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (std::string_view(rows[i].name) == name)
            return {typeId, i};
    throw "no field of that name in the rows"; // not a constant expression: a compile error
}

} // namespace Poker::catalogue
