#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>

namespace Poker {

// One jackpot's type, money type and current amount (the lobby state, jackpot rules).
class JackpotInfo : public Record<JackpotInfo> {
public:
    std::int32_t jt = '_'; // JackpotType letter; one signed byte on the wire
    std::int32_t mt = '_'; // MoneyType letter; one signed byte on the wire
    Funds a = 0;

    JackpotInfo() = default;
    JackpotInfo(std::int32_t jackpotType, std::int32_t moneyType, Funds amount) : jt(jackpotType), mt(moneyType), a(amount) {}

    friend bool operator==(const JackpotInfo& x, const JackpotInfo& y) { return x.jt == y.jt && x.mt == y.mt && x.a == y.a; }
};
extern template struct RecordCodec<JackpotInfo>;

} // namespace Poker
