#pragma once

// For record .cpp files: the schema entries (RecordFields.h) and the definitions of
// RecordCodec<R>, instantiated by `template struct RecordCodec<R>;` after the schema.
// See Record.h for how a record is declared.

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"
#include "protocol/serialization/RecordFields.h"

#include <span>

namespace Poker {

namespace rec::detail {

template <class S>
concept HasText = requires { S::kText; };
template <class S>
concept HasName = requires { S::kName; };
template <class S>
concept HasListName = requires { S::kListName; };
template <class S>
concept HasCompiledRead = requires { requires S::kCompiledRead; };

template <class R>
std::span<const Field<R>> fieldsOf()
{
    static_assert(requires { RecordSchema<R>::kFields; },
                  "no schema for this record here: its header lacks `extern template struct RecordCodec<R>;`");
    return RecordSchema<R>::kFields;
}

} // namespace rec::detail

template <class R>
void RecordCodec<R>::write(const R& r, COutStream& out)
{
    rec::writeFields<R>(rec::detail::fieldsOf<R>(), r, out);
}

template <class R>
void RecordCodec<R>::read(R& r, CInStream& in)
{
    if constexpr (rec::detail::HasCompiledRead<RecordSchema<R>>)
        rec::readFieldsInline<R, RecordSchema<R>::kFields>(r, in);
    else
        rec::readFields<R>(rec::detail::fieldsOf<R>(), r, in);
}

template <class R>
std::uint64_t RecordCodec<R>::size(const R& r, std::uint32_t protocolVersion)
{
    return rec::sizeFields<R>(rec::detail::fieldsOf<R>(), r, protocolVersion);
}

template <class R>
void RecordCodec<R>::check(const R& r, std::uint32_t protocolVersion)
{
    rec::checkFields<R>(rec::detail::fieldsOf<R>(), r, protocolVersion);
}

template <class R>
void RecordCodec<R>::appendText(const R& r, vex::base::CStringUtf8& out, std::uint32_t protocolVersion)
{
    using S = RecordSchema<R>;
    if constexpr (rec::detail::HasText<S>)
        rec::appendShown<R>(S::kText, rec::detail::fieldsOf<R>(), r, out, protocolVersion);
    else
        rec::appendFieldsText<R>(rec::detail::fieldsOf<R>(), r, out, protocolVersion);
}

template <class R>
vex::base::CStringUtf8 RecordCodec<R>::text(const R& r, std::uint32_t protocolVersion)
{
    using S = RecordSchema<R>;
    vex::base::CStringUtf8 out(256);
    // By default "<kName>( " ... ")"; a part without a name has no frame.
    if constexpr (requires { S::kTextOpen; })
        out.append(S::kTextOpen);
    else if constexpr (rec::detail::HasName<S>)
        out.append(S::kName).append("( ");
    appendText(r, out, protocolVersion);
    if constexpr (requires { S::kTextClose; })
        out.append(S::kTextClose);
    else if constexpr (rec::detail::HasName<S>)
        out.append(")");
    return out;
}

template <class R>
std::vector<std::uint32_t> RecordCodec<R>::edges()
{
    return rec::gateEdges<R>(rec::detail::fieldsOf<R>());
}

template <class R>
const char* RecordCodec<R>::name() noexcept
{
    if constexpr (rec::detail::HasName<RecordSchema<R>>)
        return RecordSchema<R>::kName;
    else
        return nullptr;
}

template <class R>
const char* RecordCodec<R>::listName() noexcept
{
    if constexpr (rec::detail::HasListName<RecordSchema<R>>)
        return RecordSchema<R>::kListName;
    else
        return nullptr;
}

} // namespace Poker
