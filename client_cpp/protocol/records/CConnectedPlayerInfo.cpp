#include "protocol/records/CConnectedPlayerInfo.h"

#include "protocol/serialization/RecordFields.h"

namespace Poker {

namespace {

using R = CConnectedPlayerInfo;
using F = rec::FieldsOf<R>;

constexpr rec::Field<R> kFields[] = {
    F::field<&R::id, rec::Id>("id"),
    F::field<&R::nick, rec::Text>("nick"),
    F::field<&R::ip, rec::Text>("ip"),
};

} // namespace

void CConnectedPlayerInfo::write(COutStream& out) const { rec::writeFields<R>(kFields, *this, out); }

void CConnectedPlayerInfo::read(CInStream& in) { rec::readFields<R>(kFields, *this, in); }

std::uint64_t CConnectedPlayerInfo::size(std::uint32_t protocolVersion) const { return rec::sizeFields<R>(kFields, *this, protocolVersion); }

std::vector<std::uint32_t> CConnectedPlayerInfo::versionEdges() { return rec::gateEdges<R>(kFields); }

vex::base::CStringUtf8 CConnectedPlayerInfo::toString(std::uint32_t protocolVersion) const
{
    vex::base::CStringUtf8 out("CConnectedPlayerInfo( ");
    rec::appendFieldsText<R>(kFields, *this, out, protocolVersion);
    out.append(" )");
    return out;
}

} // namespace Poker
