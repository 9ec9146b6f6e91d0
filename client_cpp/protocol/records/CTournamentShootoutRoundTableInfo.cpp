#include "protocol/records/CTournamentShootoutRoundTableInfo.h"

#include "base/CDateTime.h"
#include "protocol/records/TournamentRecordPieces.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CTournamentShootoutRoundTableInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;
using Players = rec::tour::ListInPlace<rec::Nested, rec::CountVarU32>;

namespace {

void appendPlayers(const R& r, CStringUtf8& out, std::uint32_t pv)
{
    for (const auto& p : r.players)
        out.append(p.toString(pv)).append(' ');
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CTournamentShootoutRoundTableInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::tableId, rec::Id>("tableId"),
        F::field<&R::batch, rec::VarU32>("batch"),
        F::field<&R::numBatches, rec::VarU32>("numBatches"),
        F::field<&R::started, rec::Text>("started"),
        F::field<&R::ended, rec::Text>("ended"),
        F::field<&R::players, Players>("players"),
    };
    static constexpr const char* kTextOpen = "Table {";
    static constexpr rec::Show<R> kText[] = {
        T::show<&R::tableId>("tableId="),
        T::show<&R::batch>(", batch="),
        T::show<&R::numBatches>("/"),
        T::show<&R::started>(", started="),
        T::show<&R::ended>(", ended="),
        T::piece<&R::players>(", players=[", &appendPlayers),
    };
    static constexpr const char* kTextClose = "]}";
};
template struct RecordCodec<R>;

CTournamentShootoutRoundTableInfo::CTournamentShootoutRoundTableInfo()
    : started(vex::base::CDateTime::nullDateTime()), ended(vex::base::CDateTime::nullDateTime())
{
}

} // namespace Poker
