#include "protocol/records/CTournamentShootoutRoundInfo.h"

#include "protocol/records/TournamentRecordPieces.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CTournamentShootoutRoundInfo;
using F = rec::FieldsOf<R>;
using rec::tour::fullOnly;
using T = rec::TextOf<R>;
using Tables = rec::tour::ListInPlace<rec::Nested, rec::CountVarU32>;

namespace {

// One line per table, numbered from 1.
void appendTables(const R& r, CStringUtf8& out, std::uint32_t pv)
{
    out.append("\n        tables=[\n");
    std::uint64_t number = 0;
    for (const auto& t : r.tables)
        out.append("        [").appendUInt64(++number).append("] ").append(t.toString(pv)).append('\n');
    out.append(']');
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CTournamentShootoutRoundInfo";
    static constexpr const char* kListName = "CTournamentShootoutRoundInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::changeMode, rec::tour::Code>("changeMode"),
        F::field<&R::roundId, rec::Id>("roundId"),
        fullOnly(F::field<&R::tournamentId, rec::Id>("tournamentId")),
        fullOnly(F::field<&R::roundNum, rec::VarU32>("roundNum")),
        fullOnly(F::field<&R::roundTime, rec::VarU32>("roundTime")),
        fullOnly(F::field<&R::numPlayers, rec::VarU32>("numPlayers")),
        fullOnly(F::field<&R::numTables, rec::VarU32>("numTables")),
        fullOnly(F::field<&R::numWinners, rec::VarU32>("numWinners")),
        fullOnly(F::field<&R::tables, Tables>("tables")),
    };
    static constexpr const char* kTextOpen = "CTournamentShootoutRoundInfo(";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::roundId>("roundId="),
        T::label(" [UNCHANGED]").onlyIf(&rec::tour::isUnchanged<R>),
        fullOnly(T::showAlways<&R::tournamentId>(" tournamentId=")),
        fullOnly(T::showAlways<&R::roundNum>(" roundNum=")),
        fullOnly(T::showAlways<&R::roundTime>(" roundTime=")),
        fullOnly(T::showAlways<&R::numPlayers>(", numPlayers=")),
        fullOnly(T::showAlways<&R::numTables>(", numTables=")),
        fullOnly(T::showAlways<&R::numWinners>(", numWinners=")),
        fullOnly(T::piece("", &appendTables)),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
