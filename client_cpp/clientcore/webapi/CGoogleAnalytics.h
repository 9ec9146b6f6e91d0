#pragma once

#include "clientcore/network/INetworkClientEvents.h"
#include "clientcore/services/timers/ITimerEvents.h"
#include "clientcore/webapi/CJsonEventQueue.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Poker::scl {
class CTimerRecord;
}

namespace Poker::cc {

// Usage events for the operator's server-side tag container: one JSON document per event, queued
// and posted every 30 s. Events made before the container URL is known are dropped.
class CGoogleAnalytics : public scl::ITimerEvents, public INetworkClientEvents {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    enum class LoginKind { None, Nick, EMail, Phone };
    // What the events read of the session.
    struct Session {
        std::function<std::uint64_t()> playerId; // 0 while nobody is logged in
        std::function<LoginKind()> loginKind;
        std::function<bool()> autoLogin; // a saved token and no typed password
    };
    static constexpr int kFlushMs = 30000;

    CGoogleAnalytics(CNetworkClient& client, Session session, const QUrl& containerUrl, const QString& debugHeaderKey);
    ~CGoogleAnalytics() override;

    // New values of "GoogleAnalyticsContainerURL" and "GoogleAnalyticsContainerDebugHeaderKey".
    void updateConfiguration(const QUrl& containerUrl, const QString& debugHeaderKey);

    void trackChatMessage(bool atTable, bool emoticons);
    void trackSimpleEvent(const std::string& name);
    void trackExceptionText(const std::string& description, const std::string& fatal);
    void trackException(const std::string& description, bool fatal);
    void trackLogin(bool success);
    void trackScreenView(const std::string& name);
    void trackSignUp(const std::string& method, bool success);
    void trackTiming(const std::string& name, const std::string& description, const std::string& time);
    void trackUserEvent(const std::string& category, const std::string& action, const std::string& label,
                        const std::string& value);

    void pushEvent(const std::string& name, const Params& params);
    void flush();
    const QString& clientId() const { return m_clientId; }
    const CJsonEventQueue& queue() const { return m_queue; }

    // "%0.13g" of the UTC seconds and 15 random digits: a new id every run.
    static QString makeClientId();

    void onTimer(scl::CTimerRecord* record) override;
    void onTimerReleased(scl::CTimerRecord*) override {}
    void onRequestFinished(CNetworkClient&, const CNetworkRequest&, bool, const vex::base::CStringUtf8&) override {}

private:
    CNetworkClient& m_client;
    Session m_session;
    QString m_clientId;
    QUrl m_containerUrl;
    QString m_debugHeaderKey;
    CJsonEventQueue m_queue;
    std::unique_ptr<scl::CTimerRecord> m_timer;
};

} // namespace Poker::cc
