#include "protocol/records/CPairUIntInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CPairUIntInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CPairUIntList";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::firstValue, rec::VarU32>("firstValue"),
        F::field<&R::secondValue, rec::VarU32>("secondValue"),
    };
    // '3':'7'
    static constexpr const char* kTextOpen = "'";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::firstValue>(""),
        T::show<&R::secondValue>("':'"),
    };
    static constexpr const char* kTextClose = "'";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
