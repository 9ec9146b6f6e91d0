#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <vector>

namespace Poker {

// What a tournament gives for its blind structure: either a named level table (start blind
// and coefficient both 0) or geometric blinds that start at `startingBlindAmount` and grow
// by `blindIncreaseCoeff` until a blind reaches the tournament's chips. The tournament
// record fills it in (its totalChips included).
struct TournamentBlindStructure {
    Funds startingBlindAmount = 0;
    std::uint32_t blindIncreaseCoeff = 0;
    vex::base::CStringUtf8 levelTableName = "Default";
    Funds totalChips = 0;
};

// The blind-level tables of tournaments ("RulesConfig", field "levelsConfig").
class CLevelsConfig : public Record<CLevelsConfig> {
public:
    // baseStake is the small blind (the big blind is twice it); -1 in either means all in.
    struct Level {
        Funds baseStake = 0;
        Funds ante = 0;
        friend bool operator==(const Level&, const Level&) = default;
    };
    struct LevelTable {
        vex::base::CStringUtf8 name;
        std::vector<Level> levels;
    };

    static constexpr Funds kAllInAmount = 90000000000000000;

    // 1: the record carries its tables; 2: it carries none (a reader keeps what it has).
    std::int32_t mode = 1;
    std::vector<LevelTable> levelTables;

    explicit CLevelsConfig(std::int32_t mode = 1);
    void setDefaultTables();

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;

    // The levels of the first table of that name, else of the first "Default" table, else none.
    std::vector<Level> findLevels(const vex::base::CStringUtf8& tableName) const;
    // The level at `index` of that table (past the end: the last level); with
    // `allInAsAmount` an all-in -1 becomes kAllInAmount. No levels at all: ELogicError.
    Level levelStakes(std::uint32_t index, const vex::base::CStringUtf8& tableName, bool allInAsAmount) const;

    std::uint32_t tournamentLevelCount(const TournamentBlindStructure& tournament) const;
    Level tournamentLevelStakes(std::uint32_t index, const TournamentBlindStructure& tournament,
                                bool allInAsAmount) const;
};
extern template struct RecordCodec<CLevelsConfig>;

// The number of geometric blind levels: the last level is the first whose blind reaches
// `totalChips`. 0 when the start is not positive, the coefficient not above 1 or the start
// already reaches the chips. Blinds saturate at the 64-bit limit, so the count stays small.
std::uint32_t geometricLevelCount(Funds startingBlind, std::uint32_t coeff, Funds totalChips) noexcept;
// startingBlind * coeff^level, saturated at the 64-bit limit.
Funds geometricBlind(Funds startingBlind, std::uint32_t coeff, std::uint32_t level) noexcept;

} // namespace Poker
