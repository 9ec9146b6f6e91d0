#include "protocol/records/JackpotWinner.h"

#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = JackpotWinner;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::d, rec::Text>("d"),
        F::field<&R::n, rec::Text>("n"),
        F::field<&R::av, rec::Id>("av"),
        F::field<&R::a, rec::Packed>("a"),
    };
    // The nick is introduced by "( n=": the server's text holds two opening parentheses.
    static constexpr const char* kTextOpen = "( ";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::d>("d="),
        T::show<&R::n>("( n="),
        T::show<&R::av>(", av="),
        T::show<&R::a>(", a="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;

} // namespace Poker
