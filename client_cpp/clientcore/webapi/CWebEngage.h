#pragma once

#include "clientcore/network/INetworkClientEvents.h"
#include "clientcore/services/timers/ITimerEvents.h"
#include "clientcore/webapi/CJsonEventQueue.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Poker::scl {
class CTimerRecord;
}

namespace Poker::cc {

// The player's life cycle and actions for an outside user and event tracking service: events are
// queued and posted every 15 s, user updates at once. Until configure() gives the endpoints and
// the key, nothing is queued or sent.
class CWebEngage : public scl::ITimerEvents, public INetworkClientEvents {
public:
    using Data = std::vector<std::pair<std::string, std::string>>;
    struct Registration {
        std::string firstName, lastName, email, phone;
        char gender = 0; // 'F', 'M' or unknown
    };
    struct Tournament {
        std::uint64_t id = 0;
        std::string name;
        std::string startTime;
        std::int64_t buyIn = 0;
    };
    // What the events read of the application.
    struct Context {
        std::function<Registration()> registration; // copied under the account store's lock
        std::function<std::string()> clientInfo;
        std::function<std::string()> nowText; // the current UTC date-time text
    };
    static constexpr int kFlushMs = 15000;

    CWebEngage(CNetworkClient& client, Context context);
    ~CWebEngage() override;

    void configure(const QUrl& eventsUrl, const QUrl& usersUrl, const QString& authKey);

    void trackInstallUpdate(int state);
    void trackAppStart();
    void trackFailure(std::uint64_t playerId, const std::string& text);
    void trackCashGameRegister(std::uint64_t playerId, char gameType, const std::string& tableName, std::int64_t entryFee,
                               int playerCount);
    void trackExit(std::uint64_t playerId);
    void trackTableAction(std::uint64_t playerId, std::uint64_t tableId, std::uint64_t gameId, int action, int round);
    void trackLoginFailure(const std::string& login);
    void trackLoginSuccess(std::uint64_t playerId);
    // request: the answered request's fields by name.
    void trackProfileEdit(std::uint64_t playerId, bool success, const std::map<std::string, std::string>& request,
                          int requestType);
    void trackRegistered(std::uint64_t playerId);
    void trackNetworkHandling(std::uint64_t playerId, std::uint64_t tableId, bool tournament);
    void trackTournamentRegister(std::uint64_t playerId, const Tournament& tournament);
    void trackTournamentUnregister(std::uint64_t playerId, const Tournament& tournament);

    void sendUserUpdate(std::uint64_t playerId);
    void flush();
    const CJsonEventQueue& queue() const { return m_queue; }

    // The event name of a table action; none for actions that are not tracked.
    static std::optional<std::string> tableActionName(int action, int round);

    void onTimer(scl::CTimerRecord*) override { flush(); }
    void onTimerReleased(scl::CTimerRecord*) override {}
    void onRequestFinished(CNetworkClient&, const CNetworkRequest&, bool, const vex::base::CStringUtf8&) override {}

private:
    void pushEvent(const std::string& name, std::optional<std::uint64_t> playerId, const Data& data);
    void tournamentEvent(const char* name, const char* timeKey, std::uint64_t playerId, const Tournament& tournament);
    bool configured(const QUrl& url) const;
    void post(const QUrl& url, const QByteArray& document);

    CNetworkClient& m_client;
    Context m_context;
    CJsonEventQueue m_queue;
    QUrl m_eventsUrl;
    QUrl m_usersUrl;
    QString m_authKey;
    std::unique_ptr<scl::CTimerRecord> m_timer;
};

} // namespace Poker::cc
