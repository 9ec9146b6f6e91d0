#pragma once

#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// Two unsigned numbers (a skill level and its value, in the skill-level lists).
class CPairUIntInfo : public Record<CPairUIntInfo> {
public:
    CPairUIntInfo(std::uint32_t firstValue = 0, std::uint32_t secondValue = 0)
        : firstValue(firstValue), secondValue(secondValue)
    {
    }

    std::uint32_t firstValue = 0;
    std::uint32_t secondValue = 0;
};
extern template struct RecordCodec<CPairUIntInfo>;

} // namespace Poker
