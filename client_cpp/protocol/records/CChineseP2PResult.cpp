#include "protocol/records/CChineseP2PResult.h"

#include "protocol/serialization/RecordFields.h"

namespace Poker {

namespace {

using R = CChineseP2PResult;
using F = rec::FieldsOf<R>;
constexpr rec::Field<R> kFields[] = {
    F::field<&R::playerId, rec::Id>("playerId"),
    F::field<&R::opponentId, rec::Id>("opponentId"),
    F::field<&R::points, rec::As<std::int16_t>>("points"),
};

} // namespace

void R::write(COutStream& out) const { rec::writeFields<R>(kFields, *this, out); }
void R::read(CInStream& in) { rec::readFields<R>(kFields, *this, in); }
std::uint64_t R::size(std::uint32_t protocolVersion) const { return rec::sizeFields<R>(kFields, *this, protocolVersion); }

vex::base::CStringUtf8 R::toString(std::uint32_t protocolVersion) const
{
    vex::base::CStringUtf8 out("CChineseP2PResult( ");
    rec::appendFieldsText<R>(kFields, *this, out, protocolVersion);
    out.append(" )");
    return out;
}

} // namespace Poker
