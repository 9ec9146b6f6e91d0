#include "protocol/records/CChinesePlayerHandResults.h"

#include "protocol/serialization/RecordSchema.h"

namespace Poker {

namespace {

using I16 = rec::As<std::int16_t>;
using H = CChinesePlayerHandResult;
using FH = rec::FieldsOf<H>;
using R = CChinesePlayerHandResults;
using F = rec::FieldsOf<R>;

} // namespace

template <>
struct RecordSchema<H> {
    static constexpr rec::Field<H> kFields[] = {
        FH::field<&H::handType, rec::I8>("handType"),
        FH::field<&H::points, I16>("points"),
        FH::field<&H::bonusPoints, I16>("bonusPoints"),
    };
    static constexpr const char* kTextOpen = "CChinesePlayerHandResult( ";
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<H>;

template <>
struct RecordSchema<R> {
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::playerId, rec::Id>("playerId"),
        F::field<&R::extraPoints, I16>("extraPoints"),
        F::field<&R::handResults, rec::List<rec::Nested, rec::CountU8>>("handResults"),
    };
};
template struct RecordCodec<R>;

CChinesePlayerHandResults::CChinesePlayerHandResults(std::uint64_t player)
    : playerId(player), handResults{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}
{
}

// One line per row under the player.
vex::base::CStringUtf8 R::toString(std::uint32_t protocolVersion) const
{
    vex::base::CStringUtf8 out("CChinesePlayerHandResults( playerId=");
    out.append(playerId).append(", extraPoints=").append(extraPoints).append(" )\n");
    for (std::size_t i = 0; i < handResults.size(); ++i)
        out.append("    ").append(i).append(". ").append(handResults[i].toString(protocolVersion)).append('\n');
    return out;
}

} // namespace Poker
