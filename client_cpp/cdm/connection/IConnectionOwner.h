#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker {
class CHttpEndpoint;
class CMessage;
class CMessageFactory;
}

namespace Poker::cdm {

class CNotification;
class CServerStatusStore;

// What connections, the dispatcher and the server handle need of the client data model.
// The data model implements it; until it exists, CDataModelStandIn does (tests, the
// command-line client).
class IConnectionOwner {
public:
    virtual ~IConnectionOwner() = default;

    virtual const CMessageFactory& messageFactory() const = 0;
    // Connection events: 3 connecting, 4 connected, 6 disconnected.
    virtual void onConnectionEvent(const CHttpEndpoint& endpoint, int event) = 0;
    virtual void pushNotification(std::unique_ptr<CNotification> notification) = 0;
    // Set by event 4 of any connection, cleared when a "ConnectionClosed" is handled.
    virtual bool isLobbyConnected() const = 0;
    virtual CServerStatusStore& serverStatusStore() = 0;
    // Tournaments played on the server of that id (for per-tournament connection notices).
    virtual std::vector<std::uint64_t> tournamentsOnServer(std::uint64_t serverId) const = 0;
    // PEM texts read at every socket creation; empty when none is configured.
    virtual vex::base::CStringUtf8 clientCertificatePem() const = 0;
    virtual vex::base::CStringUtf8 caCertificatePem() const = 0;
    // The connection-quality meter.
    virtual void onMessageSent(const CMessage& message) = 0;
    virtual void onMessageReceived(const CMessage& message) = 0;
    // A message was queued for sending, possibly from another thread: whoever drives the
    // connections should run a pass soon.
    virtual void onOutgoingQueued() {}

    // Session state read by the server handle.
    virtual bool isLoggedIn() const = 0;
    virtual bool hasCredentials() const = 0;

    // Read by the dispatcher: the keep-alive ping time-out in seconds, the local failure
    // answer, and the data model's reactions to a successful sit-down or confirmation.
    virtual int pingTimeoutSeconds() const = 0;
    virtual std::shared_ptr<CMessage> makeResultMessage(std::uint64_t srcMsgId, int resultCode, int resultCodeExt,
                                                        const vex::base::CStringUtf8& text) = 0;
    virtual void onSitDownSucceeded(const std::shared_ptr<CMessage>& request) = 0;
    virtual void onTournamentConfirmed(const std::shared_ptr<CMessage>& request) = 0;
};

} // namespace Poker::cdm
