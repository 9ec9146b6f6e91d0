#include "protocol/records/CInsuranceHistoryInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CInsuranceHistoryInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CInsuranceHistoryInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::plId, rec::Id>("plId"),
        F::field<&R::plEntryIdx, rec::U8>("plEntryIdx"),
        F::field<&R::potIdx, rec::U8>("potIdx"),
        F::field<&R::pot, rec::Packed>("pot"),
        F::field<&R::bet, rec::Packed>("bet"),
        F::field<&R::fee, rec::Packed>("fee"),
        F::field<&R::minFee, rec::Packed>("minFee"),
        F::field<&R::subFee, rec::Packed>("subFee"),
        F::field<&R::claim, rec::Packed>("claim"),
        F::field<&R::outs, rec::U8>("outs"),
        F::field<&R::selOuts, rec::U8>("selOuts"),
        F::field<&R::odds, rec::F64>("odds"),
        F::field<&R::round, rec::U8>("round"),
        F::field<&R::retainFavor, rec::Bool8>("retainFavor"),
    };
    static constexpr const char* kTextOpen = "CInsuranceHistoryInfo";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::plId>("( plId="),
        T::show<&R::plEntryIdx>(", plEntryIdx="),
        T::show<&R::potIdx>(", potIdx="),
        T::show<&R::pot>(", pot="),
        T::show<&R::bet>(", bet="),
        T::show<&R::fee>(", fee="),
        T::show<&R::minFee>(", minFee="),
        T::show<&R::subFee>(", subFee="),
        T::show<&R::claim>(", claim="),
        T::show<&R::outs>(", outs="),
        T::show<&R::selOuts>(", selOuts="),
        T::show<&R::odds>(", odds="),
        T::show<&R::round>(", round="),
        T::show<&R::retainFavor>(", retainFavor="),
    };
    static constexpr const char* kTextClose = "";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
