#include "protocol/records/CPlayerInfoLight.h"

#include "protocol/serialization/RecordFields.h"

namespace Poker {

namespace {

using R = CPlayerInfoLight;
using F = rec::FieldsOf<R>;

constexpr rec::Field<R> kFields[] = {
    F::field<&R::id, rec::Id>("id"),
    F::field<&R::avatar, rec::VarId>("avatar"),
    F::field<&R::nick, rec::Text>("nick"),
};

} // namespace

void CPlayerInfoLight::write(COutStream& out) const { rec::writeFields<R>(kFields, *this, out); }

void CPlayerInfoLight::read(CInStream& in) { rec::readFields<R>(kFields, *this, in); }

std::uint64_t CPlayerInfoLight::size(std::uint32_t protocolVersion) const { return rec::sizeFields<R>(kFields, *this, protocolVersion); }

std::vector<std::uint32_t> CPlayerInfoLight::versionEdges() { return rec::gateEdges<R>(kFields); }

vex::base::CStringUtf8 CPlayerInfoLight::toString(std::uint32_t protocolVersion) const
{
    vex::base::CStringUtf8 out("CPlayerInfoLight( ");
    rec::appendFieldsText<R>(kFields, *this, out, protocolVersion);
    out.append(" )");
    return out;
}

} // namespace Poker
