#include "protocol/records/CBatchTransactionItem.h"

#include "protocol/records/SignedVarCodec.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CBatchTransactionItem;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CBatchTransactionItem";
    static constexpr const char* kListName = "CBatchTransactionItem";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::moneyType, rec::I8>("moneyType"),
        F::field<&R::amount, rec::Packed>("amount"),
        F::field<&R::subtype, rec::Raw>("subtype"),
        F::field<&R::notes, rec::Text>("notes"),
        F::field<&R::isReverse, rec::Bool8>("isReverse"),
        F::field<&R::isResultSuccess, rec::Bool8>("isResultSuccess"),
        F::field<&R::resultText, rec::Text>("resultText"),
        F::field<&R::resultTransactionId, rec::Id>("resultTransactionId"),
        F::field<&R::spendingPriority, rec::Raw, rec::zero>("spendingPriority", rec::from(263)),
        F::field<&R::entityType, rec::VarS32, rec::zero>("entityType", rec::from(309)),
        F::field<&R::entityId, rec::Id, rec::zero>("entityId", rec::from(309)),
        F::field<&R::skipCreation, rec::Bool8, rec::zero>("skipCreation", rec::from(317)),
        F::field<&R::resultCode, rec::VarS32, rec::zero>("resultCode", rec::from(391)),
    };
    static constexpr const char* kTextOpen = "CBatchTransactionItem( ";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::playerId>("playerId="),
        T::showAlways<&R::moneyType>(", moneyType="),
        T::showAlways<&R::amount>(", amount="),
        T::showAlways<&R::subtype>(", subtype="),
        T::showAlways<&R::notes>(", notes="),
        T::showAlways<&R::isReverse>(", isReverse="),
        T::showAlways<&R::isResultSuccess>(", isResultSuccess="),
        T::showAlways<&R::resultCode>(", resultCode="),
        T::showAlways<&R::resultText>(", resultText="),
        T::showAlways<&R::resultTransactionId>(", resultTransactionId="),
        T::showAlways<&R::entityType>(", entityType="),
        T::showAlways<&R::entityId>(", entityId="),
        T::showAlways<&R::spendingPriority>(", spendingPriority="),
        T::showAlways<&R::skipCreation>(", skipCreation="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
