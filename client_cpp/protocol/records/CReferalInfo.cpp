#include "protocol/records/CReferalInfo.h"

#include "protocol/serialization/RecordFields.h"

namespace Poker {

namespace {

using R = CReferalInfo;
using F = rec::FieldsOf<R>;

constexpr rec::Field<R> kFields[] = {
    F::field<&R::rrplr, rec::Id>("rrplr"),
    F::field<&R::rlplr, rec::Id>("rlplr"),
    F::field<&R::iplr, rec::Id>("iplr"),
    F::field<&R::rrplrn, rec::Text>("rrplrn"),
    F::field<&R::rlplnr, rec::Text>("rlplnr"),
};

} // namespace

void CReferalInfo::write(COutStream& out) const { rec::writeFields<R>(kFields, *this, out); }

void CReferalInfo::read(CInStream& in) { rec::readFields<R>(kFields, *this, in); }

std::uint64_t CReferalInfo::size(std::uint32_t protocolVersion) const { return rec::sizeFields<R>(kFields, *this, protocolVersion); }

std::vector<std::uint32_t> CReferalInfo::versionEdges() { return rec::gateEdges<R>(kFields); }

vex::base::CStringUtf8 CReferalInfo::toString(std::uint32_t protocolVersion) const
{
    vex::base::CStringUtf8 out("CReferalInfo( ");
    appendFields(out, protocolVersion);
    out.append(" )");
    return out;
}

void CReferalInfo::appendFields(vex::base::CStringUtf8& out, std::uint32_t) const
{
    out.append("rrplr=").append(rrplr).append(", rlplr=").append(rlplr);
    out.append(", rrplrn=").append(rrplrn).append(", rlplnr=").append(rlplnr);
    out.append(", iplr=").append(iplr);
}

} // namespace Poker
