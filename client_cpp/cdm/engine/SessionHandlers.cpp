#include "cdm/engine/Handlers.h"

#include "base/logging/CLogger.h"
#include "cdm/connection/CConnectionBase.h"
#include "cdm/connection/CDispatcher.h"
#include "cdm/connection/CServerCB.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/engine/HandlerFields.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/records/CLevelsConfig.h"
#include "protocol/records/CLobbyStateInfo.h"
#include "protocol/records/CPrizeConfig.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <typeinfo>

namespace Poker::cdm::handlers {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;

namespace {

VEX_LOG_CATEGORY(s_logger, "CDM.Handlers")

constexpr unsigned kLowestServerProtocol = 185;
constexpr unsigned kOwnProtocol = CConnectionBase::kInitialProtocolVersion;
constexpr int kSessionExtrasVersion = 370;
constexpr int kLoginDataVersion = 407;
constexpr int kGetCurrencyExchangeRateList = 446;

// Login answers by result code (a LoginResult's 1 arrives here as 3).
constexpr int kMoreToCome = 1;
constexpr int kTokenRefused = 26;
constexpr int kProtocolInconsistent = 9;
constexpr int kRefusedCodes[] = {3, 7, 10, 11, 14, 15, 16, 24};
constexpr int kForgetCredentialsCodes[] = {4, 5};
// NotifyFromServer codes that end the session and forget the credentials.
constexpr int kSessionEndingNotices[] = {4, 19, 20, 21, 22, 23, 27, 28, 36};

template <std::size_t N>
bool isOneOf(int code, const int (&codes)[N])
{
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

// Jackpot fields of the lobby statistics below protocol 370, in the order they are listed.
struct JackpotField {
    const char* name;
    char type;
};
constexpr JackpotField kJackpotFields[] = {
    {"badBeatJackpot", 'B'},        {"monteCarloBoardJackpot", 'M'}, {"monteCarloBoardJackpotAllInOrFold", 'Q'},
    {"smartJackpot", 'S'},          {"betdealJackpot_micro", 'F'},   {"betdealJackpot_low", 'E'},
    {"betdealJackpot_middle", 'D'}, {"betdealJackpot_high", 'C'},    {"betdealJackpot_vip", 'A'},
};
// Counters of the lobby statistics below protocol 370.
struct CounterField {
    const char* name;
    std::int32_t CLobbyStateInfo::*member;
};
constexpr CounterField kCounterFields[] = {
    {"upTime", &CLobbyStateInfo::upTime},
    {"sessions", &CLobbyStateInfo::numSessions},
    {"activePlayers", &CLobbyStateInfo::activePlayers},
    {"activeTables", &CLobbyStateInfo::activeTables},
    {"activeTournaments", &CLobbyStateInfo::activeTournaments},
    {"tablesEffective", &CLobbyStateInfo::tablesEffective},
    {"sessionsEffective", &CLobbyStateInfo::sessionsEffective},
    {"playingPlayersEffective", &CLobbyStateInfo::playingPlayersEffective},
    {"tablesNonEmpty", &CLobbyStateInfo::tablesNonEmpty},
};

void clearUserDetailsFlags(CClientDataModel& model)
{
    model.m_userDetailsReceived = false;
    model.m_prevUserDetailsReceived = false;
}

void loginRefused(CClientDataModel& model)
{
    clearUserDetailsFlags(model);
    model.session().setLoginFailed(true);
    model.resetSession(false);
}

// The login data: each member of a JSON object as text (a value that is not a string gives the
// empty text); an array gives the empty map; anything else, or nothing, leaves it as it was.
void applyLoginData(CClientDataModel& model, const CStringUtf8& data)
{
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(data.data(), static_cast<qsizetype>(data.size())));
    if (document.isNull() || document.isEmpty())
        return;
    CAccountStore::LoginData map;
    const QJsonObject object = document.object();
    for (auto member = object.begin(); member != object.end(); ++member) {
        const QByteArray name = member.key().toUtf8();
        const QByteArray value = member.value().isString() ? member.value().toString().toUtf8() : QByteArray();
        map.emplace(CStringUtf8(name.constData(), static_cast<std::size_t>(name.size())),
                    CStringUtf8(value.constData(), static_cast<std::size_t>(value.size())));
    }
    model.account().setLoginData(std::move(map));
}

// Accepted: only an answer whose text is the player's id marks anything logged in. An answer
// that says "accepted" without one is a failed login, not a session without a player.
void loginAccepted(CClientDataModel& model, CServerCB& server, const CMessage& message)
{
    const bool hasText = message.type().hasField("text");
    const std::optional<CLoginAcceptance> acceptance =
        CLoginAcceptance::fromResult(CLoginAcceptance::kLoginAccepted, hasText ? field::text(message, "text") : CStringUtf8());
    if (!acceptance) {
        VEX_LOG_WARN(s_logger(), "Login answer without a valid player id ignored: " << message.toShortString(kOwnProtocol));
        loginRefused(model);
        return;
    }
    server.setLoginInProgress(false);
    server.setLoggedIn(true);
    model.session().markLoggedIn(*acceptance);
    model.account().setPlayerId(acceptance->playerId());
    // After the session is marked: the hold rule keeps seat actions back while a login is
    // still to come, which is no longer so.
    server.flushPending();
    if (model.serverProtocolVersion() > kLoginDataVersion && message.type().hasField("data"))
        applyLoginData(model, field::text(message, "data"));
    model.pushNotification(std::make_unique<CNotification>(ntLoginStateChanged));
    if (model.postIpResolverRequest())
        model.notifyAddressResolver(true, model.sessionAuth());
}

// The saved token was refused: log in again at once with the password when one is known,
// else forget the credentials.
void tokenRefused(CClientDataModel& model, CServerCB& server)
{
    model.session().setSavedToken(CStringUtf8());
    const CSessionCredentials credentials = model.session().credentials();
    if (model.session().hasCredentials() && !credentials.login.empty()) {
        server.sendLogin(model.dispatcher(), credentials.login, credentials.password, CStringUtf8(), '_',
                         model.oldAuth(), nullptr, true, credentials.keepLoggedIn);
        return;
    }
    clearUserDetailsFlags(model);
    model.session().clearCredentials();
    server.setLoginInProgress(false);
}

void protocolInconsistent(CClientDataModel& model, CServerCB& server, const CMessage& message)
{
    try {
        server.disconnect();
    } catch (const std::exception& e) {
        VEX_LOG_WARN(s_logger(), "Protocol inconsistence:" << " Exception " << typeid(e).name()
                                                            << " caught. Message: " << e.what());
    } catch (...) {
        VEX_LOG_WARN(s_logger(), "Protocol inconsistence:" << " Unknown exception caught.");
    }
    auto update = std::make_unique<CNotification>(ntUpdateRequired, field::text(message, "text"));
    update->setParamInt("isCritical", 1);
    model.pushNotification(std::move(update));
}

void reportOldServerProtocol(CClientDataModel& model, const CServerCB& server, unsigned version)
{
    VEX_LOG_WARN(s_logger(), "Server protocol inconsistence: protocol=" << version << ", min=" << kLowestServerProtocol
                                                                         << ", max=" << kOwnProtocol);
    const std::array<CStringUtf8, 4> arguments{CStringUtf8().append(version), server.tag(),
                                               CStringUtf8().append(kLowestServerProtocol),
                                               CStringUtf8().append(kOwnProtocol)};
    const CStringUtf8 text = fillPlaceholders(model.localizedText("error.server-protocol-inconsistence"), arguments);
    model.pushNotification(std::make_unique<CNotification>(ntUpdateRequired, text));
}

void requestSessionData(CClientDataModel& model, CServerCB& server, const CMessage& version)
{
    model.requestCurrencyList(nullptr);
    // Sent directly: the rates are not waited for, the answer is applied whenever it comes.
    server.send(model.newRequest(kGetCurrencyExchangeRateList));
    model.requestLobbyState(nullptr);
    model.requestClientConfig(&server);
    model.sendDeviceLabel(server, version);
    model.sendDisplayMoneyType(&server);
    model.requestCountries(nullptr);
    if (model.serverProtocolVersion() >= kSessionExtrasVersion) {
        model.requestPlayerLevels(nullptr);
        model.requestFastMessages(nullptr);
        model.requestPlayerPermissions(0, 0, nullptr);
        model.requestLobbyChatHistory(nullptr);
    }
    model.requestSubscribeToGameTypesList(nullptr);
}

CLobbyStateInfo lobbyStateBefore370(const CClientDataModel& model, const CMessage& message)
{
    CLobbyStateInfo state;
    state.softPaused = field::flag(message, "softPaused");
    state.chatDisabled = field::flag(message, "chatDisabled");
    for (const CounterField& counter : kCounterFields)
        state.*counter.member = field::int32(message, counter.name);
    std::int32_t moneyType = '_';
    {
        CCriticalSectionLocker lock(model.miniConfig().m_lock);
        moneyType = model.miniConfig().m_jackpotMoneyType;
    }
    for (const JackpotField& jackpot : kJackpotFields)
        state.jackpots.emplace_back(jackpot.type, moneyType, field::int64(message, jackpot.name));
    return state;
}

} // namespace

CStringUtf8 fillPlaceholders(const CStringUtf8& text, std::span<const CStringUtf8> arguments)
{
    std::string out;
    const std::string_view in = text.view();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%' || i + 1 == in.size()) {
            out += in[i];
            continue;
        }
        const char next = in[++i];
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (next >= '1' && next <= '9' && index < arguments.size())
            out += arguments[index].view();
        else
            out += next;
    }
    return CStringUtf8(out.data(), out.size());
}

// A plain Result answers every kind of request; it says something about the login only when it
// answers the pending Login. Taken as a login outcome whatever it answered, a refused lobby
// request would end a working session.
bool answersPendingLogin(CClientDataModel& model, const CMessage& message)
{
    const std::shared_ptr<CMessage> request = model.dispatcher().findPendingRequest(field::id(message, "srcMsgId"));
    return request && request->typeId() == kLogin;
}

void onLoginResult(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message)
{
    if (message->typeId() == kResult && !answersPendingLogin(model, *message))
        return;
    const int code = field::int32(*message, "resultCode");
    if (code == CLoginAcceptance::kLoginAccepted)
        loginAccepted(model, *server, *message);
    else if (isOneOf(code, kRefusedCodes))
        loginRefused(model);
    else if (isOneOf(code, kForgetCredentialsCodes))
        model.resetSession(true);
    else if (code == kProtocolInconsistent)
        protocolInconsistent(model, *server, *message);
    else if (code == kTokenRefused)
        tokenRefused(model, *server);
    else if (code == kMoreToCome && message->type().hasField("srcMsgId") && answersPendingLogin(model, *message))
        loginRefused(model);
}

void onServerVersion(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message)
{
    if (!server || server->tag() != "lobby")
        return;
    const unsigned version = field::uint32(*message, "protocolVersion");
    model.setServerProtocolVersion(static_cast<int>(version));
    if (version < kLowestServerProtocol)
        reportOldServerProtocol(model, *server, version);
    requestSessionData(model, *server, *message);
    model.sendDeviceGpsCoordinates(server);
    // A session that was logged in before the connection changed logs in again at once.
    if (model.session().isLoggedIn())
        model.sendAutomaticLogin(*server, model.sessionAuth(), true);
    server->setServerVersionReceived(true);
    // While a login is on its way the held requests wait for its answer.
    if (!server->isLoginInProgress())
        server->flushPending();
}

void onMaintenanceStop(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>&)
{
    model.sendClientVersion(server);
}

void onNotifyFromServer(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    if (isOneOf(field::int32(*message, "resultCode"), kSessionEndingNotices))
        model.resetSession(true);
}

void onLobbyState(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>& message)
{
    if (model.serverProtocolVersion() < kSessionExtrasVersion)
        model.session().applyLobbyState(lobbyStateBefore370(model, *message));
    else
        model.session().applyLobbyState(field::record<CLobbyStateInfo>(*message, "lobbyState"));
    model.pushNotification(std::make_unique<CNotification>(ntLobbyStateChanged));
}

void onRulesConfig(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message)
{
    if (server != &model.lobby()) {
        VEX_LOG_INFO(s_logger(), "RulesConfig is not from Lobby - skip");
        return;
    }
    model.miniConfig().setPrizeConfig(field::record<CPrizeConfig>(*message, "prizeConfig"),
                                      field::int64(*message, "prizeConfigVersion"));
    model.miniConfig().setLevelsConfig(field::record<CLevelsConfig>(*message, "levelsConfig"),
                                       field::int64(*message, "levelsConfigVersion"));
    model.pushNotification(std::make_unique<CNotification>(ntRulesConfigReceived));
}

} // namespace Poker::cdm::handlers
