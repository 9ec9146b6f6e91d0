#pragma once

#include "base/config/IInitializable.h"

namespace vex::base::config {

// Process-wide start of the socket layer. On POSIX there is no socket library to
// start; what remains is making a vanished peer an error instead of SIGPIPE, which
// would end the process (OpenSSL writes to its sockets with write()).
class CSocketInitializer : public IInitializable {
public:
    CSocketInitializer();

    void init() override;
    void shutdown() override;

    bool isStarted() const noexcept { return m_started; }

private:
    bool m_started = false;
};

} // namespace vex::base::config
