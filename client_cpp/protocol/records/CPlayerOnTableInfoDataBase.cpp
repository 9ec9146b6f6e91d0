#include "protocol/records/CPlayerOnTableInfoDataBase.h"

#include "protocol/records/HistoryCodecs.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

namespace {

using R = CPlayerOnTableInfoDataBase;
using F = rec::FieldsOf<R>;

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CPlayerOnTableInfoDataBaseList";
    // The stand-up stamp travels before the sit-down stamp.
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerOnTableId, rec::Id>("id"),
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::playerEntryIdx, rec::U32>("plEntryIdx"),
        F::field<&R::tableId, rec::Id>("tableId"),
        F::field<&R::standupStamp, rec::Text>("standupStamp"),
        F::field<&R::sitdownStamp, rec::Text>("sitdownStamp"),
        F::field<&R::sumToTable, rec::Packed>("sumToTable"),
        F::field<&R::sumFromTable, rec::Packed>("sumFromTable"),
        F::field<&R::sumRake, rec::Packed>("sumRake"),
        F::field<&R::sumHands, rec::U32>("sumHands"),
        F::field<&R::leaveMethod, rec::LetterI8>("leaveMethod"),
        F::field<&R::leaveStamp, rec::Text>("leaveStamp"),
        F::field<&R::leaveAmount, rec::Packed>("leaveAmount"),
        F::field<&R::maxPot, rec::Packed>("maxPot"),
        F::field<&R::sumInsuranceFee, rec::Packed>("sumInsuranceFee"),
        F::field<&R::sumInsuranceClaimBack, rec::Packed>("sumInsuranceClaimBack"),
        F::field<&R::sumOnTable, rec::Packed>("sumOnTable"),
        F::field<&R::sumBet, rec::Packed>("sumBet"),
        F::field<&R::sumUseStackForPurchase, rec::Packed>("sumUseStackForPurchase"),
        F::field<&R::sumJackpotPotAmountX100, rec::Packed>("sumJackpotPotAmountX100"),
        F::field<&R::sumJackpotRakeAmountX100, rec::Packed>("sumJackpotRakeAmountX100"),
    };
    static constexpr const char* kTextOpen = "CPlayerOnTableInfoDataBase( ";
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
