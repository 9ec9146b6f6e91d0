#include "base/config/CSocketInitializer.h"

#include "base/config/EConfigException.h"

#include <csignal>

namespace vex::base::config {

CSocketInitializer::CSocketInitializer() : IInitializable("CSocketInitializer") {}

void CSocketInitializer::init()
{
    m_started = false;
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (::sigaction(SIGPIPE, &ignore, nullptr) != 0)
        throw EInitException("Cannot init sockets Win32 library");
    m_started = true;
}

void CSocketInitializer::shutdown()
{
    // SIGPIPE stays ignored: sockets and TLS sessions may outlive the registry.
    m_started = false;
}

} // namespace vex::base::config
