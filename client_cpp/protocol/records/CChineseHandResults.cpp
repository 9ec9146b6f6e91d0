#include "protocol/records/CChineseHandResults.h"

#include "protocol/serialization/RecordFields.h"

namespace Poker {

namespace {

using P = CChineseHandResults::PlayerPoints;
using FP = rec::FieldsOf<P>;
constexpr rec::Field<P> kEntryFields[] = {
    FP::field<&P::playerId, rec::Id>("playerId"),
    FP::field<&P::points, rec::As<std::int16_t>>("points"),
};

struct EntryCodec {
    static void write(COutStream& out, const P& p) { rec::writeFields<P>(kEntryFields, p, out); }
    static void read(CInStream& in, P& p) { rec::readFields<P>(kEntryFields, p, in); }
    static std::uint64_t size(const P& p, std::uint32_t pv) { return rec::sizeFields<P>(kEntryFields, p, pv); }
};

using R = CChineseHandResults;
using F = rec::FieldsOf<R>;
constexpr rec::Field<R> kFields[] = {
    F::field<&R::handNumber, rec::U8>("handNumber"),
    F::field<&R::playerPoints, rec::List<EntryCodec, rec::CountU8>>("playerPoints"),
};

} // namespace

void R::write(COutStream& out) const { rec::writeFields<R>(kFields, *this, out); }
void R::read(CInStream& in) { rec::readFields<R>(kFields, *this, in); }
std::uint64_t R::size(std::uint32_t protocolVersion) const { return rec::sizeFields<R>(kFields, *this, protocolVersion); }

vex::base::CStringUtf8 R::toString(std::uint32_t) const
{
    vex::base::CStringUtf8 out("CChineseHandResults( handNumber=");
    out.append(handNumber).append(" )\n");
    for (std::size_t i = 0; i < playerPoints.size(); ++i)
        out.append("    ").append(i).append(". ").append(playerPoints[i].playerId).append(": ")
            .append(playerPoints[i].points).append('\n');
    return out;
}

} // namespace Poker
