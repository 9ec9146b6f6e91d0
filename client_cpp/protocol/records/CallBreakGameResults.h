#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker {

// The results of a call-break game: one map per hand from seat to the seat's result
// ("CallBreakGameResultResponse", the call-break game state).
class CallBreakGameResults : public Record<CallBreakGameResults> {
public:
    class SeatResult : public Record<SeatResult> {
    public:
        std::int32_t pointsX10 = 0; // points times ten
        std::int32_t numDeclaredTricks = 0;
        std::int32_t numTakenTricks = 0;
        Funds winAmount = 0;
        std::int32_t rank = 0;

        friend bool operator==(const SeatResult& a, const SeatResult& b)
        {
            return a.pointsX10 == b.pointsX10 && a.numDeclaredTricks == b.numDeclaredTricks &&
                   a.numTakenTricks == b.numTakenTricks && a.winAmount == b.winAmount && a.rank == b.rank;
        }
    };
    using HandResults = std::map<std::uint64_t, SeatResult>; // by seat, ascending

    std::vector<HandResults> results;
    bool aa = false;

    // Appends the hands read to those already held.
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    // The seat results' edges: the hands themselves never change with the version.
    static std::vector<std::uint32_t> versionEdges();

    bool isEmpty() const noexcept { return results.empty(); }
    friend bool operator==(const CallBreakGameResults& a, const CallBreakGameResults& b)
    {
        return a.aa == b.aa && a.results == b.results;
    }
};
extern template struct RecordCodec<CallBreakGameResults::SeatResult>;
extern template struct RecordCodec<CallBreakGameResults>;

} // namespace Poker
