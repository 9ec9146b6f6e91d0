#include "protocol/records/CTournamentShootoutRoundInfo.h"

#include "protocol/records/TournamentRecordPieces.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CTournamentShootoutRoundInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;
using Tables = rec::tour::ListInPlace<rec::Nested, rec::CountVarU32>;

namespace {

bool isFull(const R& r) { return !r.isUnchanged(); }
bool isUnchanged(const R& r) { return r.isUnchanged(); }
constexpr rec::Field<R> full(rec::Field<R> f) { return f.onlyIf(&isFull); }
constexpr rec::Show<R> shown(rec::Show<R> s) { return s.onlyIf(&isFull); }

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
        full(F::field<&R::tournamentId, rec::Id>("tournamentId")),
        full(F::field<&R::roundNum, rec::VarU32>("roundNum")),
        full(F::field<&R::roundTime, rec::VarU32>("roundTime")),
        full(F::field<&R::numPlayers, rec::VarU32>("numPlayers")),
        full(F::field<&R::numTables, rec::VarU32>("numTables")),
        full(F::field<&R::numWinners, rec::VarU32>("numWinners")),
        full(F::field<&R::tables, Tables>("tables")),
    };
    static constexpr const char* kTextOpen = "CTournamentShootoutRoundInfo(";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::roundId>("roundId="),
        T::label(" [UNCHANGED]").onlyIf(&isUnchanged),
        shown(T::showAlways<&R::tournamentId>(" tournamentId=")),
        shown(T::showAlways<&R::roundNum>(" roundNum=")),
        shown(T::showAlways<&R::roundTime>(" roundTime=")),
        shown(T::showAlways<&R::numPlayers>(", numPlayers=")),
        shown(T::showAlways<&R::numTables>(", numTables=")),
        shown(T::showAlways<&R::numWinners>(", numWinners=")),
        shown(T::piece("", &appendTables)),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<R>;

} // namespace Poker
