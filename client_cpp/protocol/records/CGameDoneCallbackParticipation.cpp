#include "protocol/records/CGameDoneCallbackParticipation.h"

#include "protocol/records/SideRecordCodecs.h"
#include "protocol/records/SignedVarCodec.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CGameDoneCallbackParticipation;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CGameDoneCallbackParticipation";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::externalId, rec::Text>("externalId"),
        F::field<&R::externalSystemCode, rec::Text>("externalSystemCode"),
        F::field<&R::bet, rec::Packed>("bet"),
        F::field<&R::pot, rec::Packed>("pot"),
        F::field<&R::rake, rec::Packed>("rake"),
        F::field<&R::isOut, rec::Bool8>("isOut"),
        F::field<&R::outRound, rec::U8>("outRound"),
        F::field<&R::isWin, rec::Bool8>("isWin"),
        F::field<&R::rummyResult, rec::Raw, 7>("rummyResult", rec::from(662)),
        F::field<&R::highComb, rec::Nested>("highComb"),
        F::field<&R::highCombinationCode, rec::Text>("highCombinationCode"),
        F::field<&R::lowCombinationCode, rec::Text>("lowCombinationCode"),
        F::field<&R::isAway, rec::Bool8>("isAway"),
        F::field<&R::isSB, rec::Bool8>("isSB"),
        F::field<&R::isBB, rec::Bool8>("isBB"),
        F::field<&R::isStraddle, rec::Bool8, rec::zero>("isStraddle", rec::from(311)),
        F::field<&R::cards, rec::Nested>("cards"),
        F::field<&R::stackAtBegin, rec::Packed>("stackAtBegin"),
        F::field<&R::stackAtEnd, rec::Packed>("stackAtEnd"),
        F::field<&R::skinId, rec::Id>("skinId"),
        F::field<&R::betOnPreflop, rec::Packed, rec::zero>("betOnPreflop", rec::from(285)),
        F::field<&R::betOnFlop, rec::Packed, rec::zero>("betOnFlop", rec::from(285)),
        F::field<&R::betOnTurn, rec::Packed, rec::zero>("betOnTurn", rec::from(285)),
        F::field<&R::betOnRiver, rec::Packed, rec::zero>("betOnRiver", rec::from(285)),
        F::field<&R::insuranceFee, rec::Packed, rec::zero>("insuranceFee", rec::from(311)),
        F::field<&R::insuranceClaim, rec::Packed, rec::zero>("insuranceClaim", rec::from(311)),
        F::field<&R::playerOnTableId, rec::Id, rec::zero>("playerOnTableId", rec::from(288)),
        F::field<&R::playerInTournamentId, rec::Id, rec::zero>("playerInTournamentId", rec::from(288)),
        F::field<&R::scorePoints, rec::VarS32, rec::zero>("scorePoints", rec::from(375)),
        F::field<&R::wonPoints, rec::VarS32, rec::zero>("wonPoints", rec::from(375)),
        F::field<&R::totalPoints, rec::VarS32, rec::zero>("totalPoints", rec::from(375)),
        F::field<&R::rank, rec::VarS32, rec::zero>("rank", rec::from(375)),
        F::field<&R::externalSessionId, rec::Text, rec::zero>("externalSessionId", rec::from(417)),
        F::field<&R::jackpotPotAmountX100, rec::VarU64Bits, rec::zero>("jackpotPotAmountX100", rec::from(665)),
        F::field<&R::jackpotRakeAmountX100, rec::VarU64Bits, rec::zero>("jackpotRakeAmountX100", rec::from(665)),
    };
    static constexpr const char* kTextOpen = "";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::playerId>("playerId="),
        T::showAlways<&R::externalId>(", externalId="),
        T::showAlways<&R::externalSystemCode>(", externalSystemCode="),
        T::showAlways<&R::externalSessionId>(", externalSessionId="),
        T::showAlways<&R::skinId>(", skinId="),
        T::showAlways<&R::bet>(", bet="),
        T::showAlways<&R::pot>(", pot="),
        T::showAlways<&R::rake>(", rake="),
        T::showAlways<&R::isOut, rec::BoolWord>(", isOut="),
        T::showAlways<&R::outRound>(", outRound="),
        T::showAlways<&R::isWin, rec::BoolWord>(", isWin="),
        T::showAlways<&R::rummyResult>(", rummyResult="),
        T::showAlways<&R::isAway, rec::BoolWord>(", isAway="),
        T::showAlways<&R::isSB, rec::BoolWord>(", isSB="),
        T::showAlways<&R::isBB, rec::BoolWord>(", isBB="),
        T::showAlways<&R::isStraddle, rec::BoolWord>(", isStraddle="),
        T::showAlways<&R::stackAtBegin>(", stackAtBegin="),
        T::showAlways<&R::stackAtEnd>(", stackAtEnd="),
        T::showAlways<&R::betOnPreflop>(", betOnPreflop="),
        T::showAlways<&R::betOnFlop>(", betOnFlop="),
        T::showAlways<&R::betOnTurn>(", betOnTurn="),
        T::showAlways<&R::betOnRiver>(", betOnRiver="),
        T::showAlways<&R::insuranceFee>(", insuranceFee="),
        T::showAlways<&R::insuranceClaim>(", insuranceClaim="),
        T::showAlways<&R::playerOnTableId>(", playerOnTableId="),
        T::showAlways<&R::playerInTournamentId>(", playerInTournamentId="),
        T::showAlways<&R::scorePoints>(", scorePoints="),
        T::showAlways<&R::wonPoints>(", wonPoints="),
        T::showAlways<&R::totalPoints>(", totalPoints="),
        T::showAlways<&R::rank>(", rank="),
        T::piece(", highComb=", &rec::appendNested<R, &R::highComb>),
        T::showAlways<&R::highCombinationCode>(", highCombinationCode="),
        T::showAlways<&R::lowCombinationCode>(", lowCombinationCode="),
        T::piece(", cards=", &rec::appendNested<R, &R::cards>),
        T::showAlways<&R::jackpotPotAmountX100>(", jackpotPotAmountX100="),
        T::showAlways<&R::jackpotRakeAmountX100>(", jackpotRakeAmountX100="),
    };
    static constexpr const char* kTextClose = "";
};
template struct RecordCodec<R>;

} // namespace Poker
