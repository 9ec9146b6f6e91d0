// The tournaments store in step with what the lobby says about tournaments as a whole: lists,
// one tournament's full record and rounds, its tables, its players (page by page), its level,
// state and counters, prizes, mystery-bounty figures, shared prizes, satellites and grant
// ticket tournaments, and the answers to subscriptions.

#include "cdm/engine/Handlers.h"

#include "base/CDateTime.h"
#include "cdm/connection/CServerCB.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/records/CTableInfo.h"

namespace Poker::cdm::handlers {

using vex::base::CStringUtf8;

namespace {

constexpr int kResult = 1;
constexpr int kPrizeDistributionResponse = 196;
constexpr int kTournamentsListForGrantTicket = 339;
constexpr std::uint32_t kFlagWaitingLateRegistrationEnd = 0x200;

void post(CClientDataModel& model, int type, std::uint64_t objectId)
{
    model.pushNotification(std::make_unique<CNotification>(type, objectId));
}

std::int64_t nowSeconds()
{
    return static_cast<std::int64_t>(vex::base::CDateTime::nowSeconds());
}

// Whether the player's newest entry state of the tournament shows late registration over.
bool lateRegistrationOver(const CClientDataModel& model, std::uint64_t tournamentId)
{
    const unsigned entries = std::max(1u, model.playerEntriesInTournament(tournamentId));
    for (unsigned index = entries; index-- > 0;) {
        const CPlayerInTournamentState state = model.tournaments().getPlayerTournamentStatus(tournamentId, index);
        if (state.tournamentId == tournamentId)
            return state.secondsToLateRegistrationPeriodEndCorrected(nowSeconds()) <= 0;
    }
    return false;
}

// Tournaments of an answer merged into the store (a record sent unchanged only when unknown
// is skipped); their ids in order.
std::vector<std::uint64_t> mergeAnswerList(CClientDataModel& model, const std::vector<CTournamentInfo>& list)
{
    std::vector<std::uint64_t> ids;
    ids.reserve(list.size());
    for (const CTournamentInfo& item : list) {
        if (!model.tournaments().isKnown(item.tournamentId) || !item.isUnchanged())
            model.tournaments().mergeListItem(item);
        ids.push_back(item.tournamentId);
    }
    return ids;
}

} // namespace

void onTournamentsList(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    model.applyTournamentsList(field::list<CTournamentInfo>(*message, "tournaments"), 0,
                               model.tournaments().getTournamentIds());
    model.pushNotification(std::make_unique<CNotification>(ntTournamentsListChanged));
}

void onLobbyTournamentInfo(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    CTournamentInfoEx info = field::record<CTournamentInfoEx>(*message, "info");
    const std::uint64_t tournamentId = info.tournamentId;
    if (!info.isUnchanged()) {
        if ((info.flags & kFlagWaitingLateRegistrationEnd) && lateRegistrationOver(model, tournamentId))
            info.flags &= ~kFlagWaitingLateRegistrationEnd;
        model.tournaments().setTournamentInfo(info);
    }
    model.tournaments().mergeShootoutRounds(tournamentId,
                                            field::list<CTournamentShootoutRoundInfo>(*message, "rounds"));
    post(model, ntTournamentShootoutRoundsChanged, tournamentId);
    post(model, ntTournamentChanged, tournamentId);
}

void onTournamentTables(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const std::uint64_t tournamentId = field::id(*message, "tournamentId");
    const std::vector<CTableInfo>& tables = field::list<CTableInfo>(*message, "tables");
    model.tables().applyTablesList(tables, 0, true);
    model.applyTournamentTables(tournamentId, tables);
    post(model, ntTablesListChanged, tournamentId);
    post(model, ntTournamentChanged, tournamentId);
}

void onTournamentPlayers(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    model.onTournamentPlayersPage(*message);
}

void onTournamentState(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const CMessage& m = *message;
    const std::uint64_t tournamentId = field::id(m, "tournamentId");
    CTournamentLevelState state;
    state.level = field::int32(m, "level");
    state.currentSmallBlind = field::int64(m, "currentBlind");
    state.currentBigBlind = 2 * state.currentSmallBlind;
    state.currentAnte = field::int64(m, "currentAnte");
    state.nextSmallBlind = field::int64(m, "nextBlind");
    state.nextBigBlind = 2 * state.nextSmallBlind;
    state.nextAnte = field::int64(m, "nextAnte");
    state.levelTime = field::int32(m, "levelTime");
    state.breakTime = field::int32(m, "breakTime");
    state.resumeTime = field::int32(m, "resumeTime");
    state.playTime = field::int32(m, "playTime");
    state.isLevelTimePaused = field::flag(m, "isLevelTimePaused");
    state.msgTime = nowSeconds();
    model.tournaments().setLevelState(tournamentId, state);
    model.tournaments().applyPauseType(tournamentId, field::int32(m, "pauseType"));
    post(model, ntTournamentState, tournamentId);
}

void onTournamentStateChanged(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const std::uint64_t tournamentId = field::id(*message, "tournamentId");
    const int state = field::int32(*message, "state");
    model.tournaments().setTournamentState(tournamentId, state);
    post(model, ntTournamentChanged, tournamentId);
    auto changed = std::make_unique<CNotification>(ntTournamentStateChanged, tournamentId);
    changed->setParamInt("state", state);
    model.pushNotification(std::move(changed));
}

void onRebuyAddonReentryCounters(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const std::uint64_t tournamentId = field::id(*message, "tournamentId");
    model.tournaments().setRebuyAddonReentryCounters(tournamentId, field::uint32(*message, "numberOfRebuyMade"),
                                                     field::uint32(*message, "numberOfAddonMade"),
                                                     field::uint32(*message, "numPlayersReEntry"));
    post(model, ntTournamentChanged, tournamentId);
}

void onPrizeDistributionAnswer(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& request,
                               const std::shared_ptr<CMessage>& response, const void*)
{
    if (response->typeId() == kPrizeDistributionResponse)
        model.applyPrizeDistribution(server, field::id(*request, "tournamentId"), *response);
}

void onMysteryBountyStat(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message)
{
    const std::uint64_t tournamentId = field::id(*message, "tournamentId");
    model.tournaments().setMysteryBountyStat(tournamentId, field::list<CMisteryBountyStatInfo>(*message, "stat"));
    auto stat = std::make_unique<CNotification>(ntMysteryBountyStat, tournamentId);
    stat->setTag(server ? server->tag() : CStringUtf8());
    // A push of the server (no request behind it) means the mystery phase has begun.
    stat->setParamInt("isMysteryPhaseActivated", field::id(*message, "srcMsgId") == 0 ? 1 : 0);
    model.pushNotification(std::move(stat));
}

void onSharedPrizePlayers(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    model.applyTournamentPlayers(field::id(*message, "tournamentId"),
                                 field::list<CPlayerInTournamentInfo>(*message, "players"));
}

void onSatellitesAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                        const std::shared_ptr<CMessage>& response, const void*)
{
    const std::uint64_t tournamentId = field::id(*request, "tournamentId");
    const std::vector<std::uint64_t> ids =
        mergeAnswerList(model, field::list<CTournamentInfo>(*response, "tournaments"));
    model.tournaments().setSatelliteIds(tournamentId, ids);
    model.pushNotification(std::make_unique<CNotification>(ntTournamentsListChanged));
    post(model, ntGrantTicketSatellites, tournamentId);
}

void onGrantTicketTournamentsAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                                    const std::shared_ptr<CMessage>& response, const void*)
{
    if (response->typeId() != kTournamentsListForGrantTicket)
        return;
    const std::vector<std::uint64_t> ids =
        mergeAnswerList(model, field::list<CTournamentInfo>(*response, "tournaments"));
    CStringUtf8 joined;
    for (const std::uint64_t id : ids) {
        if (!joined.empty())
            joined.append(",");
        joined.append(id);
    }
    auto tournaments = std::make_unique<CNotification>(ntGrantTicketTournaments, field::id(*request, "grantTicketId"));
    tournaments->setParam("ids", joined);
    model.pushNotification(std::move(tournaments));
    model.pushNotification(std::make_unique<CNotification>(ntTournamentsListChanged));
}

void onSubscribeTournamentAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                                 const std::shared_ptr<CMessage>& response, const void* requester)
{
    if (response->typeId() != kResult)
        return;
    const std::uint64_t tournamentId = field::id(*request, "tournamentId");
    if (field::int32(*response, "resultCode") != 0)
        model.tournamentSubscriptions().remove(tournamentId, 0, requester);
    else
        model.tournamentSubscriptions().add(tournamentId, 0, requester);
}

void onUnsubscribeTournamentAnswer(CClientDataModel&, CServerCB*, const std::shared_ptr<CMessage>&,
                                   const std::shared_ptr<CMessage>&, const void*)
{
    // The requester hears the answer through ntResponse; nothing is stored.
}

} // namespace Poker::cdm::handlers
