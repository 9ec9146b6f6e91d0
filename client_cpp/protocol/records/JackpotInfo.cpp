#include "protocol/records/JackpotInfo.h"

#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = JackpotInfo;
using F = rec::FieldsOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::jt, rec::I8>("jt"),
        F::field<&R::mt, rec::I8>("mt"),
        F::field<&R::a, rec::Packed>("a"),
    };
    // No class name: the texts that hold it print it after their own label.
    static constexpr const char* kTextOpen = "( ";
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;

} // namespace Poker
