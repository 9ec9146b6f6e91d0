#include "protocol/records/CPlayerNotificationInfo.h"

#include "protocol/records/AccountText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CPlayerNotificationInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CPlayerNotificationInfoList";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::externalId, rec::Text>("externalId"),
        F::field<&R::externalSystemCode, rec::Text>("externalSystemCode"),
        F::field<&R::skinId, rec::Id>("skinId"),
        F::field<&R::externalSessionId, rec::Text, rec::zero>("externalSessionId", rec::from(417)),
    };
    // Every field prints at any version, the session masked.
    static constexpr const char* kTextOpen = "CPlayerNotificationInfo(";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::playerId>(" playerId="),
        T::showAlways<&R::externalId>(" externalId="),
        T::showAlways<&R::externalSystemCode>(" externalSystemCode="),
        T::showAlways<&R::externalSessionId, rec::Masked>(", externalSessionId="),
        T::showAlways<&R::skinId>(" skinId="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
