#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// How long a player took for each action of a game (inside a participation record).
class CPlayerActionDelayInfo : public Record<CPlayerActionDelayInfo> {
public:
    struct ActionDelayEntry {
        std::uint32_t round = 0;
        std::int32_t action = 0;
        std::uint32_t delayInMs = 0;
        friend bool operator==(const ActionDelayEntry&, const ActionDelayEntry&) = default;
    };

    // At most 255 entries: the count travels in one byte, and a longer list is refused
    // before anything is written.
    std::vector<ActionDelayEntry> delays;

    // Replaces the entries held before.
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
};
extern template struct RecordCodec<CPlayerActionDelayInfo>;

} // namespace Poker
