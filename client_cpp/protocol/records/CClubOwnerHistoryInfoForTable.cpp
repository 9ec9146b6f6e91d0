#include "protocol/records/CClubOwnerHistoryInfoForTable.h"

#include "protocol/records/ClubWire.h"
#include "protocol/records/ConverterKeyText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubOwnerHistoryInfoForTable;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

using Rows = rec::List<rec::Nested, rec::CountU32>;

void appendRowCount(const R& r, vex::base::CStringUtf8& out, std::uint32_t) { out.appendUInt64(r.playersInfo.size()); }
void appendRows(const R& r, vex::base::CStringUtf8& out, std::uint32_t pv) { rec::appendRows(out, r.playersInfo, pv); }

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubOwnerHistoryInfoForTable";
    static constexpr const char* kListName = "CClubOwnerHistoryInfoForTable";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::tableId, rec::Id>("tableId"),
        F::field<&R::tableName, rec::Text>("tableName"),
        F::field<&R::clubId, rec::Id>("clubId"),
        F::field<&R::clubAvatarId, rec::Id, rec::zero>("clubAvatarId", rec::from(552)),
        F::field<&R::clubName, rec::Text>("clubName"),
        F::field<&R::gameType, rec::I8>("gameType"),
        F::field<&R::lowBet, rec::Packed>("lowBet"),
        F::field<&R::highBet, rec::Packed>("highBet"),
        F::field<&R::sumToTable, rec::Packed>("sumToTable"),
        F::field<&R::sumFromTable, rec::Packed>("sumFromTable"),
        F::field<&R::sumCommission, rec::Packed>("sumCommission"),
        F::field<&R::resumeStamp, rec::Text>("resumeStamp"),
        F::field<&R::playTimeLimit, rec::U32>("playTimeLimit"),
        F::field<&R::potType, rec::I8>("potType"),
        F::field<&R::moneyType, rec::I8>("moneyType"),
        F::field<&R::endedStamp, rec::Text>("endedStamp"),
        F::field<&R::sumRake, rec::Packed>("sumRake"),
        F::field<&R::sumInsurance, rec::Packed>("sumInsurance"),
        F::field<&R::sumBuyIn, rec::Packed>("sumBuyIn"),
        F::field<&R::sumOnTable, rec::Packed, rec::zero>("sumOnTable", rec::from(201)),
        F::field<&R::playerOnTablesCnt, rec::Raw, rec::zero>("playerOnTablesCnt", rec::from(535)),
        F::field<&R::playersCnt, rec::Raw, rec::zero>("playersCnt", rec::from(535)),
        F::field<&R::sumBet, rec::Packed, rec::zero>("sumBet", rec::from(535)),
        F::field<&R::maxSitdownStamp, rec::Text, rec::kNullDateTime>("maxSitdownStamp", rec::from(569)),
        F::field<&R::playersInfo, Rows>("playersInfo"),
        F::field<&R::currencyId, rec::Id, rec::zero>("currencyId", rec::from(589)),
        F::field<&R::sumHands, rec::U32, rec::zero>("sumHands", rec::from(594)),
        F::field<&R::sumRiskShare, rec::Packed, rec::zero>("sumRiskShare", rec::from(598)),
        F::field<&R::sumRiskShareDebt, rec::Packed, rec::zero>("sumRiskShareDebt", rec::from(598)),
        F::field<&R::sumRewards, rec::Packed, rec::zero>("sumRewards", rec::from(643)),
    };
    static constexpr const char* kTextOpen = "CClubOwnerHistoryInfoForTable( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::tableId>("tableId="),
        T::show<&R::tableName>(", tableName="),
        T::show<&R::clubId>(", clubId="),
        T::show<&R::clubAvatarId>(", clubAvatarId="),
        T::show<&R::clubName>(", clubName="),
        T::show<&R::gameType, rec::GameTypeKey>(", gameType="),
        T::show<&R::lowBet>(", lowBet="),
        T::show<&R::highBet>(", highBet="),
        T::show<&R::sumToTable>(", sumToTable="),
        T::show<&R::sumFromTable>(", sumFromTable="),
        T::show<&R::sumCommission>(", sumCommission="),
        T::show<&R::resumeStamp>(", resumeStamp="),
        T::show<&R::playTimeLimit>(", playTimeLimit="),
        T::piece(", playersInfoSize=", &appendRowCount),
        T::show<&R::potType, rec::PotTypeKey>(", potType="),
        T::show<&R::moneyType, rec::MoneyTypeKey>(", moneyType="),
        T::show<&R::endedStamp>(", endedStamp="),
        T::show<&R::sumRake>(", sumRake="),
        T::show<&R::sumInsurance>(", sumInsurance="),
        T::show<&R::sumBuyIn>(", sumBuyIn="),
        T::show<&R::sumOnTable>(", sumOnTable="),
        T::show<&R::playerOnTablesCnt>(", playerOnTablesCnt="),
        T::show<&R::playersCnt>(", playersCnt="),
        T::show<&R::sumBet>(", sumBet="),
        T::show<&R::maxSitdownStamp>(", maxSitdownStamp="),
        T::piece("", &appendRows),
        T::show<&R::currencyId>(", currencyId="),
        T::show<&R::sumHands>(", sumHands="),
        T::show<&R::sumRiskShare>(", sumRiskShare="),
        T::show<&R::sumRiskShareDebt>(", sumRiskShareDebt="),
        T::show<&R::sumRewards>(", sumRewards="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
