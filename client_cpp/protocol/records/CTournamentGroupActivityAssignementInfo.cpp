#include "protocol/records/CTournamentGroupActivityAssignementInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CTournamentGroupActivityAssignementInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CTournamentGroupActivityAssignementInfo";
    static constexpr const char* kListName = "CTournamentGroupActivityAssignementInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::tournamentId, rec::Id>("tournamentId"),
        F::field<&R::groupActivityId, rec::Id>("groupActivityId"),
        F::field<&R::archived, rec::Bool8>("archived"),
    };
    static constexpr const char* kTextOpen = "CTournamentGroupActivityAssignementInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>("id="),
        T::show<&R::tournamentId>(", tournamentId="),
        T::show<&R::groupActivityId>(", groupActivityId="),
        T::show<&R::archived>(", archived="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
