#include "protocol/records/CClubOwnerHistoryInfoForTablesSummary.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubOwnerHistoryInfoForTablesSummary;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubOwnerHistoryInfoForTablesSummary";
    static constexpr const char* kListName = "CClubOwnerHistoryInfoForTablesSummary";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::currencyId, rec::Id>("currencyId"),
        F::field<&R::sumHands, rec::U32>("sumHands"),
        F::field<&R::sumBuyIn, rec::Packed>("sumBuyIn"),
        F::field<&R::sumProfit, rec::Packed>("sumProfit"),
        F::field<&R::sumRewards, rec::Packed>("sumRewards"),
        F::field<&R::sumBets, rec::Packed>("sumBets"),
        F::field<&R::sumHandsWithBet, rec::U32>("sumHandsWithBet"),
        F::field<&R::playersCnt, rec::U32, rec::zero>("playersCnt", rec::from(593)),
        F::field<&R::tableCurrencyId, rec::Id, rec::zero>("tableCurrencyId", rec::from(595)),
        F::field<&R::sumRiskShare, rec::Packed, rec::zero>("sumRiskShare", rec::from(598)),
        F::field<&R::sumRiskShareDebt, rec::Packed, rec::zero>("sumRiskShareDebt", rec::from(598)),
    };
    static constexpr const char* kTextOpen = "CClubOwnerHistoryInfoForTablesSummary( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::currencyId>("currencyId="),
        T::show<&R::sumHands>(", sumHands="),
        T::show<&R::sumBuyIn>(", sumBuyIn="),
        T::show<&R::sumProfit>(", sumProfit="),
        T::show<&R::sumRewards>(", sumRewards="),
        T::show<&R::sumBets>(", sumBets="),
        T::show<&R::sumHandsWithBet>(", sumHandsWithBet="),
        T::show<&R::playersCnt>(", playersCnt="),
        T::show<&R::tableCurrencyId>(", tableCurrencyId="),
        T::show<&R::sumRiskShare>(", sumRiskShare="),
        T::show<&R::sumRiskShareDebt>(", sumRiskShareDebt="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
