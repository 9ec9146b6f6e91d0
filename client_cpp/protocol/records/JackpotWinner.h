#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/ISerializable.h"

#include <cstdint>

namespace Poker {

// One recent winner of a jackpot.
class JackpotWinner : public ISerializable {
public:
    vex::base::CStringUtf8 d; // date and time of the win
    vex::base::CStringUtf8 n; // nick
    std::uint64_t av = 0;     // avatar id
    Funds a = 0;              // amount won

    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    friend bool operator==(const JackpotWinner& x, const JackpotWinner& y)
    {
        return x.d == y.d && x.n == y.n && x.av == y.av && x.a == y.a;
    }
};

} // namespace Poker
