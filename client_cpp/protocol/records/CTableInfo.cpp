#include "protocol/records/CTableInfo.h"

#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using T = CTableInfo;
using F = rec::FieldsOf<T>;
using X = rec::TextOf<T>;

namespace {

bool isFull(const T& t)
{
    return !t.isUnchanged();
}
bool isUnchanged(const T& t)
{
    return t.isUnchanged();
}
void appendAttributes(const T& t, CStringUtf8& out, std::uint32_t pv)
{
    out.append(t.attributesToString(pv));
}

} // namespace

// Oversized lists of the parts are refused before the first byte of the descriptor.
template <>
struct RecordSchema<T> {
    static constexpr const char* kName = "CTableInfo";
    static constexpr const char* kListName = "CTablesInfo";
    static constexpr rec::Field<T> kFields[] = {
        F::base<CTableInfoBase>(),
        F::field<&T::kind, rec::I8>("kind"),
        F::part<CTableInfoPermanentData>().onlyIf(&isFull),
        F::part<CTableInfoStateData>().onlyIf(&isFull),
        F::part<CTableInfoGroupActivity>().onlyIf(&isFull),
        F::attributes(rec::from(217)).onlyIf(&isFull),
        F::field<&T::creatorName, rec::Text, rec::zero>("creatorName", rec::from(641)).onlyIf(&isFull),
        F::field<&T::creatorAvatarId, rec::VarU64, rec::zero>("creatorAvatarId", rec::from(641)).onlyIf(&isFull),
        F::field<&T::ntprs, rec::U32, rec::zero>("ntprs", rec::from(641)).onlyIf(&isFull),
    };
    static constexpr const char* kTextOpen = "";
    static constexpr rec::Show<T> kText[] = {
        X::part<CTableInfoBase>(),
        X::label(" [UNCHANGED]").onlyIf(&isUnchanged),
        X::part<CTableInfoPermanentData>(),
        X::part<CTableInfoStateData>(),
        X::part<CTableInfoGroupActivity>(),
        // Below 217 the map keeps what it holds, and is printed all the same.
        X::piece(", attributes=", &appendAttributes).onlyIf(&isFull),
        X::show<&T::creatorName>(" creatorName="),
        X::show<&T::creatorAvatarId>(" creatorAvatarId="),
        X::show<&T::ntprs>(" ntprs="),
    };
    static constexpr const char* kTextClose = "";
};
template struct RecordCodec<T>;
template struct OneHolderMaker<T>;
template struct ListHolderMaker<T>;

bool CTableInfo::operator==(const CTableInfo& other) const
{
    return static_cast<const CTableInfoPermanent&>(*this) == static_cast<const CTableInfoPermanent&>(other) &&
           static_cast<const CTableInfoStateData&>(*this) == static_cast<const CTableInfoStateData&>(other) &&
           static_cast<const CTableInfoGroupActivity&>(*this) == static_cast<const CTableInfoGroupActivity&>(other) &&
           attributesEqual(other) && creatorName == other.creatorName && creatorAvatarId == other.creatorAvatarId &&
           ntprs == other.ntprs;
}

} // namespace Poker
