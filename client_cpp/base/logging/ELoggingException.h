#pragma once

#include "base/EException.h"

namespace vex::base::logging {

// Errors of the logging manager, its configuration and its appenders.
class ELoggingException : public EException {
public:
    using EException::EException;
};

} // namespace vex::base::logging
