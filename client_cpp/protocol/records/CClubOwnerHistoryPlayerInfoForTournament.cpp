#include "protocol/records/CClubOwnerHistoryPlayerInfoForTournament.h"

#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubOwnerHistoryPlayerInfoForTournament;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubOwnerHistoryPlayerInfoForTournament";
    static constexpr const char* kListName = "CClubOwnerHistoryPlayerInfoForTournament";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::playerNick, rec::Text>("playerNick"),
        F::field<&R::avatarId, rec::Id>("avatarId"),
        F::field<&R::displayName, rec::Text>("displayName"),
        F::field<&R::finishedStamp, rec::Text>("finishedStamp"),
        F::field<&R::place, rec::U32>("place"),
        F::field<&R::sumHands, rec::U32>("sumHands"),
        F::field<&R::finishStack, rec::Packed>("finishStack"),
        F::field<&R::buyIn, rec::Packed>("buyIn"),
        F::field<&R::commission, rec::Packed>("commission"),
        F::field<&R::entryFee, rec::Packed>("entryFee"),
        F::field<&R::bountyKnockoutValue, rec::Packed>("bountyKnockoutValue"),
        F::field<&R::numberAddon, rec::U32>("numberAddon"),
        F::field<&R::sumAddon, rec::Packed>("sumAddon"),
        F::field<&R::sumAddonFee, rec::Packed>("sumAddonFee"),
        F::field<&R::numberRebuy, rec::U32>("numberRebuy"),
        F::field<&R::sumRebuy, rec::Packed>("sumRebuy"),
        F::field<&R::sumRebuyFee, rec::Packed>("sumRebuyFee"),
        F::field<&R::mainPrizeAmount, rec::Packed>("mainPrizeAmount"),
        F::field<&R::secondPrizeAmount, rec::Packed>("secondPrizeAmount"),
        F::field<&R::bountyPrizeAmount, rec::Packed>("bountyPrizeAmount"),
        F::field<&R::bountyKnockoutWinnerReward, rec::Packed>("bountyKnockoutWinnerReward"),
        F::field<&R::ticketPrice, rec::Packed>("ticketPrice"),
        F::field<&R::currencyId, rec::Id, rec::zero>("currencyId", rec::from(589)),
        F::field<&R::isEntryByGrantTicket, rec::Bool8, rec::zero>("isEntryByGrantTicket", rec::from(613)),
    };
    static constexpr const char* kTextOpen = "CClubPlayerHandHistoryPlayerInfoForTournament(";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::playerId>("playerId="),
        T::show<&R::playerNick>(", playerNick="),
        T::show<&R::avatarId>(", avatarId="),
        T::show<&R::displayName>(", displayName="),
        T::show<&R::finishedStamp>(", finishedStamp="),
        T::show<&R::place>(", place="),
        T::show<&R::sumHands>(", sumHands="),
        T::show<&R::finishStack>(", finishStack="),
        T::show<&R::buyIn>(", buyIn="),
        T::show<&R::commission>(", commission="),
        T::show<&R::entryFee>(", entryFee="),
        T::show<&R::bountyKnockoutValue>(", bountyKnockoutValue="),
        T::show<&R::numberAddon>(", numberAddon="),
        T::show<&R::sumAddon>(", sumAddon="),
        T::show<&R::sumAddonFee>(", sumAddonFee="),
        T::show<&R::numberRebuy>(", numberRebuy="),
        T::show<&R::sumRebuy>(", sumRebuy="),
        T::show<&R::sumRebuyFee>(", sumRebuyFee="),
        T::show<&R::mainPrizeAmount>(", mainPrizeAmount="),
        T::show<&R::secondPrizeAmount>(", secondPrizeAmount="),
        T::show<&R::bountyPrizeAmount>(", bountyPrizeAmount="),
        T::show<&R::bountyKnockoutWinnerReward>(", bountyKnockoutWinnerReward="),
        T::show<&R::ticketPrice>(", ticketPrice="),
        T::show<&R::currencyId>(", currencyId="),
        T::show<&R::isEntryByGrantTicket>(", isEntryByGrantTicket="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;

} // namespace Poker
