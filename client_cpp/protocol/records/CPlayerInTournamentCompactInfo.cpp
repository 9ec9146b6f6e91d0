#include "protocol/records/CPlayerInTournamentCompactInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CPlayerInTournamentCompactInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CPlayerInTournamentCompactInfo";
    static constexpr const char* kListName = "CPlayerInTournamentCompactInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::tournamentId, rec::Id>("tournamentId"),
        F::field<&R::playerWaitApproval, rec::Bool8>("playerWaitApproval"),
        F::field<&R::playerRegistered, rec::Bool8>("playerRegistered"),
        F::field<&R::playerReEntryPossible, rec::Bool8>("playerReEntryPossible"),
        F::field<&R::playerRegisteredWithTicket, rec::Bool8>("playerRegisteredWithTicket"),
        F::field<&R::entryCnt, rec::VarU32>("entryCnt"),
        F::field<&R::registeredStamp, rec::Text>("registeredStamp"),
    };
    static constexpr const char* kTextOpen = "CPlayerInTournamentCompactInfo(";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::tournamentId>("tournamentId="),
        T::show<&R::playerWaitApproval>(", playerWaitApproval="),
        T::show<&R::playerRegistered>(", playerRegistered="),
        T::show<&R::playerReEntryPossible>(", playerReEntryPossible="),
        T::show<&R::playerRegisteredWithTicket>(", playerRegisteredWithTicket="),
        T::show<&R::entryCnt>(", entryCnt="),
        T::show<&R::registeredStamp>(", registeredStamp="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
