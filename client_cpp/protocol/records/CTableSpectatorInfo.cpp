#include "protocol/records/CTableSpectatorInfo.h"

#include "protocol/records/RecordFields.h"

namespace Poker {

namespace {

using R = CTableSpectatorInfo;
using F = rec::FieldsOf<R>;

constexpr rec::Field<R> kFields[] = {
    F::field<&R::tableId, rec::Id>("tableId"),
    F::field<&R::playerId, rec::Id>("playerId"),
    F::field<&R::avatarId, rec::Id>("avatarId"),
    F::field<&R::nickName, rec::Text>("nickName"),
    F::field<&R::displayName, rec::Text>("displayName"),
    F::field<&R::lastVisitStamp, rec::Text>("lastVisitStamp"),
    F::field<&R::playerCountryId, rec::Id, rec::zero>("playerCountryId", rec::from(292)),
};

} // namespace

void CTableSpectatorInfo::write(COutStream& out) const
{
    rec::writeFields<R>(kFields, *this, out);
}

void CTableSpectatorInfo::read(CInStream& in)
{
    rec::readFields<R>(kFields, *this, in);
}

std::uint64_t CTableSpectatorInfo::size(std::uint32_t protocolVersion) const
{
    return rec::sizeFields<R>(kFields, *this, protocolVersion);
}

std::vector<std::uint32_t> CTableSpectatorInfo::versionEdges()
{
    return rec::gateEdges<R>(kFields);
}

vex::base::CStringUtf8 CTableSpectatorInfo::toString(std::uint32_t protocolVersion) const
{
    vex::base::CStringUtf8 out(256);
    out.append("CTableSpectatorInfo( ");
    rec::appendFieldsText<R>(kFields, *this, out, protocolVersion);
    out.append(")");
    return out;
}

} // namespace Poker
