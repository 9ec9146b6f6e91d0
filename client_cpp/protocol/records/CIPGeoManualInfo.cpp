#include "protocol/records/CIPGeoManualInfo.h"

#include "protocol/records/AccountText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CIPGeoManualInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {
void appendFlags(const R& r, vex::base::CStringUtf8& out, std::uint32_t)
{
    rec::appendFlagLetters(out, r.flags, "LRV");
}
} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CIPGeoManual";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::flags, rec::VarU32>("flags"),
        F::field<&R::ipFrom, rec::Text>("ipFrom"),
        F::field<&R::ipTo, rec::Text>("ipTo"),
        F::field<&R::comment, rec::Text>("comment"),
        F::field<&R::started, rec::Text, rec::zero>("started", rec::from(489)),
        F::field<&R::expired, rec::Text, rec::zero>("expired", rec::from(489)),
    };
    // Every field prints at any version.
    static constexpr const char* kTextOpen = "IPGeoManual( ";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::id>("id="),
        T::showAlways<&R::ipFrom>(", ipFrom="),
        T::showAlways<&R::ipTo>(", ipTo="),
        T::showAlways<&R::started>(", started="),
        T::showAlways<&R::expired>(", expired="),
        T::piece(", flags=[", &appendFlags),
        T::showAlways<&R::comment>("], comment="),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;

} // namespace Poker
