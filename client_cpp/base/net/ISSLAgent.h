#pragma once

#include "base/net/CSSLPeerInfo.h"

namespace vex::base::net {

class ISocket;

// Hears once per TLS socket about the peer's certificate, when its handshake ends:
// after a successful one, and before the error is raised when verification failed.
// An agent overrides one of the two: the socket calls `onPeerCertificate`, which hands
// the result to `onCertificateChecked` unless overridden.
class ISSLAgent {
public:
    virtual void onPeerCertificate(ISocket& socket, const CSSLPeerInfo& info) { onCertificateChecked(socket, info); }
    virtual void onCertificateChecked(ISocket& /*socket*/, const CSSLPeerInfo& /*info*/) {}
    virtual ~ISSLAgent() = default;
};

} // namespace vex::base::net
