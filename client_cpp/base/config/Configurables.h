#pragma once

#include "base/CStringUtf8.h"
#include "base/xml/IConfigurable.h"

namespace vex::base::xml {
class CXmlElem;
}

namespace vex::base::config {

// Registers `item` (not owned) to be configured from the element at `path` below the root given to
// configureAll. Without `configureWhenMissing` an absent element leaves the item as it is.
void registerConfigurable(const CStringUtf8& name, const CStringUtf8& path, IConfigurable* item,
                          bool configureWhenMissing);

// Configures every registered item in registration order; the first failure is logged, reported
// as a crash-report message and rethrown.
void configureAll(const xml::CXmlElem& root);

// Forgets every registered item (for programs that tear down and rebuild their objects, and tests).
void clearConfigurables();

} // namespace vex::base::config
