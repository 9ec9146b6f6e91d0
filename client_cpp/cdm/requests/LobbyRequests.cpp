// Senders of the lobby-wide data every session starts with: statistics, the client and rules
// configuration, countries, player levels, fast messages, permissions, the lobby chat and the
// game-types list; and the device label that answers the server's version.

#include "cdm/connection/CServerCB.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/info/ClientInfo.h"
#include "cdm/requests/RequestFields.h"
#include "cdm/requests/RequestLog.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/messages/CMessage.h"
#include "protocol/serialization/CVecHolder.h"

#include "base/CDateTime.h"

namespace Poker::cdm {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;
using namespace request;

namespace {

enum LobbyRequestType : int {
    rtSubscribeToLobbyChat = 99,
    rtUnsubscribeFromLobbyChat = 100,
    rtLobbyState = 42,            // GetLobbyState
    rtLobbyChatHistory = 290,     // GetLobbyChatHistory
    rtRulesConfigRequest = 300,
    rtSetDeviceLabel = 358,
    rtCountries = 474,            // GetCountries
    rtClientConfig = 729,         // GetClientConfig
    rtPlayerPermissions = 742,    // GetAllowedPlayerPermissions
    rtPlayerLevels = 814,         // GetPlayerLevels
    rtFastMessages = 815,         // GetFastMessages
    rtSubscribeOnGameTypesList = 979,
    rtChat = 0,
    rtCurrencyList = 443,         // GetCurrencyList
    rtExchangeRateList = 446,     // GetCurrencyExchangeRateList
    rtClubMembersList = 503,      // getClubMembersList
    rtConfirmLobbyCustomText = 781,
};

// Currencies and exchange rates change rarely: at most one request a minute.
constexpr double kReferenceListRefreshSeconds = 60;

// The 60-second rule: sent only when the list is older than that and none is on its way.
bool mayRefresh(const CClientDataModel& model, double lastUpdate, int type)
{
    return vex::base::CDateTime::nowSeconds() - lastUpdate >= kReferenceListRefreshSeconds &&
           !model.isRequestPending(type);
}

// The server knows the client and rules configuration requests from this version on, the
// game-types list from the next.
constexpr int kClientConfigVersion = 256;
constexpr int kGameTypesListVersion = 621;

} // namespace

void CClientDataModel::requestLobbyState(const void* requester)
{
    registerAndSend(newRequest(rtLobbyState), requester);
}

void CClientDataModel::requestClientConfig(CServerCB* server)
{
    if (!server || m_serverProtocolVersion < kClientConfigVersion)
        return;
    std::int64_t convertersVersion = 0, miniConfigVersion = 0, prizeVersion = 0, levelsVersion = 0;
    {
        CCriticalSectionLocker lock(m_miniConfig->m_lock);
        convertersVersion = m_miniConfig->m_convertersVersion;
        miniConfigVersion = m_miniConfig->m_miniConfigVersion;
        prizeVersion = m_miniConfig->m_prizeConfigVersion;
        levelsVersion = m_miniConfig->m_levelsConfigVersion;
    }
    std::shared_ptr<CMessage> configuration = newRequest(rtClientConfig);
    setInt64(*configuration, "convertersVersion", convertersVersion);
    setInt64(*configuration, "miniConfigVersion", miniConfigVersion);
    setBool(*configuration, "useEnglishLocaleForGameActions", false);
    setBool(*configuration, "useEnglishLocaleForCardCombinations", false);
    server->send(std::move(configuration));
    std::shared_ptr<CMessage> rules = newRequest(rtRulesConfigRequest);
    setInt64(*rules, "prizeConfigVersion", prizeVersion);
    setInt64(*rules, "levelsConfigVersion", levelsVersion);
    server->send(std::move(rules));
}

void CClientDataModel::requestCountries(const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtCountries);
    setText(*message, "skin", CStringUtf8());
    setText(*message, "locale", CStringUtf8());
    setInt64(*message, "version", static_cast<std::int64_t>(m_countries.version()));
    registerAndSend(message, requester);
}

void CClientDataModel::requestPlayerLevels(const void* requester)
{
    runLogged("CClientDataModel::requestPlayerLevels: ", [&] { registerAndSend(newRequest(rtPlayerLevels), requester); });
}

void CClientDataModel::requestFastMessages(const void* requester)
{
    registerAndSend(newRequest(rtFastMessages), requester);
}

void CClientDataModel::requestPlayerPermissions(std::uint32_t itemType, std::uint64_t itemId, const void* requester)
{
    runLogged(senderPrefix("requestPlayerPermissions", {itemType, itemId}), [&] {
        std::shared_ptr<CMessage> message = newRequest(rtPlayerPermissions);
        setId(*message, "playerId", 0);
        setUInt(*message, "itemType", itemType);
        setId(*message, "itemId", itemId);
        registerAndSend(message, requester);
    });
}

void CClientDataModel::requestLobbyChatHistory(const void* requester)
{
    runLogged("CClientDataModel::requestLobbyChatHistory: ",
              [&] { registerAndSend(newRequest(rtLobbyChatHistory), requester); });
}

void CClientDataModel::requestSubscribeToLobbyChat(const void* requester)
{
    if (runLogged("CClientDataModel::requestSubscribeToLobbyChat: ",
                  [&] { registerAndSend(newRequest(rtSubscribeToLobbyChat), requester); }))
        m_lobbyChatSubscribed = true;
}

void CClientDataModel::requestUnsubscribeFromLobbyChat(const void* requester)
{
    if (runLogged("CClientDataModel::requestUnsubscribeFromLobbyChat: ",
                  [&] { registerAndSend(newRequest(rtUnsubscribeFromLobbyChat), requester); }))
        m_lobbyChatSubscribed = false;
}

void CClientDataModel::requestSubscribeToGameTypesList(const void* requester)
{
    if (m_serverProtocolVersion < kGameTypesListVersion)
        return;
    runLogged("CClientDataModel::requestSubscribeToGameTypesList: ",
              [&] { registerAndSend(newRequest(rtSubscribeOnGameTypesList), requester); });
}

bool CClientDataModel::requestCurrencyList(const void* requester)
{
    if (!mayRefresh(*this, m_currencies.lastUpdateTime(), rtCurrencyList))
        return false;
    std::shared_ptr<CMessage> message = newRequest(rtCurrencyList);
    setInt64(*message, "version", static_cast<std::int64_t>(m_currencies.getVersion()));
    registerAndSend(message, requester);
    return true;
}

bool CClientDataModel::requestCurrencyExchangeRateList(const void* requester, bool force)
{
    if (!force && !mayRefresh(*this, m_exchangeRates.lastUpdateTime(), rtExchangeRateList))
        return false;
    registerAndSend(newRequest(rtExchangeRateList), requester);
    return true;
}

void CClientDataModel::requestPostLobbyChat(const CStringUtf8& text, const CStringUtf8& color, const void* requester)
{
    if (!m_chat.canSend())
        return;
    CChatMessageInfo line;
    line.message = text;
    line.color = color;
    requestPostChatMessage(0, 0, line, requester);
    m_chat.registerSend();
}

void CClientDataModel::requestPostChatMessage(std::uint64_t tableId, unsigned playerEntryIdx,
                                              const CChatMessageInfo& line, const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtChat);
    setId(*message, "tableId", tableId);
    setBool(*message, "history", false);
    message->fieldHolder<CVecHolder<CChatMessageInfo>>("chatMessage")->add(line);
    setUInt(*message, "playerEntryIdx", playerEntryIdx);
    registerAndSend(message, requester);
}

void CClientDataModel::requestLobbyCustomTextConfirmation(std::uint64_t confirmationId, const void* requester)
{
    runLogged("CClientDataModel::requestLobbyCustomTextConfirmation: ", [&] {
        std::shared_ptr<CMessage> message = newRequest(rtConfirmLobbyCustomText);
        setId(*message, "confirmationId", confirmationId);
        registerAndSend(message, requester);
    });
}

void CClientDataModel::requestClubMembersList(std::uint64_t clubId, const void* requester)
{
    std::shared_ptr<CMessage> message = newRequest(rtClubMembersList);
    setId(*message, "clubId", clubId);
    registerAndSend(message, requester);
}

void CClientDataModel::sendDeviceLabel(CServerCB& server, const CMessage& serverVersion)
{
    std::shared_ptr<CMessage> label = newRequest(rtSetDeviceLabel);
    setText(*label, "deviceLabel", buildClientInfo(&serverVersion));
    server.send(std::move(label));
}

} // namespace Poker::cdm
