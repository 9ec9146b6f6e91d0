#include "protocol/records/CBountyKnockoutInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CBountyKnockoutInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CBountyKnockoutInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::tournamentId, rec::Id>("tournamentId"),
        F::field<&R::tableId, rec::Id>("tableId"),
        F::field<&R::winnerPlayerId, rec::Id>("winnerPlayerId"),
        F::field<&R::winnerPlayerEntryIdx, rec::U8>("winnerPlayerEntryIdx"),
        F::field<&R::looserPlayerId, rec::Id>("looserPlayerId"),
        F::field<&R::looserPlayerEntryIdx, rec::U8>("looserPlayerEntryIdx"),
        F::field<&R::prizeKind, rec::I8>("prizeKind"),
        F::field<&R::prizeFunds, rec::Packed>("prizeFunds"),
        F::field<&R::moneyType, rec::I8>("moneyType"),
    };
    static constexpr const char* kTextOpen = "CBountyKnockoutInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::tournamentId>("tournamentId="),
        T::show<&R::tableId>(", tableId="),
        T::show<&R::winnerPlayerId>(", winnerPlayerId="),
        T::show<&R::winnerPlayerEntryIdx>(", winnerPlayerEntryIdx="),
        T::show<&R::looserPlayerId>(", looserPlayerId="),
        T::show<&R::looserPlayerEntryIdx>(", looserPlayerEntryIdx="),
        T::show<&R::prizeKind, rec::Letter>(", prizeKind="),
        T::show<&R::prizeFunds>(", prizeFunds="),
        T::show<&R::moneyType, rec::Letter>(", moneyType="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
