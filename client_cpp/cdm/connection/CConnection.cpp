#include "cdm/connection/CConnection.h"

#include "base/net/CSSLContext.h"
#include "base/net/CSSLSocket.h"
#include "base/net/CSimpleSocket.h"
#include "cdm/connection/CClientSSLAgent.h"
#include "cdm/connection/IConnectionOwner.h"
#include "protocol/config/CLocalConnectionSettings.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace Poker::cdm {

using vex::base::net::CSSLContext;

namespace {

// Small frames go out at once instead of waiting for the peer's delayed acknowledgement.
void disableNagle(vex::base::net::ISocket& socket)
{
    const int on = 1;
    ::setsockopt(static_cast<int>(socket.handle()), IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

} // namespace

CConnection::CConnection(IConnectionOwner& owner, const vex::base::CStringUtf8& name, const CHttpEndpoint& endpoint,
                         std::vector<std::int32_t> references)
    : CConnectionBase(owner, name, endpoint, std::move(references)),
      m_tlsContext(std::make_unique<CSSLContext>(false, "TLSv1_2"))
{
    if (CLocalConnectionSettings::instance().checkServerCertificate)
        m_tlsContext->setAgent(std::make_shared<CClientSSLAgent>(owner));
}

CConnection::~CConnection()
{
    clearQueues(false);
}

void CConnection::createSocket()
{
    std::unique_ptr<vex::base::net::ISocket> socket;
    if (CLocalConnectionSettings::instance().enableSimpleSocket) {
        socket = std::make_unique<vex::base::net::CSimpleSocket>(m_useIPv6);
    } else {
        const vex::base::CStringUtf8 certificate = m_owner.clientCertificatePem();
        if (!certificate.empty())
            m_tlsContext->setCertificate(certificate);
        const vex::base::CStringUtf8 ca = m_owner.caCertificatePem();
        if (!ca.empty())
            m_tlsContext->addCaCertificates(ca);
        socket = std::make_unique<vex::base::net::CSSLSocket>(m_useIPv6, *m_tlsContext);
    }
    disableNagle(*socket);
    replaceSocket(std::move(socket));
}

} // namespace Poker::cdm
