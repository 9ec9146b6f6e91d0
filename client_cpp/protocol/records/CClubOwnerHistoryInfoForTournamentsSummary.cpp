#include "protocol/records/CClubOwnerHistoryInfoForTournamentsSummary.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubOwnerHistoryInfoForTournamentsSummary;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubOwnerHistoryInfoForTournamentsSummary";
    static constexpr const char* kListName = "CClubOwnerHistoryInfoForTournamentsSummary";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::currencyId, rec::Id>("currencyId"),
        F::field<&R::sumBuyIn, rec::Packed>("sumBuyIn"),
        F::field<&R::sumCommission, rec::Packed>("sumCommission"),
        F::field<&R::sumEntryFee, rec::Packed>("sumEntryFee"),
        F::field<&R::sumBntyKnockoutValue, rec::Packed>("sumBntyKnockoutValue"),
        F::field<&R::sumNumberAddon, rec::U32>("sumNumberAddon"),
        F::field<&R::sumAddon, rec::Packed>("sumAddon"),
        F::field<&R::sumAddonFee, rec::Packed>("sumAddonFee"),
        F::field<&R::sumNumberRebuy, rec::U32>("sumNumberRebuy"),
        F::field<&R::sumRebuy, rec::Packed>("sumRebuy"),
        F::field<&R::sumRebuyFee, rec::Packed>("sumRebuyFee"),
        F::field<&R::sumMainPrizeAmount, rec::Packed>("sumMainPrizeAmount"),
        F::field<&R::sumSecondPrizeAmount, rec::Packed>("sumSecondPrizeAmount"),
        F::field<&R::sumBountyPrizeAmount, rec::Packed>("sumBountyPrizeAmount"),
        F::field<&R::sumBountyKnockoutWinnerReward, rec::Packed>("sumBountyKnockoutWinnerReward"),
        F::field<&R::sumTicketPrice, rec::Packed>("sumTicketPrice"),
        F::field<&R::sumHands, rec::U32>("sumHands"),
        F::field<&R::tournamentCurrencyId, rec::Id, rec::zero>("tournamentCurrencyId", rec::from(595)),
        F::field<&R::sumServiceCommission, rec::Packed, rec::zero>("sumServiceCommission", rec::from(601)),
        F::field<&R::sumRevenueShare, rec::Packed, rec::zero>("sumRevenueShare", rec::from(601)),
    };
    static constexpr const char* kTextOpen = "CClubOwnerHistoryInfoForTournamentsSummary( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::currencyId>("currencyId="),
        T::show<&R::sumBuyIn>(", sumBuyIn="),
        T::show<&R::sumCommission>(", sumCommission="),
        T::show<&R::sumEntryFee>(", sumEntryFee="),
        T::show<&R::sumBntyKnockoutValue>(", sumBntyKnockoutValue="),
        T::show<&R::sumNumberAddon>(", sumNumberAddon="),
        T::show<&R::sumAddon>(", sumAddon="),
        T::show<&R::sumAddonFee>(", sumAddonFee="),
        T::show<&R::sumNumberRebuy>(", sumNumberRebuy="),
        T::show<&R::sumRebuy>(", sumRebuy="),
        T::show<&R::sumRebuyFee>(", sumRebuyFee="),
        T::show<&R::sumMainPrizeAmount>(", sumMainPrizeAmount="),
        T::show<&R::sumSecondPrizeAmount>(", sumSecondPrizeAmount="),
        T::show<&R::sumBountyPrizeAmount>(", sumBountyPrizeAmount="),
        T::show<&R::sumBountyKnockoutWinnerReward>(", sumBountyKnockoutWinnerReward="),
        T::show<&R::sumTicketPrice>(", sumTicketPrice="),
        T::show<&R::sumHands>(", sumHands="),
        T::show<&R::tournamentCurrencyId>(", tournamentCurrencyId="),
        T::show<&R::sumServiceCommission>(", sumServiceCommission="),
        T::show<&R::sumRevenueShare>(", sumRevenueShare="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
