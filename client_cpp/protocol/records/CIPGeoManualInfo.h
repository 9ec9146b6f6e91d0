#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// A manual geolocation entry for a range of network addresses.
class CIPGeoManualInfo : public Record<CIPGeoManualInfo> {
public:
    std::uint64_t id = 0;
    vex::base::CStringUtf8 ipFrom;
    vex::base::CStringUtf8 ipTo;
    vex::base::CStringUtf8 comment;
    vex::base::CStringUtf8 started; // date-time texts of the validity
    vex::base::CStringUtf8 expired;
    std::uint32_t flags = 0;        // bits 0 to 2 print as L, R, V; the meaning is the server's
};
extern template struct RecordCodec<CIPGeoManualInfo>;

} // namespace Poker
