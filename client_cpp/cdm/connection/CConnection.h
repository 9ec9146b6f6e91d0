#pragma once

#include "cdm/connection/CConnectionBase.h"

#include <memory>

namespace vex::base::net {
class CSSLContext;
}

namespace Poker::cdm {

// The connection over a direct socket: TLS over TCP (TLS 1.2 or newer, the server verified
// inside the handshake), or plain TCP when the local configuration asks for it. A new
// socket for every attempt, on one TLS context per connection; Nagle is off.
class CConnection : public CConnectionBase {
public:
    CConnection(IConnectionOwner& owner, const vex::base::CStringUtf8& name, const CHttpEndpoint& endpoint,
                std::vector<std::int32_t> references);
    ~CConnection() override;

protected:
    void createSocket() override;

private:
    std::unique_ptr<vex::base::net::CSSLContext> m_tlsContext;
};

} // namespace Poker::cdm
