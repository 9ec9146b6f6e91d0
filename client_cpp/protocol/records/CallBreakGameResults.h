#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/ISerializable.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker {

// The results of a call-break game: one map per hand from seat to the seat's result
// ("CallBreakGameResultResponse", the call-break game state).
class CallBreakGameResults : public ISerializable {
public:
    class SeatResult : public ISerializable {
    public:
        std::int32_t pointsX10 = 0; // points times ten
        std::int32_t numDeclaredTricks = 0;
        std::int32_t numTakenTricks = 0;
        Funds winAmount = 0;
        std::int32_t rank = 0;

        using ISerializable::read;
        void write(COutStream& out) const override;
        void read(CInStream& in) override;
        std::uint64_t size(std::uint32_t protocolVersion) const override;
        vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
        static std::vector<std::uint32_t> versionEdges();
        friend bool operator==(const SeatResult& a, const SeatResult& b)
        {
            return a.pointsX10 == b.pointsX10 && a.numDeclaredTricks == b.numDeclaredTricks &&
                   a.numTakenTricks == b.numTakenTricks && a.winAmount == b.winAmount && a.rank == b.rank;
        }
    };
    using HandResults = std::map<std::uint64_t, SeatResult>; // by seat, ascending

    std::vector<HandResults> results;
    bool aa = false;

    using ISerializable::read;
    void write(COutStream& out) const override;
    // Appends the hands read to those already held.
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    static std::vector<std::uint32_t> versionEdges();

    bool isEmpty() const noexcept { return results.empty(); }
    friend bool operator==(const CallBreakGameResults& a, const CallBreakGameResults& b)
    {
        return a.aa == b.aa && a.results == b.results;
    }
};

} // namespace Poker
