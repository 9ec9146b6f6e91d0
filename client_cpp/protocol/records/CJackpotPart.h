#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// One part of a jackpot's rules: for a game type and a big-blind range, how a payout is
// shared, which combinations win it, the smallest bad-beat combination and the conditions.
class CJackpotPart : public Record<CJackpotPart> {
public:
    class Distribution : public Record<Distribution> {
    public:
        vex::base::CStringUtf8 text; // who receives the share
        double part = 0.0;
    };

    class WinningCombination : public Record<WinningCombination> {
    public:
        vex::base::CStringUtf8 name;
        vex::base::CStringUtf8 mnemocode; // the combination in its mnemonic form
        double part = 0.0;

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
    // (A read replaces every list.)

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
};
extern template struct RecordCodec<CJackpotPart::Distribution>;
extern template struct RecordCodec<CJackpotPart::WinningCombination>;
extern template struct RecordCodec<CJackpotPart>;

} // namespace Poker
