#include "protocol/serialization/CAttributesInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using A = CAttributesInfo;

template <>
struct RecordSchema<A> {
    static constexpr const char* kName = "CAttributes";
    static constexpr rec::Field<A> kFields[] = {
        rec::FieldsOf<A>::attributes(),
    };
    static constexpr const char* kTextOpen = "";
    static constexpr rec::Show<A> kText[] = {
        rec::TextOf<A>::attributes(""),
    };
    static constexpr const char* kTextClose = "";
};
template struct RecordCodec<A>;
template struct OneHolderMaker<A>;

} // namespace Poker
