#pragma once

#include "base/NoCopy.h"

#include <cstdlib>
#include <mutex>

namespace Poker::common {

// The process-wide T, created on first use (concurrent first calls wait for one construction) and
// deleted at exit unless start-up took and deleted it earlier through instanceSlot().
template <class T>
class CSingleton : vex::base::NoCopy {
public:
    static T* instance() { return *instanceSlot(); }

    // The stored pointer itself, the instance created first. Start-up empties it and deletes the
    // object; the exit handler then finds nothing to delete.
    static T** instanceSlot()
    {
        static std::once_flag once;
        std::call_once(once, [] {
            storage() = new T();
            std::atexit([] {
                delete storage();
                storage() = nullptr;
            });
        });
        return &storage();
    }

protected:
    CSingleton() = default;

private:
    static T*& storage()
    {
        static T* pointer = nullptr;
        return pointer;
    }
};

} // namespace Poker::common
