#include "protocol/records/CClubPlayerHistoryInfoForTable.h"

#include "protocol/records/ConverterKeyText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubPlayerHistoryInfoForTable;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubPlayerHistoryInfoForTable";
    static constexpr const char* kListName = "CClubPlayerHistoryInfoForTable";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::tableId, rec::Id>("tableId"),
        F::field<&R::tableName, rec::Text>("tableName"),
        F::field<&R::clubId, rec::Id>("clubId"),
        F::field<&R::clubName, rec::Text>("clubName"),
        F::field<&R::gameType, rec::I8>("gameType"),
        F::field<&R::lowBet, rec::Packed>("lowBet"),
        F::field<&R::highBet, rec::Packed>("highBet"),
        F::field<&R::startedStamp, rec::Text>("startedStamp"),
        F::field<&R::endedStamp, rec::Text>("endedStamp"),
        F::field<&R::toTable, rec::Packed>("toTable"),
        F::field<&R::commission, rec::Packed>("commission"),
        F::field<&R::fromTable, rec::Packed>("fromTable"),
        F::field<&R::potType, rec::I8>("potType"),
        F::field<&R::moneyType, rec::I8>("moneyType"),
        F::field<&R::sumRake, rec::Packed>("sumRake"),
        F::field<&R::playerOnTableId, rec::Id, rec::zero>("playerOnTableId", rec::from(387)),
    };
    static constexpr const char* kTextOpen = "CClubPlayerHistoryInfoForTable( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::tableId>("tableId="),
        T::show<&R::tableName>(", tableName="),
        T::show<&R::clubId>(", clubId="),
        T::show<&R::clubName>(", clubName="),
        T::show<&R::gameType, rec::GameTypeKey>(", gameType="),
        T::show<&R::lowBet>(", lowBet="),
        T::show<&R::highBet>(", highBet="),
        T::show<&R::startedStamp>(", startedStamp="),
        T::show<&R::endedStamp>(", endedStamp="),
        T::show<&R::toTable>(", toTable="),
        T::show<&R::commission>(", commission="),
        T::show<&R::fromTable>(", fromTable="),
        T::show<&R::potType, rec::PotTypeKey>(", potType="),
        T::show<&R::moneyType, rec::MoneyTypeKey>(", moneyType="),
        T::show<&R::sumRake>(", sumRake="),
        T::showAlways<&R::playerOnTableId>(", playerOnTableId="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
