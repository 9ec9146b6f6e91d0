#include "protocol/records/CStateInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using R = CStateInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

// Older protocols carry an unused identifier after `id`: sent as 0, read and dropped.
void writePlaceholder(const R&, COutStream& out)
{
    rec::Id::write(out, 0);
}
void readPlaceholder(R&, CInStream& in)
{
    std::uint64_t ignored = 0;
    rec::Id::read(in, ignored);
}
std::uint64_t placeholderSize(const R&, std::uint32_t pv)
{
    return rec::Id::size(0, pv);
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CStateInfo";
    static constexpr const char* kListName = "CStateInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::custom("placeholder", rec::below(500), &writePlaceholder, &readPlaceholder, &placeholderSize),
        F::field<&R::countryId, rec::Id>("countryId"),
        F::field<&R::nameFull, rec::Text>("nameFull"),
        F::field<&R::nameShort, rec::Text>("nameShort"),
        F::field<&R::registrationEnabled, rec::Bool8>("registrationEnabled"),
        F::field<&R::loginEnabled, rec::Bool8>("loginEnabled"),
        F::field<&R::minAgeToPlay, rec::Raw>("minAgeToPlay"),
    };
    static constexpr const char* kTextOpen = "CStateInfo(";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::id>(" id = "),
        T::show<&R::countryId>(", countryId = "),
        T::show<&R::nameFull>(", nameFull = "),
        T::show<&R::nameShort>(", nameShort = "),
        T::show<&R::registrationEnabled>(", registrationEnabled = "),
        T::show<&R::loginEnabled>(", loginEnabled = "),
        T::show<&R::minAgeToPlay>(", minAgeToPlay = "),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
