#include "protocol/records/CTableSpectatorInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CTableSpectatorInfo;
using F = rec::FieldsOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CTableSpectatorInfo";
    static constexpr const char* kListName = "CTableSpectatorList";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::tableId, rec::Id>("tableId"),
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::avatarId, rec::Id>("avatarId"),
        F::field<&R::nickName, rec::Text>("nickName"),
        F::field<&R::displayName, rec::Text>("displayName"),
        F::field<&R::lastVisitStamp, rec::Text>("lastVisitStamp"),
        F::field<&R::playerCountryId, rec::Id, rec::zero>("playerCountryId", rec::from(292)),
    };
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
