#pragma once

#include "base/config/IInitializable.h"

#include <vector>

namespace vex::base::config {

// The libraries of an application that need a global start and stop: initialised in registration
// order, shut down in reverse, every step logged to "Vex.Config".
class CLibraryRegistry {
public:
    CLibraryRegistry() = default;
    // Deletes the owned items still present, without shutting them down.
    ~CLibraryRegistry();
    CLibraryRegistry(const CLibraryRegistry&) = delete;
    CLibraryRegistry& operator=(const CLibraryRegistry&) = delete;

    void add(IInitializable* item, bool owned);
    // EConfigException when already initialised or shut down; a failing library's exception is rethrown.
    void init();
    // EConfigException when not initialised; a library that fails to stop is logged and skipped.
    void shutdown();

    bool isInitialized() const noexcept { return m_initialized; }
    bool isShutDown() const noexcept { return m_shutDown; }

private:
    struct Entry {
        IInitializable* item;
        bool owned;
        bool initialized;
    };

    void deleteOwnedItems() noexcept;

    bool m_initialized = false;
    bool m_shutDown = false;
    std::vector<Entry> m_entries;
};

} // namespace vex::base::config
