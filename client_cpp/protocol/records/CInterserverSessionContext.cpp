#include "protocol/records/CInterserverSessionContext.h"

#include "protocol/records/SideRecordCodecs.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CInterserverSessionContext;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CInterserverSessionContext";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::actorId, rec::Id>("actorId"),
        F::field<&R::locale, rec::Text>("locale"),
        F::field<&R::skinKey, rec::Text>("skinKey"),
        F::field<&R::ip, rec::Text>("ip"),
        F::field<&R::deviceId, rec::Text>("deviceId"),
        F::field<&R::subsystem, rec::Text>("subsystem"),
        F::field<&R::param, rec::Text>("param"),
        F::field<&R::metadata, rec::Nested>("metadata"),
    };
    static constexpr const char* kTextOpen = "CSessionContext(";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::actorId>(" actorId="),
        T::show<&R::locale>(", locale="),
        T::show<&R::skinKey>(", skinKey= "),
        T::show<&R::ip>(", ip="),
        T::show<&R::deviceId>(", deviceId="),
        T::show<&R::subsystem>(", subsystem="),
        T::show<&R::param>(", param="),
        T::piece<&R::metadata>(", metadata=", &rec::appendNested<R, &R::metadata>),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;

} // namespace Poker
