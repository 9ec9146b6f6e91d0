#pragma once

namespace vex::base::system {

// The body of a thread.
class IRunnable {
public:
    virtual void run() = 0;
    virtual ~IRunnable() = default;
};

} // namespace vex::base::system
