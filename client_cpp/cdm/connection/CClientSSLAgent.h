#pragma once

#include "base/net/ISSLAgent.h"

namespace Poker::cdm {

class IConnectionOwner;

// Hears the server certificate check of every TLS handshake: a certificate that failed
// verification ends the session (notification 51 for the user, the socket disconnected);
// the handshake itself fails too, so nothing is ever sent to such a server.
class CClientSSLAgent : public vex::base::net::ISSLAgent {
public:
    explicit CClientSSLAgent(IConnectionOwner& owner) : m_owner(owner) {}
    void onCertificateChecked(vex::base::net::ISocket& socket, const vex::base::net::CSSLPeerInfo& result) override;

private:
    IConnectionOwner& m_owner;
};

} // namespace Poker::cdm
