#pragma once

// Stand-ins for the result records of Chinese poker, rummy and call break, which the game
// states carry and whose own classes have not landed yet. They give the wire and text
// forms the game states need and nothing more; replace them by the real records (one
// alias each in this header) when those arrive.

#include "base/CStringUtf8.h"
#include "protocol/cards/CCardsSet.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/ISerializable.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Poker::gs {

#define VEX_GS_RECORD_OPS                                                                                              \
    using ISerializable::read;                                                                                         \
    void write(COutStream& out) const override;                                                                        \
    void read(CInStream& in) override;                                                                                 \
    std::uint64_t size(std::uint32_t protocolVersion) const override;                                                  \
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override

class CChineseP2PResult : public ISerializable {
public:
    std::uint64_t playerId = 0;
    std::uint64_t opponentId = 0;
    std::int32_t points = 0;
    VEX_GS_RECORD_OPS;
    bool operator==(const CChineseP2PResult& other) const;
};

class CChinesePlayerHandResult : public ISerializable {
public:
    CChinesePlayerHandResult() = default;
    explicit CChinesePlayerHandResult(std::int32_t type) : handType(type) {}
    std::int32_t handType = 0;
    std::int32_t points = 0;
    std::int32_t bonusPoints = 0;
    VEX_GS_RECORD_OPS;
    bool operator==(const CChinesePlayerHandResult& other) const;
};

class CChinesePlayerHandResults : public ISerializable {
public:
    // A player's record starts with the three rows.
    explicit CChinesePlayerHandResults(std::uint64_t player = 0)
        : playerId(player), handResults{CChinesePlayerHandResult(0), CChinesePlayerHandResult(1),
                                        CChinesePlayerHandResult(2)}
    {
    }
    std::uint64_t playerId = 0;
    std::int32_t extraPoints = 0;
    std::vector<CChinesePlayerHandResult> handResults;
    VEX_GS_RECORD_OPS;
    bool operator==(const CChinesePlayerHandResults& other) const;
};

class CChineseHandResults : public ISerializable {
public:
    explicit CChineseHandResults(std::int32_t number = -1) : handNumber(number) {}
    std::int32_t handNumber = -1;
    std::vector<std::pair<std::uint64_t, std::int32_t>> playerPoints;
    VEX_GS_RECORD_OPS;
    bool operator==(const CChineseHandResults& other) const;
};

class CRummyHandResults : public ISerializable {
public:
    struct SeatResult {
        std::int32_t score = 0;
        std::int32_t won = 0;
        std::int32_t total = 0;
        Funds funds = 0;
        std::int32_t type = 7;
        bool lostBatch = false;
        vex::base::CStringUtf8 name;
        std::uint64_t avatar = 0;
        CCardsSet cards;
        std::uint64_t playerId = 0;
        std::uint64_t countryId = 0;
        bool operator==(const SeatResult&) const = default;
    };
    explicit CRummyHandResults(std::int32_t number = 0, std::int32_t joker = -1) : handNumber(number), wildJoker(joker) {}
    std::int32_t handNumber = 0;
    std::int32_t chs = 1;
    std::int32_t wildJoker = -1;
    std::map<std::uint64_t, SeatResult> seatResults;
    VEX_GS_RECORD_OPS;
    bool operator==(const CRummyHandResults& other) const;
};

class CallBreakGameResults : public ISerializable {
public:
    struct SeatResult {
        std::int32_t pointsX10 = 0;
        std::int32_t numDeclaredTricks = 0;
        std::int32_t numTakenTricks = 0;
        Funds winAmount = 0;
        std::int32_t rank = 0;
        bool operator==(const SeatResult&) const = default;
    };
    std::vector<std::map<std::uint64_t, SeatResult>> results;
    bool aa = false;
    bool isEmpty() const noexcept { return results.empty(); }
    VEX_GS_RECORD_OPS;
    bool operator==(const CallBreakGameResults& other) const;
};

#undef VEX_GS_RECORD_OPS

} // namespace Poker::gs
