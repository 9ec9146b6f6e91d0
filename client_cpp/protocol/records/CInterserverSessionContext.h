#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/CAttributesInfo.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// The context of a session: who acts, from where and through which subsystem, with a free
// parameter and further named values.
class CInterserverSessionContext : public Record<CInterserverSessionContext> {
public:
    std::uint64_t actorId = 0;
    vex::base::CStringUtf8 locale;
    vex::base::CStringUtf8 skinKey;
    vex::base::CStringUtf8 ip;
    vex::base::CStringUtf8 deviceId;
    vex::base::CStringUtf8 subsystem;
    vex::base::CStringUtf8 param;
    CAttributesInfo metadata;
};
extern template struct RecordCodec<CInterserverSessionContext>;

} // namespace Poker
