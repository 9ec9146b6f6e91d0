#pragma once

#include "base/CStringUtf8.h"

namespace vex::base::net {

// What a TLS socket tells its context's agent about the peer's certificate.
// Without a certificate every flag is false and the name is empty.
struct CSSLPeerInfo {
    bool hasCertificate = false;
    // The chain verified against the trusted certificates and matches the host.
    bool verified = false;
    // Verification failed because the certificate has expired.
    bool expired = false;
    // First common name of the subject; empty when missing or holding a NUL byte.
    CStringUtf8 commonName;
};

} // namespace vex::base::net
