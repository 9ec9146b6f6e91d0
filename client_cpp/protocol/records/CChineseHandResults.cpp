#include "protocol/records/CChineseHandResults.h"

#include "protocol/records/RowCodec.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

namespace {

using P = CChineseHandResults::PlayerPoints;
using FP = rec::FieldsOf<P>;
constexpr rec::Field<P> kEntryFields[] = {
    FP::field<&P::playerId, rec::Id>("playerId"),
    FP::field<&P::points, rec::As<std::int16_t>>("points"),
};

using EntryCodec = rec::RowCodec<P, kEntryFields>;

using R = CChineseHandResults;
using F = rec::FieldsOf<R>;

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::handNumber, rec::U8>("handNumber"),
        F::field<&R::playerPoints, rec::List<EntryCodec, rec::CountU8>>("playerPoints"),
    };
};
template struct RecordCodec<R>;

// One line per player under the hand number.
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
