#pragma once

// The shapes of the rows of the record-kind table (RecordKinds.cpp only). The holders of each
// record kind are made by makers compiled in the record's own unit (RecordHolders.h).

#include "protocol/catalogue/CPendingRecordHolder.h"
#include "protocol/messages/CMessageHolder.h"
#include "protocol/serialization/Record.h"
#include "protocol/serialization/RecordHolders.h"

#include <type_traits>

namespace Poker {
class CCardsSet;
class CClientSeat;
} // namespace Poker

namespace Poker::catalogue {

namespace detail {

// A record built on Record<T> (its schema's names are T's own), told apart from a class that
// only derives from another record.
template <class R, class B, class... M>
std::true_type recordOf(const Record<R, B, M...>*);
template <class R>
std::false_type recordOf(const void*);
template <class T>
concept SchemaRecord = decltype(recordOf<T>(static_cast<T*>(nullptr)))::value;

// A record's own type names where it has them, else the kind's name.
template <class T>
const char* oneTypeName(const RecordBinding& binding)
{
    const char* name = nullptr;
    if constexpr (requires { T::kWireName; })
        name = T::kWireName;
    else if constexpr (SchemaRecord<T>)
        name = RecordCodec<T>::name();
    return name ? name : binding.kindName;
}

template <class T>
const char* listTypeName(const RecordBinding& binding)
{
    const char* name = nullptr;
    if constexpr (requires { T::kListWireName; })
        name = T::kListWireName;
    else if constexpr (SchemaRecord<T>)
        name = RecordCodec<T>::listName();
    return name ? name : binding.kindName;
}

inline const char* kindName(const RecordBinding& binding)
{
    return binding.kindName;
}

inline std::unique_ptr<CHolder> makePending(const RecordBinding& binding, bool removed, ProtocolVersion version)
{
    return std::make_unique<CPendingRecordHolder>(binding.kindName, removed, version);
}

inline std::unique_ptr<CHolder> makeMessage(const RecordBinding&, bool removed, ProtocolVersion version)
{
    return std::make_unique<CMessageHolder>(removed, version, nullptr);
}

inline std::unique_ptr<CHolder> notCarried(const RecordBinding& binding, bool, ProtocolVersion)
{
    return makePending(binding, false, 0);
}

inline const char* seatListName(const RecordBinding&)
{
    return "CClientSeatList";
}

} // namespace detail

// A record carried both as one record and as a counted list of records.
template <class T>
constexpr RecordBinding bind(const char* kindName)
{
    return {kindName, &OneHolderMaker<T>::make, &ListHolderMaker<T>::make, &detail::oneTypeName<T>, &detail::listTypeName<T>};
}

// A record carried only as one record.
template <class T>
constexpr RecordBinding bindOne(const char* kindName)
{
    return {kindName, &OneHolderMaker<T>::make, &detail::notCarried, &detail::oneTypeName<T>, &detail::kindName};
}

// A record carried only in counted lists.
template <class T>
constexpr RecordBinding bindList(const char* kindName)
{
    return {kindName, &detail::notCarried, &ListHolderMaker<T>::make, &detail::kindName, &detail::listTypeName<T>};
}

// A record not built yet.
constexpr RecordBinding pending(const char* kindName)
{
    return {kindName, &detail::makePending, &detail::makePending, &detail::kindName, &detail::kindName, true};
}

// The client seats: a counted list written without the records' own framing.
constexpr RecordBinding seatsBinding(const char* kindName)
{
    return {kindName, &detail::notCarried, &ListHolderMaker<CClientSeat>::make, &detail::kindName,
            &detail::seatListName};
}

// The card set: one set per field.
constexpr RecordBinding cardsBinding(const char* kindName)
{
    return {kindName, &OneHolderMaker<CCardsSet>::make, &detail::notCarried, &detail::kindName, &detail::kindName};
}

// A whole nested message, empty until one is set or read.
constexpr RecordBinding messageBinding(const char* kindName)
{
    return {kindName, &detail::makeMessage, &detail::notCarried, &detail::kindName, &detail::kindName};
}

} // namespace Poker::catalogue
