#include "cdm/connection/CClientSSLAgent.h"

#include "base/logging/CLogger.h"
#include "base/net/ISocket.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/connection/IConnectionOwner.h"

namespace Poker::cdm {

namespace {
VEX_LOG_CATEGORY(s_logger, "Vex.ClientSSLAgent")
}

void CClientSSLAgent::onCertificateChecked(vex::base::net::ISocket& socket, const vex::base::net::CSSLPeerInfo& result)
{
    if (result.verified)
        return;
    VEX_LOG_INFO(s_logger(), "Session with sid=" << socket.handle() << " will be disconnected due to certificate violation");
    m_owner.pushNotification(std::make_unique<CNotification>(ntDisconnectedOnBadCertificate));
    socket.disconnect();
}

} // namespace Poker::cdm
