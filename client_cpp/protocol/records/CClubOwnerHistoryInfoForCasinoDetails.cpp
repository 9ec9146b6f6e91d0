#include "protocol/records/CClubOwnerHistoryInfoForCasinoDetails.h"

#include "protocol/records/ConverterKeyText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubOwnerHistoryInfoForCasinoDetails;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubOwnerHistoryInfoForCasinoDetails";
    static constexpr const char* kListName = "CClubOwnerHistoryInfoForCasinoDetails";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::gameId, rec::Id>("gameId"),
        F::field<&R::moneyType, rec::I8>("moneyType"),
        F::field<&R::roundsCnt, rec::Raw>("roundsCnt"),
        F::field<&R::maxStartedStamp, rec::Text>("maxStartedStamp"),
        F::field<&R::sumBet, rec::Packed>("sumBet"),
        F::field<&R::sumBonusBet, rec::Packed>("sumBonusBet"),
        F::field<&R::sumWon, rec::Packed>("sumWon"),
        F::field<&R::sumBonusWon, rec::Packed>("sumBonusWon"),
        F::field<&R::playerNick, rec::Text, rec::zero>("playerNick", rec::from(651)),
        F::field<&R::playerAvatarId, rec::Id, rec::zero>("playerAvatarId", rec::from(651)),
        F::field<&R::playerDisplayName, rec::Text, rec::zero>("playerDisplayName", rec::from(651)),
    };
    static constexpr const char* kTextOpen = "CClubOwnerHistoryInfoForCasinoDetails( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::playerId>("playerId="),
        T::show<&R::gameId>(", gameId="),
        T::show<&R::moneyType, rec::MoneyTypeKey>(", moneyType="),
        T::show<&R::roundsCnt>(", roundsCnt="),
        T::show<&R::maxStartedStamp>(", maxStartedStamp="),
        T::show<&R::sumBet>(", sumBet="),
        T::show<&R::sumBonusBet>(", sumBonusBet="),
        T::show<&R::sumWon>(", sumWon="),
        T::show<&R::sumBonusWon>(", sumBonusWon="),
        T::show<&R::playerNick>(", playerNick="),
        T::show<&R::playerAvatarId>(", playerAvatarId="),
        T::show<&R::playerDisplayName>(", playerDisplayName="),
    };
    static constexpr const char* kTextClose = "";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
