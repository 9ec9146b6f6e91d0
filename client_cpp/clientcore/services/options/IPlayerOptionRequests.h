#pragma once

#include "base/CStringUtf8.h"

#include <vector>

namespace Poker::cc {

// The server's custom options of the logged-in player, as the data model's senders reach them.
// Requests are not awaited; the answers come back as notifications.
class IPlayerOptionRequests {
public:
    virtual ~IPlayerOptionRequests() = default;
    virtual void requestSetPlayerOption(const vex::base::CStringUtf8& key, const vex::base::CStringUtf8& value) = 0;
    virtual void requestDeletePlayerOption(const vex::base::CStringUtf8& key) = 0;
};

} // namespace Poker::cc
