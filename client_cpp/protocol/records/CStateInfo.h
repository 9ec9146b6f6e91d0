#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One state or province of a country, with the registration and login switches and the
// minimum age that apply there.
class CStateInfo : public Record<CStateInfo> {
public:
    std::uint64_t id = 0;
    std::uint64_t countryId = 0;
    vex::base::CStringUtf8 nameFull;
    vex::base::CStringUtf8 nameShort;
    bool registrationEnabled = false;
    bool loginEnabled = false;
    std::uint32_t minAgeToPlay = 18;
};
extern template struct RecordCodec<CStateInfo>;

} // namespace Poker
