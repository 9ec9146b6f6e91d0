#include "protocol/records/CSkinInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CSkinInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

template <std::uint32_t Bit>
void appendBit(const R& r, CStringUtf8& out, std::uint32_t)
{
    rec::appendBit(out, (r.flags & Bit) != 0);
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CSkinInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::flags, rec::Raw>("flags"),
        F::field<&R::key, rec::Text>("key"),
        F::field<&R::name, rec::Text>("name"),
    };
    static constexpr const char* kTextOpen = "CSkinInfo";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>("( id="),
        T::show<&R::key>(", key="),
        T::show<&R::name>(", name="),
        T::piece(", externalLogin=", &appendBit<R::kExternalLogin>),
        T::piece(", enabled=", &appendBit<R::kEnabled>),
        T::piece(", dmo=", &appendBit<R::kDmo>),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;

} // namespace Poker
