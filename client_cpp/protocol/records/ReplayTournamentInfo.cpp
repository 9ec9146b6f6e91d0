#include "protocol/records/ReplayTournamentInfo.h"

#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = ReplayTournamentInfoStandIn;
using F = rec::FieldsOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CTournamentInfoEx";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::level, rec::U8>("lvl"),
    };
};
template struct RecordCodec<R>;

} // namespace Poker
