#include "protocol/records/CClubPlayerHistoryInfoForTournament.h"

#include "protocol/records/ConverterKeyText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubPlayerHistoryInfoForTournament;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubPlayerHistoryInfoForTournament";
    static constexpr const char* kListName = "CClubPlayerHistoryInfoForTournament";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::tournamentId, rec::Id>("tournamentId"),
        F::field<&R::tournamentName, rec::Text>("tournamentName"),
        F::field<&R::clubId, rec::Id>("clubId"),
        F::field<&R::clubName, rec::Text>("clubName"),
        F::field<&R::gameType, rec::I8>("gameType"),
        F::field<&R::potType, rec::I8>("potType"),
        F::field<&R::startedStamp, rec::Text>("startedStamp"),
        F::field<&R::endedStamp, rec::Text>("endedStamp"),
        F::field<&R::buyin, rec::Packed>("buyin"),
        F::field<&R::moneyType, rec::I8>("moneyType"),
        F::field<&R::place, rec::Raw>("place"),
        F::field<&R::tournamentType, rec::I8>("tournamentType"),
        F::field<&R::entryFee, rec::Packed>("entryFee"),
        F::field<&R::sumRebuyFee, rec::Packed>("sumRebuyFee"),
        F::field<&R::sumAddonFee, rec::Packed>("sumAddonFee"),
        F::field<&R::commission, rec::Packed>("commission"),
        F::field<&R::mainPrizeAmount, rec::Packed>("mainPrizeAmount"),
        F::field<&R::secondPrizeAmount, rec::Packed>("secondPrizeAmount"),
        F::field<&R::bountyPrizeAmount, rec::Packed>("bountyPrizeAmount"),
        F::field<&R::bountyKnockoutWinnerReward, rec::Packed>("bountyKnockoutWinnerReward"),
        F::field<&R::ticketPrice, rec::Packed>("ticketPrice"),
        F::field<&R::sumAddon, rec::Packed>("sumAddon"),
        F::field<&R::sumRebuy, rec::Packed>("sumRebuy"),
        F::field<&R::bountyKnockoutValue, rec::Packed>("bountyKnockoutValue"),
        F::field<&R::playerInTournamentId, rec::Id, rec::zero>("playerInTournamentId", rec::from(387)),
    };
    static constexpr const char* kTextOpen = "CClubPlayerHistoryInfoForTournament( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::tournamentId>("tournamentId="),
        T::show<&R::tournamentName>(", tournamentName="),
        T::show<&R::clubId>(", clubId="),
        T::show<&R::clubName>(", clubName="),
        T::show<&R::gameType, rec::GameTypeKey>(", gameType="),
        T::show<&R::potType, rec::PotTypeKey>(", potType="),
        T::show<&R::startedStamp>(", startedStamp="),
        T::show<&R::endedStamp>(", endedStamp="),
        T::show<&R::buyin>(", buyin="),
        T::show<&R::moneyType, rec::MoneyTypeKey>(", moneyType="),
        T::show<&R::place>(", place="),
        T::show<&R::tournamentType>(", tournamentType="),
        T::show<&R::entryFee>(", entryFee="),
        T::show<&R::sumRebuyFee>(", sumRebuyFee="),
        T::show<&R::sumAddonFee>(", sumAddonFee="),
        T::show<&R::commission>(", commission="),
        T::show<&R::mainPrizeAmount>(", mainPrizeAmount="),
        T::show<&R::secondPrizeAmount>(", secondPrizeAmount="),
        T::show<&R::bountyPrizeAmount>(", bountyPrizeAmount="),
        T::show<&R::bountyKnockoutWinnerReward>(", bountyKnockoutWinnerReward="),
        T::show<&R::ticketPrice>(", ticketPrice="),
        T::show<&R::sumAddon>(", sumAddon="),
        T::show<&R::sumRebuy>(", sumRebuy="),
        T::show<&R::bountyKnockoutValue>(", bountyKnockoutValue="),
        T::showAlways<&R::playerInTournamentId>(", playerInTournamentId="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
