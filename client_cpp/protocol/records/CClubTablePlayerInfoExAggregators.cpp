#include "protocol/records/CClubTablePlayerInfoExAggregators.h"

#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubTablePlayerInfoExAggregators;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubTablePlayerInfoExAggregators";
    static constexpr const char* kListName = "CClubTablePlayerInfoExAggregators";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::clubSumToTable, rec::Packed, rec::zero>("clubSumToTable", rec::from(640)),
        F::field<&R::clubSumCommission, rec::Packed, rec::zero>("clubSumCommission", rec::from(640)),
        F::field<&R::clubSumFromTable, rec::Packed, rec::zero>("clubSumFromTable", rec::from(640)),
        F::field<&R::clubSumRake, rec::Packed, rec::zero>("clubSumRake", rec::from(640)),
        F::field<&R::clubSumGames, rec::Raw, rec::zero>("clubSumGames", rec::from(640)),
        F::field<&R::clubSumHands, rec::Raw, rec::zero>("clubSumHands", rec::from(640)),
        F::field<&R::clubSumResult, rec::Packed, rec::zero>("clubSumResult", rec::from(640)),
        F::field<&R::clubSumFee, rec::Packed, rec::zero>("clubSumFee", rec::from(640)),
        F::field<&R::clubSumOnTable, rec::Packed, rec::zero>("clubSumOnTable", rec::from(640)),
        F::field<&R::clubSumInTournament, rec::Packed, rec::zero>("clubSumInTournament", rec::from(640)),
    };
    static constexpr const char* kTextOpen = "CClubTablePlayerInfoExAggregators( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::clubSumToTable>(", clubSumToTable="),
        T::show<&R::clubSumCommission>(", clubSumCommission="),
        T::show<&R::clubSumFromTable>(", clubSumFromTable="),
        T::show<&R::clubSumRake>(", clubSumRake="),
        T::show<&R::clubSumGames>(", clubSumGames="),
        T::show<&R::clubSumHands>(", clubSumHands="),
        T::show<&R::clubSumResult>(", clubSumResult="),
        T::show<&R::clubSumFee>(", clubSumFee="),
        T::show<&R::clubSumOnTable>(", clubSumOnTable="),
        T::show<&R::clubSumInTournament>(", clubSumInTournament="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;

} // namespace Poker
