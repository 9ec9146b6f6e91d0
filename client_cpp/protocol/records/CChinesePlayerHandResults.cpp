#include "protocol/records/CChinesePlayerHandResults.h"

#include "protocol/serialization/RecordFields.h"

namespace Poker {

namespace {

using I16 = rec::As<std::int16_t>;

using H = CChinesePlayerHandResult;
using FH = rec::FieldsOf<H>;
constexpr rec::Field<H> kRowFields[] = {
    FH::field<&H::handType, rec::I8>("handType"),
    FH::field<&H::points, I16>("points"),
    FH::field<&H::bonusPoints, I16>("bonusPoints"),
};

using R = CChinesePlayerHandResults;
using F = rec::FieldsOf<R>;
constexpr rec::Field<R> kFields[] = {
    F::field<&R::playerId, rec::Id>("playerId"),
    F::field<&R::extraPoints, I16>("extraPoints"),
    F::field<&R::handResults, rec::List<rec::Nested, rec::CountU8>>("handResults"),
};

} // namespace

void H::write(COutStream& out) const { rec::writeFields<H>(kRowFields, *this, out); }
void H::read(CInStream& in) { rec::readFields<H>(kRowFields, *this, in); }
std::uint64_t H::size(std::uint32_t protocolVersion) const { return rec::sizeFields<H>(kRowFields, *this, protocolVersion); }

vex::base::CStringUtf8 H::toString(std::uint32_t protocolVersion) const
{
    vex::base::CStringUtf8 out("CChinesePlayerHandResult( ");
    rec::appendFieldsText<H>(kRowFields, *this, out, protocolVersion);
    out.append(" )");
    return out;
}

CChinesePlayerHandResults::CChinesePlayerHandResults(std::uint64_t player)
    : playerId(player), handResults{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}
{
}

void R::write(COutStream& out) const { rec::writeFields<R>(kFields, *this, out); }
void R::read(CInStream& in) { rec::readFields<R>(kFields, *this, in); }
std::uint64_t R::size(std::uint32_t protocolVersion) const { return rec::sizeFields<R>(kFields, *this, protocolVersion); }

vex::base::CStringUtf8 R::toString(std::uint32_t protocolVersion) const
{
    vex::base::CStringUtf8 out("CChinesePlayerHandResults( playerId=");
    out.append(playerId).append(", extraPoints=").append(extraPoints).append(" )\n");
    for (std::size_t i = 0; i < handResults.size(); ++i)
        out.append("    ").append(i).append(". ").append(handResults[i].toString(protocolVersion)).append('\n');
    return out;
}

} // namespace Poker
