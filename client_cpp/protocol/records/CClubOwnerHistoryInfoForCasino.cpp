#include "protocol/records/CClubOwnerHistoryInfoForCasino.h"

#include "protocol/records/ConverterKeyText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubOwnerHistoryInfoForCasino;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubOwnerHistoryInfoForCasino";
    static constexpr const char* kListName = "CClubOwnerHistoryInfoForCasino";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::gameId, rec::Id>("gameId"),
        F::field<&R::gameTitle, rec::Text>("gameTitle"),
        F::field<&R::gameImage, rec::Text>("gameImage"),
        F::field<&R::moneyType, rec::I8>("moneyType"),
        F::field<&R::roundsCnt, rec::Raw>("roundsCnt"),
        F::field<&R::playersCnt, rec::Raw>("playersCnt"),
        F::field<&R::maxStartedStamp, rec::Text>("maxStartedStamp"),
        F::field<&R::sumBet, rec::Packed>("sumBet"),
        F::field<&R::sumBonusBet, rec::Packed>("sumBonusBet"),
        F::field<&R::sumWon, rec::Packed>("sumWon"),
        F::field<&R::sumBonusWon, rec::Packed>("sumBonusWon"),
    };
    static constexpr const char* kTextOpen = "CClubOwnerHistoryInfoForCasino( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::gameId>("gameId="),
        T::show<&R::gameTitle>(", gameTitle="),
        T::show<&R::gameImage>(", gameImage="),
        T::show<&R::moneyType, rec::MoneyTypeKey>(", moneyType="),
        T::show<&R::roundsCnt>(", roundsCnt="),
        T::show<&R::playersCnt>(", playersCnt="),
        T::show<&R::maxStartedStamp>(", maxStartedStamp="),
        T::show<&R::sumBet>(", sumBet="),
        T::show<&R::sumBonusBet>(", sumBonusBet="),
        T::show<&R::sumWon>(", sumWon="),
        T::show<&R::sumBonusWon>(", sumBonusWon="),
    };
    static constexpr const char* kTextClose = "";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
