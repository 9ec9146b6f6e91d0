#include "base/config/CLibraryRegistry.h"

#include "base/config/EConfigException.h"
#include "base/logging/CLogger.h"
#include "base/system/exceptionText.h"

namespace vex::base::config {

namespace {

VEX_LOG_CATEGORY(logger, "Vex.Config")

} // namespace

CLibraryRegistry::~CLibraryRegistry()
{
    deleteOwnedItems();
}

void CLibraryRegistry::add(IInitializable* item, bool owned)
{
    m_entries.push_back({item, owned, false});
}

void CLibraryRegistry::init()
{
    if (m_initialized || m_shutDown)
        throw EConfigException("Subsystem cannot be initialized (already initialized or shuted down)");
    VEX_LOG_INFO(logger(), "Initialization of libraries started");
    for (Entry& entry : m_entries) {
        if (!entry.item)
            continue;
        const CStringUtf8& name = entry.item->name();
        VEX_LOG_INFO(logger(), "Initializing: " << name);
        try {
            entry.item->init();
        } catch (...) {
            VEX_LOG_FATAL(logger(), "Failed initialization of " << name << system::currentExceptionText());
            throw;
        }
        VEX_LOG_INFO(logger(), "Initialized: " << name);
        entry.initialized = true;
    }
    m_initialized = true;
    VEX_LOG_INFO(logger(), "All libraries have been initialized");
}

void CLibraryRegistry::shutdown()
{
    if (!m_initialized)
        throw EConfigException("Subsystem cannot be shuted down (not initialized)");
    if (m_shutDown)
        return;
    VEX_LOG_INFO(logger(), "Shuting down of libraries started");
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (!it->item || !it->initialized)
            continue;
        const CStringUtf8& name = it->item->name();
        VEX_LOG_INFO(logger(), "Shuting down: " << name);
        try {
            it->item->shutdown();
            VEX_LOG_INFO(logger(), "Shut down: " << name);
        } catch (...) {
            VEX_LOG_ERROR(logger(), "Failed shut down of " << name << system::currentExceptionText());
        }
    }
    VEX_LOG_INFO(logger(), "All libraries have been shut down");
    deleteOwnedItems();
    m_shutDown = true;
}

void CLibraryRegistry::deleteOwnedItems() noexcept
{
    for (Entry& entry : m_entries) {
        if (entry.owned)
            delete entry.item;
        entry.item = nullptr;
    }
}

} // namespace vex::base::config
