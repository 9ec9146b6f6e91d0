#include "clientcore/webapi/CWebEngage.h"

#include "clientcore/network/CNetworkClient.h"
#include "clientcore/network/CNetworkRequest.h"
#include "clientcore/services/timers/CTimerRecord.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Poker::cc {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
std::string dec(std::uint64_t value) { return std::to_string(value); }

// Table actions that are tracked; "Drop" turns into "Mid Drop" from the second round on.
struct ActionRow {
    int code;
    const char* name;
};
constexpr ActionRow kActions[] = {{1, "Fold"}, {2, "Check"}, {3, "Call"}, {28, "All-in"}, {30, "Declare"}, {32, "Drop"}};

// Profile edits: the answered request type, its "User edits" text and whether a user update
// goes first.
constexpr int kChangePassword = 39, kChangeMailingAddress = 40, kChangeEMail = 41;

} // namespace

CWebEngage::CWebEngage(CNetworkClient& client, Context context)
    : m_client(client), m_context(std::move(context)), m_timer(std::make_unique<scl::CTimerRecord>(this, -1))
{
    m_timer->start(kFlushMs, true);
}

CWebEngage::~CWebEngage()
{
    m_timer.reset();
    m_client.cancelAllOf(this);
}

void CWebEngage::configure(const QUrl& eventsUrl, const QUrl& usersUrl, const QString& authKey)
{
    m_eventsUrl = eventsUrl;
    m_usersUrl = usersUrl;
    m_authKey = authKey;
}

bool CWebEngage::configured(const QUrl& url) const
{
    // The user updates carry the player's name, e-mail and phone with the service's key.
    return CJsonEventQueue::isSecureTarget(url) && !m_authKey.isEmpty();
}

void CWebEngage::pushEvent(const std::string& name, std::optional<std::uint64_t> playerId, const Data& data)
{
    if (m_eventsUrl.isEmpty() || !m_eventsUrl.isValid())
        return;
    QJsonObject document{{"eventName", q(name)}};
    if (playerId)
        document.insert("userId", q(dec(*playerId)));
    else
        document.insert("anonymousId", "anonimousIdForEvents");
    if (!data.empty()) {
        QJsonObject members;
        for (const auto& [key, value] : data)
            members.insert(q(key), q(value));
        document.insert("eventData", members);
    }
    const QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Compact);
    m_queue.push(vex::base::CStringUtf8(text.constData(), std::size_t(text.size())));
}

void CWebEngage::flush()
{
    if (m_queue.size() == 0)
        return;
    if (!configured(m_eventsUrl)) {
        m_queue.flush(m_client, this, QUrl(), {}); // drops them
        return;
    }
    m_queue.flush(m_client, this, m_eventsUrl, {{"Authorization", m_authKey.toUtf8()}});
}

void CWebEngage::post(const QUrl& url, const QByteArray& document)
{
    auto request = std::make_unique<CNetworkRequest>(CNetworkRequest::Post, vex::base::CStringUtf8(url.toString(QUrl::FullyEncoded).toUtf8().constData()));
    request->addRawHeader("Authorization", m_authKey.toUtf8());
    request->addRawHeader("Content-Type", "application/json");
    request->setBody(document);
    m_client.executeRequest(std::move(request), this, false, false, false, false);
}

void CWebEngage::sendUserUpdate(std::uint64_t playerId)
{
    if (!configured(m_usersUrl) || !m_context.registration)
        return;
    const Registration r = m_context.registration();
    const char* gender = r.gender == 'F' ? "Female" : r.gender == 'M' ? "Male" : "Unknown";
    const QJsonObject document{{"userId", q(dec(playerId))}, {"firstName", q(r.firstName)}, {"lastName", q(r.lastName)},
                               {"gender", gender},           {"email", q(r.email)},         {"phone", q(r.phone)}};
    post(m_usersUrl, QJsonDocument(document).toJson(QJsonDocument::Compact));
}

std::optional<std::string> CWebEngage::tableActionName(int action, int round)
{
    for (const ActionRow& row : kActions)
        if (row.code == action)
            return action == 32 && round >= 2 ? std::string("Mid Drop") : std::string(row.name);
    return std::nullopt;
}

void CWebEngage::trackInstallUpdate(int state)
{
    if (state == 1 || state == 2)
        pushEvent("App_Install_Update", std::nullopt, {{"description", state == 1 ? "has been updated" : "first installation"}});
}

void CWebEngage::trackAppStart()
{
    pushEvent("App Start", std::nullopt, {{"Device ID", m_context.clientInfo ? m_context.clientInfo() : std::string()}});
}

void CWebEngage::trackFailure(std::uint64_t playerId, const std::string& text)
{
    pushEvent("Application_Failure", playerId, {{"Player ID", dec(playerId)}, {"Error description", text}});
}

void CWebEngage::trackCashGameRegister(std::uint64_t playerId, char gameType, const std::string& tableName,
                                       std::int64_t entryFee, int playerCount)
{
    pushEvent("CashGame_Register", playerId,
              {{"CashGame_Type", std::string(1, gameType)},
               {"Table name", tableName},
               {"Start_Time", m_context.nowText ? m_context.nowText() : std::string()},
               {"Entry fee", std::to_string(entryFee)},
               {"number of players on the table", std::to_string(playerCount)}});
}

void CWebEngage::trackExit(std::uint64_t playerId)
{
    pushEvent("Exit Application", playerId, {{"Player ID", dec(playerId)}, {"Screen", "..."}});
}

void CWebEngage::trackTableAction(std::uint64_t playerId, std::uint64_t tableId, std::uint64_t gameId, int action, int round)
{
    if (const auto name = tableActionName(action, round))
        pushEvent(*name, playerId, {{"Table ID", dec(tableId)}, {"Game ID", dec(gameId)}, {"User ID", dec(playerId)}});
}

void CWebEngage::trackLoginFailure(const std::string& login)
{
    pushEvent("Application_Login_Failure", std::nullopt, {{"Mobile Number or login or email", login}});
}

void CWebEngage::trackLoginSuccess(std::uint64_t playerId)
{
    const std::string phone = m_context.registration ? m_context.registration().phone : std::string();
    pushEvent("Application_Login_Success", playerId, {{"Mobile Number", phone}});
    sendUserUpdate(playerId);
}

void CWebEngage::trackProfileEdit(std::uint64_t playerId, bool success, const std::map<std::string, std::string>& request,
                                  int requestType)
{
    auto field = [&](const char* name) {
        const auto it = request.find(name);
        return it == request.end() ? std::string() : it->second;
    };
    const Registration r = m_context.registration ? m_context.registration() : Registration();
    const std::string suffix = success ? " (success)" : " (failure)";
    Data data;
    if (requestType == kChangePassword) {
        data = {{"Email Address", r.email}, {"User edits", "Password" + suffix}};
    } else if (requestType == kChangeMailingAddress) {
        sendUserUpdate(playerId);
        data = {{"Phone Number", field("phoneNumber")},  {"Email Address", r.email},
                {"First name", field("firstName")},      {"Last name", field("lastName")},
                {"Address", field("city") + ", " + field("address")}, {"Postal code", field("zipCode")},
                {"User edits", "Personal Information" + suffix}};
    } else if (requestType == kChangeEMail) {
        sendUserUpdate(playerId);
        data = {{"Email Address", field("eMail")}, {"User edits", "EMail" + suffix}};
    } else {
        return;
    }
    pushEvent("Profile_editEvent", playerId, data);
    pushEvent(success ? "Profile_edit_Success" : "Profile_edit_Failure", playerId, {});
}

void CWebEngage::trackRegistered(std::uint64_t playerId)
{
    const Registration r = m_context.registration ? m_context.registration() : Registration();
    pushEvent("Registered", playerId, {{"EMail", r.email}, {"Phone number", r.phone}});
}

void CWebEngage::trackNetworkHandling(std::uint64_t playerId, std::uint64_t tableId, bool tournament)
{
    pushEvent(tournament ? "Tournament_NetworkHandling" : "CashGame_NetworkHandling", playerId,
              {{"Player ID", dec(playerId)}, {"Table ID", dec(tableId)}});
}

void CWebEngage::tournamentEvent(const char* name, const char* timeKey, std::uint64_t playerId, const Tournament& t)
{
    pushEvent(name, playerId,
              {{"Tournament_Name", t.name},
               {"Tournamnt ID", dec(t.id)},
               {"Transaction_id", ""},
               {"Start_Time", t.startTime},
               {"Buy-in", std::to_string(t.buyIn)},
               {timeKey, m_context.nowText ? m_context.nowText() : std::string()}});
}

void CWebEngage::trackTournamentRegister(std::uint64_t playerId, const Tournament& tournament)
{
    tournamentEvent("Tournament_Register", "Time of registration", playerId, tournament);
}

void CWebEngage::trackTournamentUnregister(std::uint64_t playerId, const Tournament& tournament)
{
    tournamentEvent("Tournament_Register_Cancel", "Time of cancel registration", playerId, tournament);
}

} // namespace Poker::cc
