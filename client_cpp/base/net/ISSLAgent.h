#pragma once

#include "base/net/CSSLPeerInfo.h"

namespace vex::base::net {

class ISocket;

// Hears once per TLS socket about the peer's certificate, when its handshake ends:
// after a successful one, and before the error is raised when verification failed.
class ISSLAgent {
public:
    virtual void onPeerCertificate(ISocket& socket, const CSSLPeerInfo& info) = 0;
    virtual ~ISSLAgent() = default;
};

} // namespace vex::base::net
