#include "protocol/records/CClubOwnerHistoryInfoForTournament.h"

#include "protocol/records/ClubWire.h"
#include "protocol/records/ConverterKeyText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubOwnerHistoryInfoForTournament;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

using Rows = rec::List<rec::Nested, rec::CountU32>;

void appendRows(const R& r, vex::base::CStringUtf8& out, std::uint32_t pv) { rec::appendRows(out, r.playersInfo, pv); }

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubOwnerHistoryInfoForTournament";
    static constexpr const char* kListName = "CClubOwnerHistoryInfoForTournament";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::tournamentId, rec::Id>("tournamentId"),
        F::field<&R::tournamentName, rec::Text>("tournamentName"),
        F::field<&R::clubId, rec::Id>("clubId"),
        F::field<&R::clubAvatarId, rec::Id, rec::zero>("clubAvatarId", rec::from(552)),
        F::field<&R::clubName, rec::Text>("clubName"),
        F::field<&R::gameType, rec::I8>("gameType"),
        F::field<&R::potType, rec::I8>("potType"),
        F::field<&R::moneyType, rec::I8>("moneyType"),
        F::field<&R::startedStamp, rec::Text>("startedStamp"),
        F::field<&R::endedStamp, rec::Text>("endedStamp"),
        F::field<&R::tourType, rec::I8>("tourType"),
        F::field<&R::initialFunds, rec::Packed>("initialFunds"),
        F::field<&R::sumBuyIn, rec::Packed>("sumBuyIn"),
        F::field<&R::sumCommission, rec::Packed>("sumCommission"),
        F::field<&R::sumEntryFee, rec::Packed>("sumEntryFee"),
        F::field<&R::sumBountyKnockoutValue, rec::Packed>("sumBountyKnockoutValue"),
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
        F::field<&R::playersInfo, Rows>("playersInfo"),
        F::field<&R::currencyId, rec::Id, rec::zero>("currencyId", rec::from(589)),
        F::field<&R::sumHands, rec::U32, rec::zero>("sumHands", rec::from(592)),
        F::field<&R::sumServiceCommission, rec::Packed, rec::zero>("sumServiceCommission", rec::from(601)),
        F::field<&R::sumRevenueShare, rec::Packed, rec::zero>("sumRevenueShare", rec::from(601)),
        F::field<&R::existEntryByGrantTicket, rec::Bool8, rec::zero>("existEntryByGrantTicket", rec::from(613)),
    };
    static constexpr const char* kTextOpen = "CClubOwnerHistoryInfoForTournament( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::tournamentId>("tournamentId="),
        T::show<&R::tournamentName>(", tournamentName="),
        T::show<&R::clubId>(", clubId="),
        T::show<&R::clubAvatarId>(", clubAvatarId="),
        T::show<&R::clubName>(", clubName="),
        T::show<&R::gameType, rec::GameTypeKey>(", gameType="),
        T::show<&R::potType, rec::PotTypeKey>(", potType="),
        T::show<&R::moneyType, rec::MoneyTypeKey>(", moneyType="),
        T::show<&R::tourType, rec::TournamentTypeKey>(", tourType="),
        T::show<&R::startedStamp>(", startedStamp="),
        T::show<&R::endedStamp>(", endedStamp="),
        T::show<&R::initialFunds>(", initialFunds="),
        T::show<&R::sumBuyIn>(", sumBuyIn="),
        T::show<&R::sumCommission>(", sumCommission="),
        T::show<&R::sumEntryFee>(", sumEntryFee="),
        T::show<&R::sumBountyKnockoutValue>(", sumBountyKnockoutValue="),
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
        T::piece("", &appendRows),
        T::show<&R::currencyId>(", currencyId="),
        T::show<&R::sumHands>(", sumHands="),
        T::show<&R::sumServiceCommission>(", sumServiceCommission="),
        T::show<&R::sumRevenueShare>(", sumRevenueShare="),
        T::show<&R::existEntryByGrantTicket>(", existEntryByGrantTicket="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
