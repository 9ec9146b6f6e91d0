#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/ISerializable.h"

#include <cstdint>

namespace Poker {

// One jackpot's type, money type and current amount (the lobby state, jackpot rules).
class JackpotInfo : public ISerializable {
public:
    std::int32_t jt = '_'; // JackpotType letter; one signed byte on the wire
    std::int32_t mt = '_'; // MoneyType letter; one signed byte on the wire
    Funds a = 0;

    JackpotInfo() = default;
    JackpotInfo(std::int32_t jackpotType, std::int32_t moneyType, Funds amount) : jt(jackpotType), mt(moneyType), a(amount) {}

    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    friend bool operator==(const JackpotInfo& x, const JackpotInfo& y) { return x.jt == y.jt && x.mt == y.mt && x.a == y.a; }
};

} // namespace Poker
