#include "protocol/records/CPlayerOptionInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CPlayerOptionInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "CPlayerOptionsInfoList";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::key, rec::Text>("key"),
        F::field<&R::value, rec::Text>("value"),
    };
    static constexpr const char* kTextOpen = "CPlayerOptionInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::key>("key="),
        T::show<&R::value>(", value="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
