#pragma once

#include "base/Exceptions.h"

namespace vex::base::net {

// A failure of the socket layer, described by its message alone.
class ENetException : public EOSError {
public:
    using EOSError::EOSError;
};

} // namespace vex::base::net
