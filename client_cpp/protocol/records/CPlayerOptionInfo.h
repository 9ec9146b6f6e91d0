#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <utility>

namespace Poker {

// One custom option of the player: a key and its value text.
class CPlayerOptionInfo : public Record<CPlayerOptionInfo> {
public:
    CPlayerOptionInfo() = default; // list elements are default-constructed, then read
    CPlayerOptionInfo(vex::base::CStringUtf8 key, vex::base::CStringUtf8 value)
        : key(std::move(key)), value(std::move(value))
    {
    }

    vex::base::CStringUtf8 key;
    vex::base::CStringUtf8 value;
};
extern template struct RecordCodec<CPlayerOptionInfo>;

} // namespace Poker
