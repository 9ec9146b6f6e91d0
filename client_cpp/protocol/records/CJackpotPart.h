#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/ISerializable.h"

#include <cstdint>
#include <vector>

namespace Poker {

// One part of a jackpot's rules: for a game type and a big-blind range, how a payout is
// shared, which combinations win it, the smallest bad-beat combination and the conditions.
class CJackpotPart : public ISerializable {
public:
    class Distribution : public ISerializable {
    public:
        vex::base::CStringUtf8 text; // who receives the share
        double part = 0.0;

        using ISerializable::read;
        void write(COutStream& out) const override;
        void read(CInStream& in) override;
        std::uint64_t size(std::uint32_t protocolVersion) const override;
        vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    };

    class WinningCombination : public ISerializable {
    public:
        vex::base::CStringUtf8 name;
        vex::base::CStringUtf8 mnemocode; // the combination in its mnemonic form
        double part = 0.0;

        using ISerializable::read;
        void write(COutStream& out) const override;
        void read(CInStream& in) override;
        std::uint64_t size(std::uint32_t protocolVersion) const override;
        vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
        // A NaN share never compares equal.
        friend bool operator==(const WinningCombination& a, const WinningCombination& b)
        {
            return a.name == b.name && a.mnemocode == b.mnemocode && a.part == b.part;
        }
    };

    std::int32_t gameType = 0; // one signed byte on the wire
    Funds bbFrom = 0;
    Funds bbTo = 0;
    std::vector<Distribution> distributions;
    std::vector<WinningCombination> winWinningCombination;
    WinningCombination minBadBeatCombination;
    std::vector<vex::base::CStringUtf8> jackpotConditions;

    using ISerializable::read;
    void write(COutStream& out) const override;
    // Replaces every list.
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
};

} // namespace Poker
