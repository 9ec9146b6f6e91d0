#pragma once

#include "cdm/connection/CDispatcher.h"
#include "cdm/connection/CServerCB.h"
#include "cdm/connection/CServerStatusStore.h"
#include "cdm/connection/IConnectionOwner.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace Poker::cdm {

class CNotification;

// The least of the client data model that a server connection needs, until the data model
// itself exists: one server handle "lobby", a dispatcher, the server status store, a
// notification queue, and the worker pass (reconnect, step, received messages to the
// dispatcher, time-outs). On "ConnectionOpened" it sends "ClientVersion" at the initial
// protocol version; on "ServerVersion" it marks the session ready and flushes held messages.
// Used by the command-line client and the connection tests.
class CDataModelStandIn : public IConnectionOwner {
public:
    explicit CDataModelStandIn(const CMessageFactory& factory);
    ~CDataModelStandIn() override;

    // Points the lobby handle at the endpoint; the next pass connects.
    void connectTo(const CHttpEndpoint& endpoint);
    // One pass of the worker thread.
    void runPass();

    CServerCB& lobby() noexcept { return m_lobby; }
    CDispatcher& dispatcher() noexcept { return m_dispatcher; }
    std::deque<std::unique_ptr<CNotification>> takeNotifications();
    // Every message the passes handed to the dispatcher, in order (for tools and tests).
    std::function<void(const std::shared_ptr<CMessage>&)> m_onReceived;

    vex::base::CStringUtf8 m_clientVersion = "velmora-client";
    vex::base::CStringUtf8 m_locale = "en";
    vex::base::CStringUtf8 m_caCertificatePem;
    vex::base::CStringUtf8 m_clientCertificatePem;
    std::atomic<bool> m_loggedIn{false};
    // The text of the last exception a pass ended with (empty when none).
    vex::base::CStringUtf8 m_lastError;
    std::atomic<bool> m_hasCredentials{false};

    // IConnectionOwner
    const CMessageFactory& messageFactory() const override { return m_factory; }
    void onConnectionEvent(const CHttpEndpoint& endpoint, int event) override;
    void pushNotification(std::unique_ptr<CNotification> notification) override;
    bool isLobbyConnected() const override { return m_lobbyConnected; }
    CServerStatusStore& serverStatusStore() override { return m_servers; }
    std::vector<std::uint64_t> tournamentsOnServer(std::uint64_t) const override { return {}; }
    vex::base::CStringUtf8 clientCertificatePem() const override { return m_clientCertificatePem; }
    vex::base::CStringUtf8 caCertificatePem() const override { return m_caCertificatePem; }
    void onMessageSent(const CMessage&) override {}
    void onMessageReceived(const CMessage&) override {}
    bool isLoggedIn() const override { return m_loggedIn; }
    bool hasCredentials() const override { return m_hasCredentials; }
    int pingTimeoutSeconds() const override { return 15; }
    std::shared_ptr<CMessage> makeResultMessage(std::uint64_t srcMsgId, int resultCode, int resultCodeExt,
                                                const vex::base::CStringUtf8& text) override;
    void onSitDownSucceeded(const std::shared_ptr<CMessage>&) override {}
    void onTournamentConfirmed(const std::shared_ptr<CMessage>&) override {}

private:
    void handleLocally(const std::shared_ptr<CMessage>& message);

    const CMessageFactory& m_factory;
    std::atomic<bool> m_lobbyConnected{false};
    CServerStatusStore m_servers;
    std::mutex m_notificationsLock;
    std::deque<std::unique_ptr<CNotification>> m_notifications;
    CDispatcher m_dispatcher;
    CServerCB m_lobby;
};

} // namespace Poker::cdm
