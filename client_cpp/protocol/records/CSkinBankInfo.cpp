#include "protocol/records/CSkinBankInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CSkinBankInfo;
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
    static constexpr const char* kName = "CSkinBankInfo";
    static constexpr const char* kListName = "CSkinBankInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::skinId, rec::Id>("skinId"),
        F::field<&R::currencyId, rec::Id>("currencyId"),
        F::field<&R::b, rec::Packed>("b"),
        F::field<&R::flags, rec::Raw>("flags"),
        F::field<&R::bl, rec::Packed>("bl"),
        F::field<&R::lbl, rec::Packed>("lbl"),
    };
    static constexpr const char* kTextOpen = "CSkinBankInfo";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>("( id="),
        T::show<&R::skinId>(", skn-id="),
        T::show<&R::currencyId>(", crncy-id="),
        T::show<&R::b>(", b="),
        T::show<&R::bl>(", bl="),
        T::show<&R::lbl>(", lbl="),
        T::piece(", dmo=", &appendBit<R::kDmo>),
        T::piece(", e=", &appendBit<R::kE>),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
