#pragma once

#include "protocol/money/Funds.h"
#include "protocol/serialization/ISerializable.h"

#include <cstdint>
#include <map>

namespace Poker {

// The result of one Big 2 hand: per seat the score of the hand and the money won or lost.
class CBig2HandResults : public ISerializable {
public:
    struct SeatResult {
        std::int32_t score = 0;
        Funds funds = 0;
        bool operator==(const SeatResult&) const = default;
    };

    explicit CBig2HandResults(std::int32_t handNumber = 0) : m_handNumber(handNumber) {}
    CBig2HandResults(const CBig2HandResults&) = default;
    CBig2HandResults& operator=(const CBig2HandResults&) = default;

    std::int32_t m_handNumber = 0;
    std::map<std::uint64_t, SeatResult> m_seatResults;

    // {0, 0} for a seat without a result.
    SeatResult seatResult(std::uint64_t seat) const;
    void setSeatResult(std::uint64_t seat, std::int32_t score, Funds funds);

    using ISerializable::read;
    void write(COutStream& out) const override;
    void read(CInStream& in) override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    bool operator==(const CBig2HandResults& other) const;
};

} // namespace Poker
