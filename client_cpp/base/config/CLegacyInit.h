#pragma once

#include "base/config/IInitializable.h"

namespace vex::base::config {

// Keeps the place of a library that no longer needs a start or stop.
class CLegacyInit : public IInitializable {
public:
    CLegacyInit() : IInitializable("CLegacyInit") {}
    void init() override {}
    void shutdown() override {}
};

} // namespace vex::base::config
