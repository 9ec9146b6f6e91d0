#include "base/config/Configurables.h"

#include "base/logging/CLogger.h"
#include "base/system/CCrashReportMessage.h"
#include "base/system/exceptionText.h"
#include "base/xml/CXmlElem.h"

#include <exception>
#include <vector>

namespace vex::base::config {

namespace {

VEX_LOG_CATEGORY(logger, "Vex.Config")

struct ConfigurableEntry {
    CStringUtf8 name;
    CStringUtf8 path;
    IConfigurable* item;
    bool configureWhenMissing;
};

std::vector<ConfigurableEntry>& registry()
{
    static std::vector<ConfigurableEntry> entries;
    return entries;
}

void configureItem(const ConfigurableEntry& entry, const xml::CXmlElem& root)
{
    try {
        if (entry.configureWhenMissing || root.hasPath(entry.path)) {
            VEX_LOG_INFO(logger(), "Configuring item '" << entry.name << "' from " << entry.path);
            entry.item->configure(root.path(entry.path));
            VEX_LOG_INFO(logger(), "Configured item '" << entry.name << "'");
        } else {
            VEX_LOG_WARN(logger(), "Configuring item '" << entry.name << "' from " << entry.path
                                                      << " not found, use defaults");
        }
    } catch (const std::exception& e) {
        VEX_LOG_ERROR(logger(), "Can't configure item '" << entry.name << "' from " << entry.path << " ["
                                                       << system::exceptionMessage(e) << "]");
        {
            system::CCrashReportMessage message(2);
            message << "Can't configure item";
            message.addExtra("itemName", entry.name);
            message.addExtra("itemPath", entry.path);
            message.addExtra("error", system::exceptionMessage(e));
        }
        throw;
    }
}

} // namespace

void registerConfigurable(const CStringUtf8& name, const CStringUtf8& path, IConfigurable* item,
                          bool configureWhenMissing)
{
    registry().push_back({name, path, item, configureWhenMissing});
}

void configureAll(const xml::CXmlElem& root)
{
    VEX_LOG_INFO(logger(), "Configuring started");
    for (const ConfigurableEntry& entry : registry())
        configureItem(entry, root);
    VEX_LOG_INFO(logger(), "Configuring finished");
}

void clearConfigurables()
{
    registry().clear();
}

} // namespace vex::base::config
