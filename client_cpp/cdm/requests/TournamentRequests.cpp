// Senders of the tournament lobby and of the player's tournament life: lists and lobby
// information, subscriptions, players, tables, prizes, registration, confirmation, status,
// commands, rebuys, rematches and grant tickets. A failure on the request path reaches the
// caller: a tournament action that did not go out must not look as if it had.

#include "cdm/connection/CDispatcher.h"
#include "cdm/connection/CServerCB.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/requests/RequestFields.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/messages/CMessage.h"
#include "protocol/records/CCurrencyAcceptedExchangeRateInfo.h"
#include "protocol/serialization/CVecHolder.h"

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;
using namespace request;

namespace {

enum TournamentRequestType : int {
    rtGetTournamentTables = 19,
    rtGetTournamentPlayers = 20,
    rtTournamentConfirm = 21,
    rtGetTournamentsList = 44,
    rtRegisterInTournament = 45,
    rtUnregisterInTournament = 46,
    rtGetLobbyTournamentInfo = 48,
    rtRebuy = 176,                         // RebuyRequest
    rtPlayerInTournamentStatus = 181,      // PlayerInTournamentStatusRequest
    rtTournamentPlayerCommand = 183,
    rtSubscribeTournament = 184,
    rtUnsubscribeTournament = 185,
    rtPrizeDistribution = 195,             // TournamentPrizeDistributionRequest
    rtGetPlayerTournaments = 246,
    rtGrantTicketList = 335,               // GrantTicketListRequest
    rtConvertGrantTicketToMoney = 337,
    rtTournamentsListForGrantTicket = 338, // GetTournamentsListForGrantTicket
    rtGrantTicketListForTournament = 341,  // GrantTicketListForTournamentRequest
    rtGrantTicketSatellites = 361,         // GrantTicketTournamentSatteliteRequest
    rtSngRematch = 706,                    // SngRematchRequest
    rtMysteryBountyStat = 921,             // GetMisteryBountyStat
};

constexpr std::int32_t kDefaultListInterval = 30; // seconds

// A request whose one field is an id.
void sendWithId(CClientDataModel& model, int type, const char* field, std::uint64_t id, const void* requester)
{
    std::shared_ptr<CMessage> message = model.newRequest(type);
    setId(*message, field, id);
    model.registerAndSend(message, requester);
}

// The tournament and entry pair most player requests carry.
void fillEntry(CMessage& message, std::uint64_t tournamentId, unsigned entryIdx)
{
    setId(message, "tournamentId", tournamentId);
    setUInt(message, "playerEntryIdx", entryIdx);
}

void sendForEntry(CClientDataModel& model, int type, std::uint64_t tournamentId, unsigned entryIdx,
                  const void* requester)
{
    std::shared_ptr<CMessage> message = model.newRequest(type);
    fillEntry(*message, tournamentId, entryIdx);
    model.registerAndSend(message, requester);
}

// Appends every element; the holder refuses a list longer than a message may carry, before
// anything is sent.
template <class T>
void appendAll(CMessage& message, const char* field, const std::vector<T>& values)
{
    auto* holder = message.fieldHolder<CVecHolder<T>>(field);
    for (const T& value : values)
        holder->add(value);
}

} // namespace

// ---- lists, information, subscriptions -------------------------------------------------------

void CClientDataModel::requestTournamentsList(int tournamentType, const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtGetTournamentsList);
    setInt(*message, "tournamentType", tournamentType);
    double age = 0;
    if (m_dispatcher->getPendingRequestAge(rtGetTournamentsList, "tournamentType", tournamentType, age) &&
        age < m_miniConfig->getCustomOptionInt("TournamentsListUpdateInterval", kDefaultListInterval))
        return;
    if (!m_lobby.isConnected())
        return;
    registerAndSend(message, requester);
}

void CClientDataModel::requestLobbyTournamentInfo(std::uint64_t tournamentId, const void* requester)
{
    sendWithId(*this, rtGetLobbyTournamentInfo, "tournamentId", tournamentId, requester);
}

void CClientDataModel::requestSubscribeTournament(std::uint64_t tournamentId, const void* requester)
{
    if (!m_tournamentSubscriptions.contains(tournamentId, 0))
        sendWithId(*this, rtSubscribeTournament, "tournamentId", tournamentId, requester);
    m_tournamentSubscriptions.add(tournamentId, 0, requester);
}

void CClientDataModel::requestUnsubscribeTournament(std::uint64_t tournamentId, const void* requester)
{
    if (!m_tournamentSubscriptions.contains(tournamentId, 0))
        return;
    m_tournamentSubscriptions.remove(tournamentId, 0, requester);
    if (m_tournamentSubscriptions.contains(tournamentId, 0) || !m_lobby.isConnected())
        return;
    sendWithId(*this, rtUnsubscribeTournament, "tournamentId", tournamentId, requester);
}

void CClientDataModel::requestTournamentTables(std::uint64_t tournamentId, const void* requester)
{
    sendWithId(*this, rtGetTournamentTables, "tournamentId", tournamentId, requester);
}

void CClientDataModel::requestTournamentPlayers(std::uint64_t tournamentId, int offset, int amount,
                                                const CStringUtf8& sortBy, const void* requester, bool collect,
                                                bool isAscSort)
{
    std::shared_ptr<CMessage> message = newRequest(rtGetTournamentPlayers);
    setId(*message, "tournamentId", tournamentId);
    setInt(*message, "offset", offset);
    setInt(*message, "amount", amount);
    setText(*message, "sortBy", sortBy);
    setBool(*message, "isAscSort", isAscSort);
    if (collect) {
        CCriticalSectionLocker lock(m_lock);
        m_tournamentPlayerRequests.try_emplace(tournamentId, TournamentPlayersCollection{requester, sortBy, amount, {}});
    }
    registerAndSend(message, requester);
}

void CClientDataModel::requestTournamentPrizeDistribution(std::uint64_t tournamentId, const void* requester)
{
    if (isTournamentRequestPending(rtPrizeDistribution, tournamentId))
        return;
    std::shared_ptr<CMessage> message = newRequest(rtPrizeDistribution);
    setId(*message, "tournamentId", tournamentId);
    setInt(*message, "numPlayers", -1);
    registerAndSend(message, requester);
}

void CClientDataModel::requestMysteryBountyStat(std::uint64_t tournamentId, const void* requester)
{
    if (isTournamentRequestPending(rtMysteryBountyStat, tournamentId))
        return;
    sendWithId(*this, rtMysteryBountyStat, "tournamentId", tournamentId, requester);
}

void CClientDataModel::requestPlayerTournaments(const void* requester)
{
    sendWithId(*this, rtGetPlayerTournaments, "playerId", m_account.playerId(), requester);
}

// ---- registration and play -------------------------------------------------------------------

void CClientDataModel::requestRegisterInTournament(std::uint64_t tournamentId, const CStringUtf8& password,
                                                   unsigned numEntries, const std::vector<std::uint64_t>& grantTicketIds,
                                                   const void* requester, const ExchangeRates& rates,
                                                   std::uint64_t paymentClubId)
{
    std::shared_ptr<CMessage> message = newRequest(rtRegisterInTournament);
    setId(*message, "tournamentId", tournamentId);
    setText(*message, "password", password);
    appendAll(*message, "grantTicketIds", grantTicketIds);
    setUInt(*message, "numEntries", numEntries);
    setId(*message, "paymentClubId", paymentClubId);
    setText(*message, "externalParams", CStringUtf8());
    appendAll(*message, "acceptedExchangeRates", rates);
    registerAndSend(message, requester);
}

void CClientDataModel::requestUnregisterInTournament(std::uint64_t tournamentId, unsigned entryIdx,
                                                     const void* requester)
{
    sendForEntry(*this, rtUnregisterInTournament, tournamentId, entryIdx, requester);
}

void CClientDataModel::requestTournamentConfirm(std::uint64_t tournamentId, unsigned entryIdx, const void* requester)
{
    // A tournament restricted by location needs the location before the confirmation.
    sendGpsCoordinatesForTournament(tournamentId);
    sendForEntry(*this, rtTournamentConfirm, tournamentId, entryIdx, requester);
}

void CClientDataModel::requestPlayerInTournamentStatus(std::uint64_t tournamentId, unsigned entryIdx,
                                                       const void* requester)
{
    sendForEntry(*this, rtPlayerInTournamentStatus, tournamentId, entryIdx, requester);
}

void CClientDataModel::requestTournamentPlayerCommand(std::uint64_t tournamentId, unsigned entryIdx, unsigned command,
                                                      const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtTournamentPlayerCommand);
    fillEntry(*message, tournamentId, entryIdx);
    setUInt(*message, "command", command);
    registerAndSend(message, requester);
}

void CClientDataModel::requestRebuy(std::uint64_t tournamentId, unsigned entryIdx, int type, const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtRebuy);
    fillEntry(*message, tournamentId, entryIdx);
    setInt(*message, "type", type);
    setInt64(*message, "chipsAmount", 0);
    setText(*message, "externalParams", CStringUtf8());
    registerAndSend(message, requester);
}

void CClientDataModel::requestSngRematch(std::uint64_t tournamentId, bool isAgreed, const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtSngRematch);
    setId(*message, "tournamentId", tournamentId);
    setBool(*message, "isAgreed", isAgreed);
    registerAndSend(message, requester);
}

// ---- grant tickets ---------------------------------------------------------------------------

void CClientDataModel::requestGrantTicketList(const void* requester)
{
    registerAndSend(newRequest(rtGrantTicketList), requester);
}

void CClientDataModel::requestGrantTicketListForTournament(std::uint64_t tournamentId, const void* requester)
{
    sendWithId(*this, rtGrantTicketListForTournament, "tournamentId", tournamentId, requester);
}

void CClientDataModel::requestGrantTicketTournamentSatellite(std::uint64_t tournamentId, const void* requester)
{
    sendWithId(*this, rtGrantTicketSatellites, "tournamentId", tournamentId, requester);
}

void CClientDataModel::requestTournamentsListForGrantTicket(std::uint64_t grantTicketId, const void* requester)
{
    double age = 0;
    if (m_dispatcher->getPendingRequestAge(rtTournamentsListForGrantTicket, "grantTicketId", grantTicketId, age))
        return;
    sendWithId(*this, rtTournamentsListForGrantTicket, "grantTicketId", grantTicketId, requester);
}

void CClientDataModel::requestConvertGrantTicketToMoney(std::uint64_t grantTicketId, const void* requester)
{
    sendWithId(*this, rtConvertGrantTicketToMoney, "grantTicketId", grantTicketId, requester);
}

} // namespace Poker::cdm
