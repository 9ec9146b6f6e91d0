#pragma once

#include "base/CStringUtf8.h"
#include "protocol/messages/CMessage.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <cstdint>
#include <vector>

// Reading a received message's fields by name through their typed holders. A field the type
// does not have, or a holder of another kind, raises ELogicError, which ends the handler.
namespace Poker::cdm::field {

inline const vex::base::CStringUtf8& text(const CMessage& message, const char* name)
{
    return message.fieldHolder<CVHolder<vex::base::CStringUtf8>>(name)->value();
}
inline int int32(const CMessage& message, const char* name)
{
    return message.fieldHolder<CVHolder<int>>(name)->value();
}
inline unsigned uint32(const CMessage& message, const char* name)
{
    return message.fieldHolder<CVHolder<unsigned>>(name)->value();
}
inline std::int64_t int64(const CMessage& message, const char* name)
{
    return message.fieldHolder<CVHolder<::Poker::int64>>(name)->value();
}
inline double real(const CMessage& message, const char* name)
{
    return message.fieldHolder<CVHolder<double>>(name)->value();
}
inline bool flag(const CMessage& message, const char* name)
{
    return message.fieldHolder<CVHolder<bool>>(name)->value();
}
inline std::uint64_t id(const CMessage& message, const char* name)
{
    return message.fieldHolder<CIdHolder>(name)->value();
}
template <class R>
const R& record(const CMessage& message, const char* name)
{
    return message.fieldHolder<CSelfHolder<R>>(name)->value();
}
template <class T>
const std::vector<T>& list(const CMessage& message, const char* name)
{
    return message.fieldHolder<CVecHolder<T>>(name)->elements();
}

} // namespace Poker::cdm::field
