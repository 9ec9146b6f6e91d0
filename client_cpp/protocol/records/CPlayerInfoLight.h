#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// A player reduced to id, avatar and nickname ("PlayerInfoLightList").
class CPlayerInfoLight : public Record<CPlayerInfoLight> {
public:
    std::uint64_t id = 0;
    std::uint64_t avatar = 0;
    vex::base::CStringUtf8 nick;
};
extern template struct RecordCodec<CPlayerInfoLight>;

} // namespace Poker
