#include "protocol/records/CPlayerInfoForTableHistory.h"

#include "protocol/records/RecordText.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CPlayerInfoForTableHistory;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CPlayerInfoForTableHistory";
    static constexpr const char* kListName = "CPlayerInfoForTableHistory";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::playerEntryIdx, rec::U32>("playerEntryIdx"),
        F::field<&R::playerNick, rec::Text>("playerNick"),
        F::field<&R::toTable, rec::Packed>("toTable"),
        F::field<&R::fromTable, rec::Packed>("fromTable"),
        F::field<&R::startedStamp, rec::Text>("startedStamp"),
        F::field<&R::endedStamp, rec::Text>("endedStamp"),
        F::field<&R::avatarId, rec::Id>("avatarId"),
        F::field<&R::displayName, rec::Text>("displayName"),
        F::field<&R::sumRake, rec::Packed>("sumRake"),
        F::field<&R::sumHands, rec::U32>("sumHands"),
        F::field<&R::leaveMethod, rec::I8>("leaveMethod"),
        F::field<&R::leaveAmount, rec::Packed>("leaveAmount"),
        F::field<&R::maxPot, rec::Packed>("maxPot"),
        F::field<&R::sumOnTable, rec::Packed>("sumOnTable"),
        F::field<&R::sumInsuranceFee, rec::Packed, rec::zero>("sumInsuranceFee", rec::from(202)),
        F::field<&R::sumInsuranceClaimback, rec::Packed, rec::zero>("sumInsuranceClaimback", rec::from(202)),
        F::field<&R::playerOnTableId, rec::Id, rec::zero>("playerOnTableId", rec::from(294)),
    };
    static constexpr const char* kTextOpen = "CPlayerInfoForTableHistory(";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::playerId>("playerId="),
        T::show<&R::playerEntryIdx>(", playerEntryIdx="),
        T::show<&R::playerNick>(", playerNick="),
        T::show<&R::toTable>(", toTable="),
        T::show<&R::fromTable>(", fromTable="),
        T::show<&R::startedStamp>(", startedStamp="),
        T::show<&R::endedStamp>(", endedStamp="),
        T::show<&R::avatarId>(", avatarId="),
        T::show<&R::displayName>(", displayName="),
        T::show<&R::sumRake>(", sumRake="),
        T::show<&R::sumHands>(", sumHands="),
        T::show<&R::leaveMethod, rec::Letter>(", leaveMethod="),
        T::show<&R::leaveAmount>(", leaveAmount="),
        T::show<&R::maxPot>(", maxPot="),
        T::show<&R::sumOnTable>(", sumOnTable="),
        T::show<&R::sumInsuranceFee>(", sumInsuranceFee="),
        T::show<&R::sumInsuranceClaimback>(", sumInsuranceClaimback="),
        T::show<&R::playerOnTableId>(", playerOnTableId="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;

} // namespace Poker
