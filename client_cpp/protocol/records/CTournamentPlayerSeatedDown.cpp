#include "protocol/records/CTournamentPlayerSeatedDown.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CTournamentPlayerSeatedDown;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CTournamentPlayerSeatedDown";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::tableId, rec::Id>("tableId"),
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::playerEntryIdx, rec::U8>("playerEntryIdx"),
        F::field<&R::playerInTournamentId, rec::Id, rec::zero>("playerInTournamentId", rec::from(399)),
        F::field<&R::causeCode, rec::Raw, rec::zero>("causeCode", rec::from(401)),
    };
    static constexpr const char* kTextOpen = "CTournamentPlayerSeatedDown(";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::tableId>(" tableId="),
        T::show<&R::playerId>(" playerId="),
        T::show<&R::playerEntryIdx>(" playerEntryIdx="),
        T::show<&R::playerInTournamentId>(" playerInTournamentId="),
        T::show<&R::causeCode>(" causeCode="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
