#include "protocol/records/CCurrencyAcceptedExchangeRateInfo.h"

#include "protocol/records/AccountText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CCurrencyAcceptedExchangeRateInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CurrencyAcceptedExchangeRates";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::srcCurrencyId, rec::Id>("srcCurrencyId"),
        F::field<&R::acceptedExchangeRate, rec::Packed>("acceptedExchangeRate"),
        F::field<&R::acceptedPrecision, rec::Raw>("acceptedPrecision"),
        F::field<&R::acceptedExchangeAmount, rec::Packed>("acceptedExchangeAmount"),
    };
    static constexpr const char* kTextOpen = "CurrencyAcceptedExchangeRateInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::srcCurrencyId>("srcCurrencyId="),
        T::show<&R::acceptedExchangeRate>(", acceptedExchangeRate="),
        T::show<&R::acceptedPrecision, rec::Unsigned32>(", acceptedPrecision="),
        T::show<&R::acceptedExchangeAmount>(", acceptedExchangeAmount="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
