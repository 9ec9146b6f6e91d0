#pragma once

#include "base/EException.h"

namespace vex::base::config {

// Misuse of the configuration and library registries.
class EConfigException : public EException {
public:
    using EException::EException;
};

// A library that cannot be started or stopped.
class EInitException : public EException {
public:
    using EException::EException;
};

} // namespace vex::base::config
