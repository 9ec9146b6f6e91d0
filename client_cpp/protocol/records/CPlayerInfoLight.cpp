#include "protocol/records/CPlayerInfoLight.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CPlayerInfoLight;
using F = rec::FieldsOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CPlayerInfoLightList";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::avatar, rec::VarId>("avatar"),
        F::field<&R::nick, rec::Text>("nick"),
    };
    static constexpr const char* kTextOpen = "CPlayerInfoLight( ";
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
