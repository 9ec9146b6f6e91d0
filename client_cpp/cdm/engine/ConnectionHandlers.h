#pragma once

#include <memory>

namespace Poker {
class CMessage;
}

namespace Poker::cdm {

class CClientDataModel;
class CServerCB;

// The handlers of the connection's own messages and of the version handshake.
namespace handlers {

// A new connection: announce the client's version on it.
void onConnectionOpened(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
// The connection is gone: the session's state of this connection is reset.
void onConnectionClosed(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);
// The server's version: remember its protocol version, mark the handshake done and let the
// held requests go out.
void onServerVersion(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message);

} // namespace handlers
} // namespace Poker::cdm
