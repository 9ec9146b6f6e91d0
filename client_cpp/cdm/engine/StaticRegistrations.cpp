#include "cdm/engine/StaticRegistrations.h"

#include "base/logging/CLogger.h"

#include <deque>
#include <mutex>

namespace Poker::cdm {

using vex::base::CStringUtf8;

namespace {

constexpr const char* kRefreshIntervalKeys[] = {"TablesListUpdateInterval", "TournamentsListUpdateInterval",
                                                "TournamentTablesUpdateInterval", "LobbyStatsUpdateInterval"};

constexpr const char* kLogCategories[] = {
    // written to
    "Poker.Common.Logic.CGameParameters", "CDM.Tables", "ClientDM.Requests", "Poker.Config.CStringBundle",
    "Poker.MiniConfig", "CDM", "HHW", "System", "Poker.Config.MixedGames", "CDM.Handlers",
    "Poker.Config.TableCashTable", "Vex.Config", "ClientDM.Dispatcher", "CDM.ServerCB", "Poker.SectionConfig",
    "Poker.CClientAddMoneyLimistConfig", "Poker.CustomOptionsConfig", "CDM.ConnectionBase",
    "CDM.WebSocketConnection", "CDM.Distiler", "Vex.ClientSSLAgent", "Poker.Common.Distiler",
    // registered, nothing written to them yet
    "CDM.CGames", "CDM.ConnectionIndicator", "Poker.TournamentPrizeDistribution", "Poker.Config.CustomGames",
    "Poker.Config.Tablecash", "Vex.Config.Init", "Vex.Signalizer", "Poker.Config.ClubTableAutoResumeConfig",
    "Poker.Config.FixedRakeConfig", "Poker.Common.CPlayerInfo", "CDM.Connection"};

} // namespace

CStringUtf8 clientVersionText(const CStringUtf8& version)
{
    CStringUtf8 text(kProductWord);
    if (version.empty() || version.endsWith("."))
        return text;
    return text.append(';').append(version);
}

const std::set<int>& timedMessageTypes()
{
    // Chat, ClientVersion, SelectTable, LeaveTable, SitDown, Play, GetTableState, GetTablesList,
    // GetLobbyState, GetTournamentsList, PlayerCommand, ClientPing, PlayEx.
    static const std::set<int> types{0, 6, 9, 10, 11, 13, 14, 15, 42, 44, 161, 277, 307};
    return types;
}

std::span<const char* const> refreshIntervalKeys() noexcept
{
    return kRefreshIntervalKeys;
}

std::span<const char* const> dataModelLogCategories() noexcept
{
    return kLogCategories;
}

void registerDataModelLogCategories()
{
    // A logger registers itself with the manager on construction and must live for the
    // process: kept here, made once. A category another file has already made under the same
    // name is simply the same name registered twice; the manager addresses both by it.
    static std::once_flag once;
    std::call_once(once, [] {
        static std::deque<vex::base::logging::CLogger> loggers;
        for (const char* name : kLogCategories)
            loggers.emplace_back(name);
    });
}

} // namespace Poker::cdm
