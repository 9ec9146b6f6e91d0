#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>
#include <map>

namespace Poker {

// The event name of each callback message type of the server, both ways. Read-only; built
// on first use (a function-local static, so no other static object can see it half built).
struct ServerCallbackEventNames {
    std::map<std::int32_t, vex::base::CStringUtf8> nameById;
    std::map<vex::base::CStringUtf8, std::int32_t> idByName; // byte-wise order
};

const ServerCallbackEventNames& serverCallbackEventNames();

} // namespace Poker
