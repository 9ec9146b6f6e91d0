// Senders that open and close the session: login, logout, the client's version, the
// keep-alive ping, the location and the display money type.

#include "cdm/connection/CConnectionBase.h"
#include "cdm/connection/CDispatcher.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/StaticRegistrations.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/RequestTypes.h"
#include "protocol/messages/CMessage.h"

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;
using namespace request;

void CClientDataModel::login(const CStringUtf8& login, const CStringUtf8& password, const CStringUtf8& tfaAuth,
                             int tfaType, bool remember, const void* requester)
{
    // A Login already on its way, or already registered and held until the connection is
    // back, makes this one a double login: the first one's answer stands.
    if (m_lobby.isLoginInProgress() || isRequestPending(kLogin))
        return;
    m_session.setLogin(login);
    m_session.setPassword(password);
    m_session.setAuthorizationRequiredShown(false);
    m_session.setKeepLoggedIn(remember);
    m_session.setLoginFailed(false);
    CStringUtf8 oldAuth;
    {
        CCriticalSectionLocker lock(m_lock);
        oldAuth = m_oldAuth;
    }
    m_lobby.sendLogin(*m_dispatcher, login, password, tfaAuth, tfaType, oldAuth, requester, false, remember);
    m_lobby.setLoginInProgress(true);
    // A known location follows the Login.
    sendDeviceGpsCoordinates(&m_lobby);
}

void CClientDataModel::logout(const void* requester)
{
    m_userDetailsReceived = false;
    m_session.clearCredentials();
    m_session.forgetSessionStart();
    if (m_lobby.isLoggedIn())
        m_lobby.sendLogout(*m_dispatcher, requester);
}

void CClientDataModel::sendClientVersion(CServerCB* server)
{
    if (!server)
        return;
    CStringUtf8 version, locale, skinKey;
    {
        CCriticalSectionLocker lock(m_lock);
        version = m_clientVersionText;
        locale = m_locale;
        skinKey = m_skinKey;
    }
    std::shared_ptr<CMessage> message = newRequest(kClientVersion);
    setText(*message, "clientVersion", clientVersionText(version));
    setUInt(*message, "protocolVersion", CConnectionBase::kInitialProtocolVersion);
    setText(*message, "locale", locale);
    setText(*message, "skinName", skinKey);
    server->send(std::move(message));
}

void CClientDataModel::reloadLocalizedData()
{
    if (!m_lobby.isConnected())
        return;
    // The server learns the new language; the lists in the old one are asked for again by
    // their own senders once the configuration, currency and country stores are wired in.
    sendClientVersion(&m_lobby);
    if (m_lobby.isConnected())
        sendDisplayMoneyType(&m_lobby);
}

void CClientDataModel::requestClientPing(CServerCB* server, CDispatcher& dispatcher, bool withRequester)
{
    std::shared_ptr<CMessage> ping = newRequest(kClientPing);
    dispatcher.registerRequest(server, ping, withRequester ? this : nullptr);
    m_lobby.sendOrHold(std::move(ping));
}

void CClientDataModel::requestAppWillBeClosed(const void* requester)
{
    registerAndSend(newRequest(rtAppWillBeClosed), requester);
}

void CClientDataModel::sendDeviceGpsCoordinates(CServerCB* server)
{
    double latitude = 0, longitude = 0;
    {
        CCriticalSectionLocker lock(m_lock);
        if (!m_gpsKnown)
            return;
        latitude = m_latitude;
        longitude = m_longitude;
    }
    // The location is copied under the lock and sent after it is released.
    if (!server || !server->isConnected())
        return;
    std::shared_ptr<CMessage> message = newRequest(rtSetDeviceGpsCoordinates);
    setDouble(*message, "latitude", latitude);
    setDouble(*message, "longitude", longitude);
    server->send(std::move(message));
}

void CClientDataModel::sendGpsCoordinates()
{
    sendDeviceGpsCoordinates(&m_lobby);
}

void CClientDataModel::sendGpsCoordinatesForTournament(std::uint64_t tournamentId)
{
    // The store's record is copied under its lock; the location is read and sent after.
    const CTournamentInfoEx tournament = m_tournaments.getTournamentInfo(tournamentId);
    const IStoreLinks::GpsRule rule = tournament.tournamentId == tournamentId && tournamentId != 0
                                          ? IStoreLinks::GpsRule{true, tournamentId, static_cast<char>(tournament.gpsRestrictionMode)}
                                          : m_stores.load()->tournamentGpsRule(tournamentId);
    if (rule.known && rule.mode == 'E')
        sendDeviceGpsCoordinates(&m_lobby);
}

void CClientDataModel::sendGpsCoordinatesForTable(std::uint64_t tableId)
{
    const CTableInfoPermanent table = m_tables.getTableDescription(tableId);
    if (table.tableId != tableId)
        return;
    // A tournament's table follows its tournament's rule, not its own.
    if (table.tournamentId != 0)
        sendGpsCoordinatesForTournament(table.tournamentId);
    else if (table.gpsRestrictionMode == 'E')
        sendDeviceGpsCoordinates(&m_lobby);
}

void CClientDataModel::sendDisplayMoneyType(CServerCB* server)
{
    if (!server || !server->isConnected())
        return;
    std::shared_ptr<CMessage> message = newRequest(rtSetSessionDisplayMoneyType);
    setInt(*message, "displayMoneyType", m_displayMoneyType);
    server->send(std::move(message));
}

void CClientDataModel::sendDisplayMoneyTypeToLobby()
{
    sendDisplayMoneyType(&m_lobby);
}

} // namespace Poker::cdm
