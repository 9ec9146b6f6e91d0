// The path every request sender shares: a new message of the catalogue type, registered as
// pending with the dispatcher, then sent or held by the lobby handle.

#include "cdm/connection/CDispatcher.h"
#include "cdm/engine/CClientDataModel.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"

namespace Poker::cdm {

std::shared_ptr<CMessage> CClientDataModel::newRequest(int type) const
{
    return m_factory.createInstance(type);
}

void CClientDataModel::registerAndSend(const std::shared_ptr<CMessage>& request, const void* requester)
{
    // Registered first: a held request is pending from now on, and the dispatcher's time-out
    // fails it when the connection does not come back in time.
    m_dispatcher->registerRequest(&m_lobby, request, requester);
    m_lobby.sendOrHold(request);
}

} // namespace Poker::cdm
