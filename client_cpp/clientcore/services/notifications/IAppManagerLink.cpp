#include "clientcore/services/notifications/IAppManagerLink.h"

namespace Poker::cc {

std::atomic<IAppManagerLink*> IAppManagerLink::s_instance{nullptr};

} // namespace Poker::cc
