#include "protocol/records/CFastMessageInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CFastMessageInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CFastMessageInfo";
    static constexpr const char* kListName = "CFastMessageInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::VarId>("id"),
        F::field<&R::message_name, rec::Text>("message_name"),
        F::field<&R::translated_name, rec::Text>("translated_name"),
    };
    static constexpr const char* kTextOpen = "CFastMessageInfo(";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>(" id = "),
        T::show<&R::message_name>(", message_name = "),
        T::show<&R::translated_name>(", translated_name = "),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
