#include "protocol/records/CMisteryBountyStatInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CMisteryBountyStatInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CMisteryBountyStatInfo";
    static constexpr const char* kListName = "CMisteryBountyStatInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::prize, rec::Packed>("prize"),
        F::field<&R::amount, rec::VarU32>("amount"),
        F::field<&R::paid, rec::VarU32>("paid"),
    };
    static constexpr const char* kTextOpen = "CMisteryBountyStat( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::prize>("prize="),
        T::show<&R::amount>(", amount="),
        T::show<&R::paid>(", paid="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
