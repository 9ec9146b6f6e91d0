#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// A connected player with the network address of the connection ("PlayersOnline").
class CConnectedPlayerInfo : public Record<CConnectedPlayerInfo> {
public:
    std::uint64_t id = 0;
    vex::base::CStringUtf8 nick;
    vex::base::CStringUtf8 ip;
};
extern template struct RecordCodec<CConnectedPlayerInfo>;

} // namespace Poker
