#include "protocol/records/CTableInfoBase.h"

#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using B = CTableInfoBase;

template <>
struct RecordSchema<B> {
    static constexpr rec::Field<B> kFields[] = {
        rec::FieldsOf<B>::field<&B::tableId, rec::Id>("tableId"),
    };
    static constexpr const char* kTextOpen = "";
    static constexpr rec::Show<B> kText[] = {
        rec::TextOf<B>::show<&B::tableId>("Table["),
        rec::TextOf<B>::label("]"),
    };
    static constexpr const char* kTextClose = "";
};
template struct RecordCodec<B>;

} // namespace Poker
