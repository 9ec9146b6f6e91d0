#include "protocol/records/CCurrencyAmountInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CCurrencyAmountInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CurrencyAmounts";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::currencyId, rec::Id>("currencyId"),
        F::field<&R::amount, rec::Packed>("amount"),
    };
    static constexpr const char* kTextOpen = "CurrencyAmount( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::currencyId>("currencyId="),
        T::show<&R::amount>(", amount="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
