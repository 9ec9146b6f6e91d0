#include "protocol/records/CParticipationInfoDataBase.h"

#include "protocol/records/HistoryCodecs.h"
#include "protocol/records/SignedVarCodec.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

namespace {

using R = CParticipationInfoDataBase;
using F = rec::FieldsOf<R>;

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CParticipationInfoDataBaseList";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::participationId, rec::Id>("id"),
        F::field<&R::gameId, rec::Id>("gId"),
        F::field<&R::tableId, rec::Id>("tId"),
        F::field<&R::playerId, rec::Id>("plId"),
        F::field<&R::cards, rec::Text>("cards"),
        F::field<&R::bet, rec::Packed>("bet"),
        F::field<&R::pot, rec::Packed>("pot"),
        F::field<&R::isOut, rec::Bool8Word>("isOut"),
        F::field<&R::outRound, rec::U8>("outRnd"),
        F::field<&R::isWin, rec::Bool8Word>("isWin"),
        F::field<&R::rake, rec::Thousandths>("rake"),
        F::field<&R::highComb, rec::Text>("highComb"),
        F::field<&R::lowComb, rec::Text>("lowComb"),
        F::field<&R::cardsShown, rec::Bool8Word>("cardsShown"),
        F::field<&R::stackAtHandEnd, rec::Packed>("stackAtHandEnd"),
        F::field<&R::playerEntryIdx, rec::U8>("plEntryIdx"),
        F::field<&R::loginSessionId, rec::Id>("loginSessionId"),
        F::field<&R::scorePoints, rec::VarS32>("scorePoints"),
        F::field<&R::wonPoints, rec::VarS32>("wonPoints"),
        F::field<&R::totalPoints, rec::VarS32>("totalPoints"),
        F::field<&R::extras, rec::Packed>("extras"),
        F::field<&R::playerOnTableId, rec::Id>("potId"),
        F::field<&R::playerInTournamentId, rec::Id>("pitId"),
        F::field<&R::isRabbitHuntingPerformed, rec::Bool8, rec::zero>("isRabbitHuntingPerformed", rec::from(527)),
    };
    static constexpr const char* kTextOpen = "CParticipationInfoDataBase( ";
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

// Every field whatever the version.
vex::base::CStringUtf8 R::toString(std::uint32_t) const { return RecordCodec<R>::text(*this, 0xFFFFFFFFu); }

} // namespace Poker
