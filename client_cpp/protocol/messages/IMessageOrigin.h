#pragma once

#include "protocol/serialization/SerializationTypes.h"

namespace Poker {

// Where a message came from: a server id ("sid" in the message's text) and an optional
// reference id ("srid", 0 = none).
class IMessageOrigin {
public:
    virtual ~IMessageOrigin();
    virtual uint64 originId() const = 0;
    virtual uint64 referenceId() const { return 0; }
};

} // namespace Poker
