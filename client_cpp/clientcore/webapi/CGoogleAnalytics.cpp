#include "clientcore/webapi/CGoogleAnalytics.h"

#include "base/CDateTime.h"
#include "clientcore/network/CNetworkClient.h"
#include "clientcore/services/timers/CTimerRecord.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <random>

namespace Poker::cc {

namespace {

const char* yesNo(bool value) { return value ? "yes" : "no"; }

} // namespace

QString CGoogleAnalytics::makeClientId()
{
    std::random_device device;
    std::mt19937 generator(device());
    std::uniform_int_distribution<int> digit(0, 9);
    std::string id = vex::base::CStringUtf8::fromDouble(vex::base::CDateTime::nowSeconds()).toStdString();
    for (int i = 0; i < 15; ++i)
        id += char('0' + digit(generator));
    return QString::fromStdString(id);
}

CGoogleAnalytics::CGoogleAnalytics(CNetworkClient& client, Session session, const QUrl& containerUrl,
                                   const QString& debugHeaderKey)
    : m_client(client)
    , m_session(std::move(session))
    , m_clientId(makeClientId())
    , m_containerUrl(containerUrl)
    , m_debugHeaderKey(debugHeaderKey)
    , m_timer(std::make_unique<scl::CTimerRecord>(this, -1))
{
    m_timer->start(kFlushMs, true);
}

CGoogleAnalytics::~CGoogleAnalytics()
{
    m_timer.reset();
    m_client.cancelAllOf(this);
}

void CGoogleAnalytics::updateConfiguration(const QUrl& containerUrl, const QString& debugHeaderKey)
{
    m_containerUrl = containerUrl;
    m_debugHeaderKey = debugHeaderKey;
}

void CGoogleAnalytics::pushEvent(const std::string& name, const Params& params)
{
    QJsonObject values;
    for (const auto& [key, value] : params)
        if (!key.empty() && !value.empty())
            values.insert(QString::fromStdString(key), QString::fromStdString(value));
    QJsonObject document{{"client_id", m_clientId},
                         {"events", QJsonObject{{"name", QString::fromStdString(name)}, {"params", values}}}};
    const std::uint64_t playerId = m_session.playerId ? m_session.playerId() : 0;
    if (playerId != 0)
        document.insert("user_id", QString::number(playerId));
    if (m_containerUrl.isEmpty() || !m_containerUrl.isValid())
        return;
    const QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Compact);
    m_queue.push(vex::base::CStringUtf8(text.constData(), std::size_t(text.size())));
}

void CGoogleAnalytics::flush()
{
    if (m_queue.size() == 0)
        return;
    CJsonEventQueue::Headers headers;
    if (!m_debugHeaderKey.isEmpty())
        headers.append({"X-Gtm-Server-Preview", m_debugHeaderKey.toUtf8()});
    m_queue.flush(m_client, this, m_containerUrl, headers);
}

void CGoogleAnalytics::onTimer(scl::CTimerRecord* record)
{
    if (record == m_timer.get())
        flush();
}

void CGoogleAnalytics::trackChatMessage(bool atTable, bool emoticons)
{
    pushEvent("send_message_to_chat", {{"chat_type", atTable ? "table" : "lobby"}, {"smiles_used", yesNo(emoticons)}});
}

void CGoogleAnalytics::trackSimpleEvent(const std::string& name) { pushEvent(name, {}); }

void CGoogleAnalytics::trackExceptionText(const std::string& description, const std::string& fatal)
{
    pushEvent("exception", {{"ex_description", description}, {"ex_fatal", fatal}});
}

void CGoogleAnalytics::trackException(const std::string& description, bool fatal)
{
    trackExceptionText(description, yesNo(fatal));
}

void CGoogleAnalytics::trackLogin(bool success)
{
    static const char* const kMethods[] = {"", "nickname-password", "email-password", "phone-password"};
    const LoginKind kind = m_session.loginKind ? m_session.loginKind() : LoginKind::None;
    const bool autoLogin = m_session.autoLogin && m_session.autoLogin();
    pushEvent("login", {{"login_method", kMethods[int(kind)]},
                        {"active_session_autologin", yesNo(autoLogin)},
                        {"successful_login", yesNo(success)}});
}

void CGoogleAnalytics::trackScreenView(const std::string& name) { pushEvent("screen_view", {{"screen_name", name}}); }

void CGoogleAnalytics::trackSignUp(const std::string& method, bool success)
{
    pushEvent("sign_up", {{"sign_up_method", method}, {"successful_sign_up", yesNo(success)}});
}

void CGoogleAnalytics::trackTiming(const std::string& name, const std::string& description, const std::string& time)
{
    pushEvent("timing_complete", {{"timing_name", name}, {"timing_description", description}, {"time", time}});
}

void CGoogleAnalytics::trackUserEvent(const std::string& category, const std::string& action, const std::string& label,
                                      const std::string& value)
{
    pushEvent("event", {{"event_category", category}, {"event_action", action}, {"event_label", label}, {"value", value}});
}

} // namespace Poker::cc
