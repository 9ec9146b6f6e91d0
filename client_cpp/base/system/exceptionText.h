#pragma once

#include "base/CStringUtf8.h"

#include <exception>

namespace vex::base::system {

// The readable run-time type name of an exception ("vex::base::ELogicError").
CStringUtf8 exceptionTypeName(const std::exception& e);

// what() as valid UTF-8 (bytes that are not are dropped), for log lines and messages.
CStringUtf8 exceptionMessage(const std::exception& e);

// What a boundary appends after its own context for the exception being handled:
// " Exception <type> caught. Message: <what>" or " Unknown exception caught.".
// Call only inside a catch block.
CStringUtf8 currentExceptionText();

} // namespace vex::base::system
