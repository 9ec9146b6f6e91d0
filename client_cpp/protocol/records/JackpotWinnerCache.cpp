#include "protocol/records/JackpotWinnerCache.h"

#include "protocol/records/SideRecordCodecs.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = JackpotWinnerCache;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

template <>
struct RecordSchema<R> {
    static constexpr const char* kListName = "JackpotWinnerCache";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::jt, rec::I8>("jt"),
        F::field<&R::mt, rec::I8>("mt"),
        F::field<&R::pdn, rec::Text>("pdn"),
        F::field<&R::pid, rec::VarU64, rec::zero>("pid", rec::from(648)),
        F::field<&R::jw, rec::Nested>("jw"),
    };
    static constexpr const char* kTextOpen = "";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::jt>("( jt="),
        T::showAlways<&R::mt>(", mt="),
        T::showAlways<&R::pdn>(", pdn="),
        T::showAlways<&R::pid>(", pid="),
        T::piece(", jw=", &rec::appendNested<R, &R::jw>),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
