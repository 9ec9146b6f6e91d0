#include "protocol/records/CTableInfoForTableHistory.h"

#include "protocol/records/ClubWire.h"
#include "protocol/records/ConverterKeyText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CTableInfoForTableHistory;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

using Rows = rec::List<rec::Nested, rec::CountU32>;

void appendRowCount(const R& r, vex::base::CStringUtf8& out, std::uint32_t) { out.appendUInt64(r.playersInfo.size()); }
void appendRows(const R& r, vex::base::CStringUtf8& out, std::uint32_t pv) { rec::appendRows(out, r.playersInfo, pv); }

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CTableInfoForTableHistory";
    static constexpr const char* kListName = "CTableInfoForTableHistory";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::tableId, rec::Id>("tableId"),
        F::field<&R::tableName, rec::Text>("tableName"),
        F::field<&R::gameType, rec::I8>("gameType"),
        F::field<&R::lowBet, rec::Packed>("lowBet"),
        F::field<&R::highBet, rec::Packed>("highBet"),
        F::field<&R::sumToTable, rec::Packed>("sumToTable"),
        F::field<&R::sumFromTable, rec::Packed>("sumFromTable"),
        F::field<&R::resumeStamp, rec::Text>("resumeStamp"),
        F::field<&R::playTimeLimit, rec::U32>("playTimeLimit"),
        F::field<&R::potType, rec::I8>("potType"),
        F::field<&R::moneyType, rec::I8>("moneyType"),
        F::field<&R::endedStamp, rec::Text>("endedStamp"),
        F::field<&R::sumRake, rec::Packed>("sumRake"),
        F::field<&R::maxPot, rec::Packed>("maxPot"),
        F::field<&R::sumInsuranceFee, rec::Packed, rec::zero>("sumInsuranceFee", rec::from(202)),
        F::field<&R::sumInsuranceClaimback, rec::Packed, rec::zero>("sumInsuranceClaimback", rec::from(202)),
        F::field<&R::playersInfo, Rows>("playersInfo"),
    };
    static constexpr const char* kTextOpen = "CTableInfoForTableHistory( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::tableId>("tableId="),
        T::show<&R::tableName>(", tableName="),
        T::show<&R::gameType, rec::GameTypeKey>(", gameType="),
        T::show<&R::lowBet>(", lowBet="),
        T::show<&R::highBet>(", highBet="),
        T::show<&R::sumToTable>(", sumToTable="),
        T::show<&R::sumFromTable>(", sumFromTable="),
        T::show<&R::resumeStamp>(", resumeStamp="),
        T::show<&R::playTimeLimit>(", playTimeLimit="),
        T::piece(", playersInfoSize=", &appendRowCount),
        T::show<&R::potType, rec::PotTypeKey>(", potType="),
        T::show<&R::moneyType, rec::MoneyTypeKey>(", moneyType="),
        T::show<&R::endedStamp>(", endedStamp="),
        T::show<&R::sumRake>(", sumRake="),
        T::show<&R::maxPot>(", maxPot="),
        T::show<&R::sumInsuranceFee>(", sumInsuranceFee="),
        T::show<&R::sumInsuranceClaimback>(", sumInsuranceClaimback="),
        T::piece("", &appendRows),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
