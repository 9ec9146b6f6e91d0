#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One of the canned messages a player can post at a table by id (as a type-28 chat line).
class CFastMessageInfo : public Record<CFastMessageInfo> {
public:
    std::uint64_t id = 0;
    vex::base::CStringUtf8 message_name;
    vex::base::CStringUtf8 translated_name; // the name in the player's language
};
extern template struct RecordCodec<CFastMessageInfo>;

} // namespace Poker
