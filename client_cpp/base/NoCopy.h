#pragma once

namespace vex::base {

// Base of the classes whose objects own something that must not be duplicated
// (a lock, a handle, a registration).
class NoCopy {
public:
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;

protected:
    NoCopy() = default;
    ~NoCopy() = default;
};

} // namespace vex::base
