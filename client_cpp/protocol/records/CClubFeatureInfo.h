#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One feature of a club with the limits of its level.
class CClubFeatureInfo : public Record<CClubFeatureInfo> {
public:
    std::uint64_t clubId = 0;
    char featureType = 'X';
    bool isOn = false;
    vex::base::CStringUtf8 expirationDate{"0000-00-00 00:00:00"};
    std::uint32_t expirationCount = 0;
    std::uint32_t levelValue = 0;
    std::uint32_t levelClubMaxManagers = 0;
    std::uint32_t levelClubMaxMembers = 0;
    bool levelAbilityToCreateUnions = false;
    bool levelAbilityToJoinUnions = false;
};
extern template struct RecordCodec<CClubFeatureInfo>;

} // namespace Poker
