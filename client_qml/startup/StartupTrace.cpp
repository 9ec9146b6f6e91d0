#include "startup/StartupTrace.h"

#include <cstdio>

namespace Poker::startup {

CStartupTrace::CStartupTrace()
{
    m_clock.start();
}

void CStartupTrace::step(const char* name) const
{
    if (!m_enabled)
        return;
    std::fprintf(stderr, "startup-trace %6lld ms  %s\n", static_cast<long long>(m_clock.elapsed()), name);
    std::fflush(stderr);
}

} // namespace Poker::startup
