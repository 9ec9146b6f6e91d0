#pragma once

#include "base/NoCopy.h"

#include <mutex>

namespace vex::base {

// The library's lock: re-entrant for the thread that holds it, so code that already holds it
// may call back into code that takes it again.
class CCriticalSection : public NoCopy {
public:
    void lock() { m_mutex.lock(); }
    bool try_lock() { return m_mutex.try_lock(); }
    void unlock() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};

// Holds a critical section for the lifetime of the scope.
class CCriticalSectionLocker : public NoCopy {
public:
    explicit CCriticalSectionLocker(CCriticalSection& section) : m_section(section) { m_section.lock(); }
    ~CCriticalSectionLocker() { m_section.unlock(); }

private:
    CCriticalSection& m_section;
};

} // namespace vex::base
