#include "protocol/records/CTableEvent.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CTableEvent;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CTableEvent";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::tableId, rec::Id>("tableId"),
        F::field<&R::playerEntryIdx, rec::U8>("playerEntryIdx"),
        F::field<&R::eventType, rec::I8>("eventType"),
        F::field<&R::text, rec::Text>("text"),
    };
    static constexpr const char* kTextOpen = "CTableEvent( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::tableId>("tableId="),
        T::show<&R::playerEntryIdx>(", playerEntryIdx="),
        T::show<&R::eventType>(", eventType="),
        T::show<&R::text>(", text="),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;

} // namespace Poker
