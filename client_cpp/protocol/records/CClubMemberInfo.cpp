#include "protocol/records/CClubMemberInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubMemberInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubMemberInfo";
    static constexpr const char* kListName = "CClubMemberInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::totalGames, rec::U32, rec::zero>("totalGames", rec::from(193)),
        F::field<&R::totalHands, rec::U32, rec::zero>("totalHands", rec::from(193)),
        F::field<&R::totalRake, rec::Packed, rec::zero>("totalRake", rec::from(193)),
        F::field<&R::totalSumFromTable, rec::Packed>("totalSumFromTable", rec::between(193, 194)),
        F::field<&R::totalSumToTable, rec::Packed>("totalSumToTable", rec::between(193, 194)),
        F::field<&R::totalSumResult, rec::Packed, rec::zero>("totalSumResult", rec::from(195)),
        F::field<&R::totalFee, rec::Packed, rec::zero>("totalFee", rec::from(195)),
    };
    static constexpr const char* kTextOpen = "ClubMemberInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::playerId>("playerId="),
        T::show<&R::totalGames>("totalGames="),
        T::show<&R::totalHands>("totalHands="),
        T::show<&R::totalRake>("totalRake="),
        T::show<&R::totalSumResult>("totalSumResult="),
        T::show<&R::totalFee>("totalFee="),
        T::show<&R::totalSumFromTable>("totalSumFromTable="),
        T::show<&R::totalSumToTable>("totalSumToTable="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
