#pragma once

#include "base/CStringUtf8.h"
#include "protocol/cards/CCardsSet.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker {

// The outcome of one rummy hand for every seat ("RummyGameState").
class CRummyHandResults : public Record<CRummyHandResults> {
public:
    struct SeatResult {
        std::int32_t score = 0;
        std::int32_t won = 0;
        std::int32_t total = 0;
        Funds funds = 0;
        // 0 won, 1 lost, 2 initial drop, 3 wrong declaration, 4 middle drop, 5 automatic
        // drop, 6 split, 7 unknown.
        std::int32_t type = 7;
        bool lostBatch = false;
        vex::base::CStringUtf8 name;
        std::uint64_t avatar = 0;
        CCardsSet cards;
        std::uint64_t playerId = 0;
        std::uint64_t countryId = 0;

        friend bool operator==(const SeatResult&, const SeatResult&) = default;
    };

    std::int32_t handNumber = 0;
    // 1: the record carries the wild joker and the seats; any other value: nothing more.
    std::int32_t chs = 1;
    std::int32_t wildJoker = -1; // card code
    std::map<std::uint64_t, SeatResult> seatResults; // at most 255 seats on the wire

    CRummyHandResults(std::int32_t hand = -1, std::int32_t joker = -1) : handNumber(hand), wildJoker(joker) {}

    // Seats read replace those of the same index; others stay.
    // Below the version that carries chs a reader always expects the joker and the seats,
    // so they are written there whatever chs holds.
    void write(COutStream& out) const override;
    std::uint64_t size(std::uint32_t protocolVersion) const override;
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
    // With the seat results' edges.
    static std::vector<std::uint32_t> versionEdges();

    // The seat's result, or a default one (type 7) for a seat without result.
    SeatResult seatResult(std::uint64_t seat) const;

    friend bool operator==(const CRummyHandResults& a, const CRummyHandResults& b)
    {
        return a.handNumber == b.handNumber && a.chs == b.chs && a.wildJoker == b.wildJoker &&
               a.seatResults == b.seatResults;
    }
};
extern template struct RecordCodec<CRummyHandResults>;

} // namespace Poker
