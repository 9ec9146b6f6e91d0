#include "protocol/records/CCurrencyExchangeProbeInfo.h"

#include "protocol/records/AccountText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CCurrencyExchangeProbeInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CurrencyExchangeProbes";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::currencyFromId, rec::Id>("currencyFromId"),
        F::field<&R::currencyToId, rec::Id>("currencyToId"),
        F::field<&R::exchangeAmountFrom, rec::Packed>("exchangeAmountFrom"),
        F::field<&R::exchangeAmountTo, rec::Packed>("exchangeAmountTo"),
        F::field<&R::commissionAmount, rec::Packed>("commissionAmount"),
        F::field<&R::exchangeRate, rec::Packed>("exchangeRate"),
        F::field<&R::exchangeRatePrecision, rec::Raw>("exchangeRatePrecision"),
        F::field<&R::exchangeRateId, rec::Id>("exchangeRateId"),
    };
    static constexpr const char* kTextOpen = "CurrencyExchangeProbe( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::currencyFromId>("currencyFromId="),
        T::show<&R::currencyToId>(", currencyToId="),
        T::show<&R::exchangeAmountFrom>(", exchangeAmountFrom="),
        T::show<&R::exchangeAmountTo>(", exchangeAmountTo="),
        T::show<&R::commissionAmount>(", commissionAmount="),
        T::show<&R::exchangeRate>(", exchangeRate="),
        T::show<&R::exchangeRatePrecision, rec::Unsigned32>(", exchangeRatePrecision="),
        T::show<&R::exchangeRateId>(", exchangeRateId="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
