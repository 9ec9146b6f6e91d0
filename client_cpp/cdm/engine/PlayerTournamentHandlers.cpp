// The player's own part in tournaments: registrations, invitations, seats, the entry's periods,
// players waiting for a rebuy, rebuy and command results, the end of the player's tournament
// and rematch offers.

#include "cdm/engine/Handlers.h"

#include "base/CDateTime.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/records/CTableInfo.h"

#include <algorithm>

namespace Poker::cdm::handlers {

using vex::base::CStringUtf8;

namespace {

constexpr int kResult = 1;
constexpr int kRegisterInTournamentsResponse = 365;
constexpr int kPlayerInTournamentStatusNotification = 182;
constexpr int kRebuyNotification = 177;
constexpr int kRebuyNotAvailableCause = 78;
constexpr std::uint32_t kFlagWaitingLateRegistrationEnd = 0x200;

void post(CClientDataModel& model, int type, std::uint64_t objectId, const void* requester = nullptr)
{
    model.pushNotification(std::make_unique<CNotification>(type, objectId, requester));
}

std::int64_t nowSeconds()
{
    return static_cast<std::int64_t>(vex::base::CDateTime::nowSeconds());
}

bool isResultOk(const CMessage& response)
{
    return response.typeId() == kResult && field::int32(response, "resultCode") == 0;
}

// A registration the store takes; false when it does not know the tournament, which is then
// recorded as an instance of the asked one.
bool register_(CClientDataModel& model, const CMessage& request, std::uint64_t playerId, std::uint64_t tournamentId,
               const CStringUtf8& stamp)
{
    if (model.tournaments().addRegistration(playerId, tournamentId, stamp)) {
        model.tournaments().markTournamentListed(tournamentId);
        return true;
    }
    model.addRegisteredInstance(request, tournamentId);
    return false;
}

// The status of a PlayerInTournamentStatusNotification stored; a status that shows late
// registration over also ends the tournament's wait for it.
void applyStatus(CClientDataModel& model, const CMessage& status, const void* requester)
{
    const std::uint64_t tournamentId = field::id(status, "tournamentId");
    const unsigned entryIdx = field::uint32(status, "playerEntryIdx");
    const CPlayerInTournamentState state = CClientDataModel::readPlayerTournamentState(status, nowSeconds());
    model.tournaments().setPlayerTournamentStatus(tournamentId, entryIdx, state);
    if (state.secondsToLateRegistrationPeriodEnd <= 0) {
        CTournamentInfoEx info = model.tournaments().getTournamentInfo(tournamentId);
        if (info.tournamentId == tournamentId && tournamentId != 0 && (info.flags & kFlagWaitingLateRegistrationEnd)) {
            info.flags &= ~kFlagWaitingLateRegistrationEnd;
            model.tournaments().setTournamentInfo(info);
            post(model, ntTournamentChanged, tournamentId);
        }
    }
    auto changed = std::make_unique<CNotification>(ntPlayerInTournamentStatus, tournamentId, requester);
    changed->setUIntParam(entryIdx);
    model.pushNotification(std::move(changed));
}

// The rebuy's outcome as a notification, then the entry's status asked again.
void reportRebuy(CClientDataModel& model, const CMessage& result, const void* requester, const void* statusRequester)
{
    const std::uint64_t tournamentId = field::id(result, "tournamentId");
    const unsigned entryIdx = field::uint32(result, "playerEntryIdx");
    const int type = field::flag(result, "success")                                    ? ntRebuySucceeded
                     : field::int32(result, "cause") == kRebuyNotAvailableCause ? ntRebuyNotAvailable
                                                                                        : ntRebuyFailed;
    auto outcome = std::make_unique<CNotification>(type, tournamentId, requester);
    outcome->setUIntParam(entryIdx);
    outcome->setTag(field::text(result, "text"));
    outcome->setIntParam(field::int32(result, "type"));
    model.pushNotification(std::move(outcome));
    model.requestPlayerInTournamentStatus(tournamentId, entryIdx, statusRequester);
}

// The entry's periods once its tournament ended for it: all closed when the tournament is over,
// only re-entry closed while it still runs.
CPlayerInTournamentState endedStatus(CPlayerInTournamentState status, bool inProgress)
{
    status.isReEntryPeriodActive = false;
    status.reEntryAllowedPersonal = false;
    status.secondsToReEntryPeriodEnd = 0;
    if (inProgress)
        return status;
    status.isRebuyPeriodActive = status.isAddonPeriodActive = false;
    status.rebuyAllowedPersonal = status.addonAllowedPersonal = false;
    status.numberOfRebuyAllowed = 0;
    status.secondsToRebuyPeriodEnd = status.secondsToAddonPeriodEnd = 0;
    status.secondsToLateRegistrationPeriodEnd = 0;
    status.awaitingPlayerRebuyAddonDecision = false;
    status.secondsToWaitRebuyEnd = 0;
    return status;
}

} // namespace

void onPlayerTournaments(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const std::uint64_t playerId = field::id(*message, "playerId");
    const std::vector<std::uint64_t>& listed = field::list<std::uint64_t>(*message, "tournaments");
    const std::vector<CStringUtf8>& listedStamps = field::list<CStringUtf8>(*message, "registeredStamps");
    if (listed.size() != listedStamps.size())
        return;
    std::vector<std::uint64_t> ids;
    std::vector<CStringUtf8> stamps;
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (std::find(ids.begin(), ids.end(), listed[i]) == ids.end()) {
            ids.push_back(listed[i]);
            stamps.push_back(listedStamps[i]);
        }
    model.tournaments().setPlayerRegistrations(playerId, ids, stamps);
    if (!ids.empty())
        model.requestTournamentsList(-1, nullptr);
    post(model, ntTournamentRegistrationChanged, playerId);
}

void onRegisterAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                      const std::shared_ptr<CMessage>& response, const void*)
{
    const std::uint64_t me = model.account().playerId();
    if (isResultOk(*response)) {
        const std::uint64_t tournamentId = field::id(*request, "tournamentId");
        if (!register_(model, *request, me, tournamentId, vex::base::utcNowAsString()))
            model.pushNotification(std::make_unique<CNotification>(ntTournamentsListChanged));
    } else if (response->typeId() == kRegisterInTournamentsResponse && field::flag(*response, "success")) {
        const CStringUtf8& stamp = field::text(*response, "registeredStamp");
        bool anyUnknown = false;
        for (const std::uint64_t id : field::list<std::uint64_t>(*response, "tournamentIdxs"))
            anyUnknown = !register_(model, *request, me, id, stamp) || anyUnknown;
        if (anyUnknown)
            model.pushNotification(std::make_unique<CNotification>(ntTournamentsListChanged));
    } else {
        return;
    }
    post(model, ntTournamentRegistrationChanged, me);
}

void onUnregisterAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                        const std::shared_ptr<CMessage>& response, const void*)
{
    if (!isResultOk(*response))
        return;
    const std::uint64_t me = model.account().playerId();
    model.tournaments().removeRegistration(me, field::id(*request, "tournamentId"));
    post(model, ntTournamentRegistrationChanged, me);
}

void onTournamentInvite(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const CTournamentInfoEx& info = field::record<CTournamentInfoEx>(*message, "info");
    model.tournaments().setTournamentInfo(info);
    post(model, ntTournamentChanged, info.tournamentId);
    auto invite = std::make_unique<CNotification>(ntTournamentInvite, info.tournamentId);
    invite->setUIntParam(field::uint32(*message, "playerEntryIdx"));
    model.pushNotification(std::move(invite));
}

void onTournamentSeatedDown(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const std::uint64_t tournamentId = field::id(*message, "tournamentId");
    const CTableInfo& table = field::record<CTableInfo>(*message, "info");
    model.tables().applyTableInfo(table);
    model.tables().putPendingTable(table);
    model.tournaments().addPlayerTableId(tournamentId, table.tableId);
    post(model, ntTableChanged, table.tableId);
    auto seated = std::make_unique<CNotification>(ntTournamentSitDown, table.tableId);
    seated->setUIntParam(field::uint32(*message, "playerEntryIdx"));
    model.pushNotification(std::move(seated));
}

void onPlayerInTournamentStatus(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    applyStatus(model, *message, nullptr);
}

void onPlayerInTournamentStatusAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>&,
                                      const std::shared_ptr<CMessage>& response, const void* requester)
{
    if (response->typeId() == kPlayerInTournamentStatusNotification)
        applyStatus(model, *response, requester);
}

void onPlayersAwaitingRebuy(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const std::vector<std::uint64_t>& players = field::list<std::uint64_t>(*message, "playerIdxs");
    const std::vector<unsigned>& entries = field::list<unsigned>(*message, "playersEntryIdxs");
    if (players.size() != entries.size())
        return;
    CPlayersAwaitingRebuyInfo info;
    info.tableId = field::id(*message, "tableId");
    info.secondsLeft = field::uint32(*message, "secondsLeft");
    for (std::size_t i = 0; i < players.size(); ++i)
        info.playerEntryIdxs[players[i]].push_back(entries[i]);
    const std::uint64_t tournamentId = model.tables().getTableDescription(info.tableId).tournamentId;
    model.tournaments().setPlayersAwaitingRebuy(tournamentId, std::move(info));
    post(model, ntPlayersAwaitingRebuy, field::id(*message, "tableId"));
}

void onRebuyNotification(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    // An answer to a request is the response handler's.
    if (field::id(*message, "srcMsgId") == 0)
        reportRebuy(model, *message, nullptr, &model);
}

void onRebuyAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>&,
                   const std::shared_ptr<CMessage>& response, const void* requester)
{
    if (response->typeId() == kRebuyNotification)
        reportRebuy(model, *response, requester, requester);
}

void onTournamentPlayerCommandAnswer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& request,
                                     const std::shared_ptr<CMessage>& response, const void* requester)
{
    if (response->typeId() != kResult)
        return;
    const int type = field::int32(*response, "resultCode") == 0 ? ntTournamentPlayerCommandSucceeded
                                                                 : ntTournamentPlayerCommandFailed;
    auto outcome = std::make_unique<CNotification>(type, field::id(*request, "tournamentId"), requester);
    outcome->setUIntParam(field::uint32(*request, "playerEntryIdx"));
    outcome->setIntParam(field::uint32(*request, "command"));
    model.pushNotification(std::move(outcome));
}

void onPlayerEndTournament(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    const CTournamentInfoEx& tournament = field::record<CTournamentInfoEx>(*message, "tournament");
    const CPlayerInTournamentInfo& player = field::record<CPlayerInTournamentInfo>(*message, "playerInTournament");
    const std::uint64_t tournamentId = tournament.tournamentId;
    if (!tournament.isUnchanged()) {
        model.tournaments().setTournamentInfo(tournament);
        post(model, ntTournamentChanged, tournamentId);
    }
    const auto entryIdx = static_cast<unsigned>(player.playerEntryIdx);
    if (!player.isUnchanged()) {
        model.tournaments().updateTournamentPlayer(tournamentId, player);
        post(model, ntTournamentPlayersChanged, tournamentId);
        const bool inProgress = tournament.state == 'P' || tournament.state == 'S' || tournament.state == 'R';
        if (!(inProgress && tournament.playerReEntryPossible) &&
            model.tournaments().hasPlayerTournamentStatus(tournamentId, entryIdx)) {
            const CPlayerInTournamentState stored = model.tournaments().getPlayerTournamentStatus(tournamentId, entryIdx);
            CPlayerInTournamentState ended = endedStatus(stored, inProgress);
            if (!(ended == stored)) {
                ended.responseStamp = nowSeconds();
                model.tournaments().setPlayerTournamentStatus(tournamentId, entryIdx, ended);
                auto changed = std::make_unique<CNotification>(ntPlayerInTournamentStatus, tournamentId);
                changed->setUIntParam(entryIdx);
                model.pushNotification(std::move(changed));
            }
        }
    }
    auto ended = std::make_unique<CNotification>(ntPlayerEndTournament, tournamentId);
    ended->setParamUInt("tableId", field::id(*message, "tableId"));
    ended->setParamUInt("playerEntryIdx", entryIdx);
    ended->setParamInt("withPrize", field::flag(*message, "withPrize") ? 1 : 0);
    ended->setParamInt("proposeRematch", field::flag(*message, "proposeRematch") ? 1 : 0);
    ended->setParamInt("waitingLateRegistrationEnd", (tournament.flags & kFlagWaitingLateRegistrationEnd) ? 1 : 0);
    ended->setParam("text", field::text(*message, "text"));
    model.pushNotification(std::move(ended));
}

void onSngRematchInitial(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    CClientDataModel::RematchOffer offer;
    offer.tournamentId = field::id(*message, "tournamentId");
    offer.started = field::flag(*message, "isRematchStarted");
    offer.timeoutSeconds = static_cast<int>(field::uint32(*message, "timeoutInSeconds"));
    offer.arrival = vex::base::CDateTime::addSeconds64(vex::base::utcNowAsString(), -2);
    model.storeRematchOffer(offer);
}

} // namespace Poker::cdm::handlers
