#include "protocol/records/CEntityCollectionPermissionInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CEntityCollectionPermissionInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CEntityCollectionPermissionInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::subjectType, rec::VarU32>("subjectType"),
        F::field<&R::subjectId, rec::Id>("subjectId"),
        F::field<&R::type, rec::VarU32>("type"),
        F::field<&R::itemId, rec::Id>("itemId"),
        F::field<&R::permission, rec::VarU32>("permission"),
        F::field<&R::allow, rec::Bool8>("allow"),
    };
    static constexpr const char* kTextOpen = "CEntityCollectionPermissionInfo";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::subjectType>("( subjectType="),
        T::show<&R::subjectId>(", subjectId="),
        T::show<&R::type>(", type="),
        T::show<&R::itemId>(", itemId="),
        T::show<&R::permission>(", permission="),
        T::show<&R::allow>(", allow="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
