#pragma once

#include "base/CStringUtf8.h"

#include <atomic>

namespace Poker {

// The connection properties of the local configuration: plain TCP instead of TLS, the
// server certificate check, the WebSocket user agent. A stand-in until the start-up
// configuration object exists; it then fills this one at start-up. Read-only afterwards
// (the flags are atomic so tests may switch them between connections).
struct CLocalConnectionSettings {
    std::atomic<bool> enableSimpleSocket{false};
    std::atomic<bool> checkServerCertificate{true};
    vex::base::CStringUtf8 wsUserAgent;

    static CLocalConnectionSettings& instance()
    {
        static CLocalConnectionSettings settings;
        return settings;
    }
};

} // namespace Poker
