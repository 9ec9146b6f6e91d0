#include "protocol/records/CServerInfo.h"

#include "protocol/converters/GameTypeTables.h"
#include "protocol/records/RecordText.h"
#include "protocol/serialization/RecordHolderMakers.h"
#include "protocol/serialization/RecordSchema.h"

namespace Poker {

using vex::base::CStringUtf8;
using R = CServerInfo;
using F = rec::FieldsOf<R>;
using T = rec::TextOf<R>;

namespace {

// The state flags print as words in the log.
struct YesNo {
    static void text(CStringUtf8& out, bool v) { out.append(v ? "yes" : "no"); }
};

// "gt.holdem,gt.omaha": each game type by its converter key; an unknown value prints the
// converter's fallback key.
void appendGameTypes(const R& r, CStringUtf8& out, std::uint32_t)
{
    for (std::size_t i = 0; i < r.gameTypes.size(); ++i) {
        if (i != 0)
            out.append(',');
        out.append(gameTypeConverter().findByValue(r.gameTypes[i]).key);
    }
}

} // namespace

template <>
struct RecordSchema<R> {
    static constexpr const char* kName = "CServerInfo";
    static constexpr const char* kListName = "CServerInfo";
    static constexpr rec::Field<R> kFields[] = {
        F::field<&R::id, rec::Id>("id"),
        F::field<&R::slot, rec::Text>("slot"),
        F::field<&R::terminating, rec::Bool8>("terminating"),
        F::field<&R::isAppServer, rec::Bool8>("isAppServer"),
        F::field<&R::upTime, rec::Raw>("upTime"),
        F::field<&R::host, rec::Text>("host"),
        F::field<&R::port, rec::Raw>("port"),
        F::field<&R::wsURI, rec::Text, rec::zero>("wsURI", rec::from(246)),
        F::field<&R::type, rec::I8, ' '>("type", rec::from(254)),
        // Letters travel as their low byte and come back sign-extended.
        F::field<&R::gameTypes, rec::List<rec::I8, rec::CountU32>>("gameTypes"),
        F::field<&R::numActiveTables, rec::VarU32, rec::zero>("numActiveTables", rec::from(427)),
        F::field<&R::numActiveTournaments, rec::VarU32, rec::zero>("numActiveTournaments", rec::from(427)),
        F::field<&R::numTablesEffective, rec::VarU32, rec::zero>("numTablesEffective", rec::from(427)),
        F::field<&R::numSessionsEffective, rec::VarU32, rec::zero>("numSessionsEffective", rec::from(427)),
        F::field<&R::numPlayingPlayersEffective, rec::VarU32, rec::zero>("numPlayingPlayersEffective",
                                                                          rec::from(427)),
        F::field<&R::readyForMaintenanceMode1, rec::Bool8, rec::zero>("readyForMaintenanceMode1", rec::from(427)),
        F::field<&R::readyForPauseTournamentsMaintenanceMode2, rec::Bool8, rec::zero>(
            "readyForPauseTournamentsMaintenanceMode2", rec::from(427)),
        F::field<&R::readyForPauseTablesMaintenanceMode2, rec::Bool8, rec::zero>(
            "readyForPauseTablesMaintenanceMode2", rec::from(427)),
        F::field<&R::readyForPauseNewConnectionsMaintenanceMode2, rec::Bool8, rec::zero>(
            "readyForPauseNewConnectionsMaintenanceMode2", rec::from(427)),
        F::field<&R::readyForTestMode, rec::Bool8, rec::zero>("readyForTestMode", rec::from(496)),
    };
    // The log shows every field at any version except the test-mode readiness.
    static constexpr const char* kTextOpen = "CServerInfo( ";
    static constexpr rec::Show<R> kText[] = {
        T::showAlways<&R::id>("id="),
        T::showAlways<&R::slot>(", slot="),
        T::showAlways<&R::terminating, YesNo>(", terminating="),
        T::showAlways<&R::upTime>(", upTime="),
        T::showAlways<&R::isAppServer, YesNo>(", isAppServer="),
        T::showAlways<&R::host>(", host="),
        T::showAlways<&R::port>(", port="),
        T::showAlways<&R::wsURI>(", wsURI="),
        T::showAlways<&R::type, rec::Letter>(", type="),
        T::showAlways<&R::numActiveTables>(", numActiveTables="),
        T::showAlways<&R::numActiveTournaments>(", numActiveTournaments="),
        T::showAlways<&R::numTablesEffective>(", numTablesEffective="),
        T::showAlways<&R::numSessionsEffective>(", numSessionsEffective="),
        T::showAlways<&R::numPlayingPlayersEffective>(", numPlayingPlayersEffective="),
        T::showAlways<&R::readyForMaintenanceMode1>(", readyForMaintenanceMode1="),
        T::showAlways<&R::readyForPauseTournamentsMaintenanceMode2>(", readyForPauseTournamentsMaintenanceMode2="),
        T::showAlways<&R::readyForPauseTablesMaintenanceMode2>(", readyForPauseTablesMaintenanceMode2="),
        T::showAlways<&R::readyForPauseNewConnectionsMaintenanceMode2>(
            ", readyForPauseNewConnectionsMaintenanceMode2="),
        T::show<&R::readyForTestMode>(", readyForTestMode="),
        T::piece(", gameTypes=", &appendGameTypes),
    };
    static constexpr const char* kTextClose = " )";
};
template struct RecordCodec<R>;
template struct OneHolderMaker<R>;
template struct ListHolderMaker<R>;

} // namespace Poker
