#include "protocol/records/CClubPlayerOfAgentInfo.h"

#include "protocol/records/ClubWire.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CClubPlayerOfAgentInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CClubPlayerOfAgentInfo";
    static constexpr const char* kListName = "CClubPlayerOfAgentInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::agentPlayerId, rec::Id>("agentPlayerId"),
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::sumToTable, rec::Packed>("sumToTable"),
        F::field<&R::sumCommission, rec::Packed>("sumCommission"),
        F::field<&R::sumFromTable, rec::Packed>("sumFromTable"),
        F::field<&R::sumRake, rec::Packed>("sumRake"),
        F::field<&R::sumGames, rec::U32>("sumGames"),
        F::field<&R::sumHands, rec::U32>("sumHands"),
        F::field<&R::sumInsurance, rec::Packed>("sumInsurance"),
        F::field<&R::sumJackpot, rec::Packed>("sumJackpot"),
        F::field<&R::sumJackpotFee, rec::Packed>("sumJackpotFee"),
        F::field<&R::trnClubResult, rec::Packed>("trnClubResult"),
        F::field<&R::trnClubFee, rec::Packed>("trnClubFee"),
        F::field<&R::weekSumToTable, rec::Packed>("weekSumToTable"),
        F::field<&R::weekSumCommission, rec::Packed>("weekSumCommission"),
        F::field<&R::weekSumFromTable, rec::Packed>("weekSumFromTable"),
        F::field<&R::weekSumRake, rec::Packed>("weekSumRake"),
        F::field<&R::weekSumGames, rec::U32>("weekSumGames"),
        F::field<&R::weekSumHands, rec::U32>("weekSumHands"),
        F::field<&R::weekSumInsurance, rec::Packed>("weekSumInsurance"),
        F::field<&R::weekSumJackpot, rec::Packed>("weekSumJackpot"),
        F::field<&R::weekSumJackpotFee, rec::Packed>("weekSumJackpotFee"),
        F::field<&R::weekTrnClubResult, rec::Packed>("weekTrnClubResult"),
        F::field<&R::weekTrnClubFee, rec::Packed>("weekTrnClubFee"),
        F::field<&R::weekCheckStamp, rec::Text>("weekCheckStamp"),
        F::field<&R::lastWeekSumToTable, rec::Packed>("lastWeekSumToTable"),
        F::field<&R::lastWeekSumCommission, rec::Packed>("lastWeekSumCommission"),
        F::field<&R::lastWeekSumFromTable, rec::Packed>("lastWeekSumFromTable"),
        F::field<&R::lastWeekSumRake, rec::Packed>("lastWeekSumRake"),
        F::field<&R::lastWeekSumGames, rec::U32>("lastWeekSumGames"),
        F::field<&R::lastWeekSumHands, rec::U32>("lastWeekSumHands"),
        F::field<&R::lastWeekSumInsurance, rec::Packed>("lastWeekSumInsurance"),
        F::field<&R::lastWeekSumJackpot, rec::Packed>("lastWeekSumJackpot"),
        F::field<&R::lastWeekSumJackpotFee, rec::Packed>("lastWeekSumJackpotFee"),
        F::field<&R::lastWeekTrnClubResult, rec::Packed>("lastWeekTrnClubResult"),
        F::field<&R::lastWeekTrnClubFee, rec::Packed>("lastWeekTrnClubFee"),
        F::field<&R::lastWeekCheckStamp, rec::Text>("lastWeekCheckStamp"),
        F::field<&R::sumOnTable, rec::Packed>("sumOnTable"),
        F::field<&R::sumInTournament, rec::Packed, rec::zero>("sumInTournament", rec::from(198)),
        F::field<&R::lastLogin, rec::Text, rec::kNullDateTime>("lastLogin", rec::from(203)),
        F::field<&R::lastLoginSessionId, rec::Id, rec::zero>("lastLoginSessionId", rec::from(203)),
        F::field<&R::lastActivity, rec::Text, rec::kNullDateTime>("lastActivity", rec::from(203)),
        F::field<&R::weekSumOnTable, rec::Packed, rec::zero>("weekSumOnTable", rec::from(209)),
        F::field<&R::lastWeekSumOnTable, rec::Packed, rec::zero>("lastWeekSumOnTable", rec::from(209)),
    };
    static constexpr const char* kTextOpen = "ClubPlayerOfAgentInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::agentPlayerId>("agentPlayerId="),
        T::show<&R::playerId>(", playerId="),
        T::show<&R::sumToTable>(", sumToTable="),
        T::show<&R::sumCommission>(", sumCommission="),
        T::show<&R::sumFromTable>(", sumFromTable="),
        T::show<&R::sumRake>(", sumRake="),
        T::show<&R::sumGames>(", sumGames="),
        T::show<&R::sumHands>(", sumHands="),
        T::show<&R::sumInsurance>(", sumInsurance="),
        T::show<&R::sumJackpot>(", sumJackpot="),
        T::show<&R::sumJackpotFee>(", sumJackpotFee="),
        T::show<&R::trnClubResult>(", trnClubResult="),
        T::show<&R::trnClubFee>(", trnClubFee="),
        T::show<&R::weekSumToTable>(", weekSumToTable="),
        T::show<&R::weekSumCommission>(", weekSumCommission="),
        T::show<&R::weekSumFromTable>(", weekSumFromTable="),
        T::show<&R::weekSumRake>(", weekSumRake="),
        T::show<&R::weekSumGames>(", weekSumGames="),
        T::show<&R::weekSumHands>(", weekSumHands="),
        T::show<&R::weekSumInsurance>(", weekSumInsurance="),
        T::show<&R::weekSumJackpot>(", weekSumJackpot="),
        T::show<&R::weekSumJackpotFee>(", weekSumJackpotFee="),
        T::show<&R::weekTrnClubResult>(", weekTrnClubResult="),
        T::show<&R::weekTrnClubFee>(", weekTrnClubFee="),
        T::show<&R::weekCheckStamp>(", weekCheckStamp="),
        T::show<&R::lastWeekSumToTable>(", lastWeekSumToTable="),
        T::show<&R::lastWeekSumCommission>(", lastWeekSumCommission="),
        T::show<&R::lastWeekSumFromTable>(", lastWeekSumFromTable="),
        T::show<&R::lastWeekSumRake>(", lastWeekSumRake="),
        T::show<&R::lastWeekSumGames>(", lastWeekSumGames="),
        T::show<&R::lastWeekSumHands>(", lastWeekSumHands="),
        T::show<&R::lastWeekSumInsurance>(", lastWeekSumInsurance="),
        T::show<&R::lastWeekSumJackpot>(", lastWeekSumJackpot="),
        T::show<&R::lastWeekSumJackpotFee>(", lastWeekSumJackpotFee="),
        T::show<&R::lastWeekTrnClubResult>(", lastWeekTrnClubResult="),
        T::show<&R::lastWeekTrnClubFee>(", lastWeekTrnClubFee="),
        T::show<&R::lastWeekCheckStamp>(", lastWeekCheckStamp="),
        T::show<&R::sumOnTable>(", sumOnTable="),
        T::show<&R::sumInTournament>(", sumInTournament="),
        T::show<&R::lastLogin>(", lastLogin="),
        T::show<&R::lastLoginSessionId>(", lastLoginSessionId="),
        T::show<&R::lastActivity>(", lastActivity="),
        T::show<&R::weekSumOnTable>(", weekSumOnTable="),
        T::show<&R::lastWeekSumOnTable>(", lastWeekSumOnTable="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
