#include "cdm/engine/ConnectionHandlers.h"

#include "cdm/connection/CServerCB.h"
#include "cdm/engine/CClientDataModel.h"
#include "protocol/messages/CMessage.h"
#include "protocol/serialization/CVHolder.h"

namespace Poker::cdm::handlers {

void onConnectionOpened(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>&)
{
    model.sendClientVersion(server);
}

void onConnectionClosed(CClientDataModel& model, CServerCB*, const std::shared_ptr<CMessage>&)
{
    model.onConnectionClosed();
}

void onServerVersion(CClientDataModel& model, CServerCB* server, const std::shared_ptr<CMessage>& message)
{
    if (!server)
        return;
    model.setServerProtocolVersion(static_cast<int>(message->fieldHolder<CVHolder<unsigned>>("protocolVersion")->value()));
    server->setServerVersionReceived(true);
    model.sendDeviceGpsCoordinates(server);
    model.sendDisplayMoneyType(server);
    // While a login is on its way the held requests wait for its answer.
    if (!server->isLoginInProgress())
        server->flushPending();
}

} // namespace Poker::cdm::handlers
