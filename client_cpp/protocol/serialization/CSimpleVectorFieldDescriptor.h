#pragma once

#include "protocol/serialization/CFieldDescriptor.h"
#include "protocol/serialization/CVecHolder.h"

namespace Poker {

namespace detail {
template <class T> struct SimpleListTypeName;
template <> struct SimpleListTypeName<int> { static constexpr const char* value = "IntList"; };
template <> struct SimpleListTypeName<unsigned> { static constexpr const char* value = "UIntList"; };
template <> struct SimpleListTypeName<double> { static constexpr const char* value = "DoubleList"; };
template <> struct SimpleListTypeName<std::int64_t> { static constexpr const char* value = "FundsList"; };
template <> struct SimpleListTypeName<vex::base::CStringUtf8> { static constexpr const char* value = "StringList"; };
template <> struct SimpleListTypeName<CClientSeat> { static constexpr const char* value = "CClientSeatList"; };
} // namespace detail

// A list of plain values (or client seats) with the element serializer S.
template <class T, class S = typename detail::DefaultElementSerializer<T>::type>
class CSimpleVectorFieldDescriptor : public CFieldDescriptor {
public:
    using CFieldDescriptor::CFieldDescriptor;

    const char* typeName() const override { return detail::SimpleListTypeName<T>::value; }
    std::unique_ptr<CHolder> createHolder() const override { return makePlaced(placement()); }
    PlacedHolder placement() const override { return placedHolder<CVecHolder<T, S>>(m_removed, m_version); }
};

} // namespace Poker
