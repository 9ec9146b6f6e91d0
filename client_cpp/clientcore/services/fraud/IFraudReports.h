#pragma once

#include "base/CStringUtf8.h"

#include <vector>

namespace Poker::cc {

// Where the fraud detector's findings go: the game server, through the data model's senders.
class IFraudReports {
public:
    virtual ~IFraudReports() = default;
    // "ProhibitedProcessesDetected": type 1 with a process name, 2 and 3 with an empty one.
    virtual void sendProhibitedProcessDetected(int detectionType, const vex::base::CStringUtf8& processName) = 0;
    // "UpdatePlayerProcess".
    virtual void sendPlayerProcesses(const std::vector<vex::base::CStringUtf8>& processNames) = 0;
    // The server's list of prohibited program names, copied under the configuration's lock.
    virtual std::vector<vex::base::CStringUtf8> forbiddenProcesses() const = 0;
};

} // namespace Poker::cc
