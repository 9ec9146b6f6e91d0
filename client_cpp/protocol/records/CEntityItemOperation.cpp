#include "protocol/records/CEntityItemOperation.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CEntityItemOperation;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CEntityItemOperation";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::groupId, rec::Id>("groupId"),
        F::field<&R::entityId, rec::Id>("entityId"),
        F::field<&R::operationType, rec::VarU32>("operationType"),
    };
    static constexpr const char* kTextOpen = "CEntityItemOperation";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::groupId>("( groupId="),
        T::show<&R::entityId>(", entityId="),
        T::show<&R::operationType>(", operationType="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
