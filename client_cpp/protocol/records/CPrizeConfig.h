#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Record.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Poker {

// The prize tables of tournaments ("RulesConfig", field "prizeConfig").
class CPrizeConfig : public Record<CPrizeConfig> {
public:
    using Range = std::pair<std::int32_t, std::int32_t>; // both ends inclusive; -1: open-ended

    struct PrizeTable {
        std::vector<std::int32_t> tournamentTypes;
        std::vector<Range> placeRanges; // places from 0 for the winner
        std::vector<Range> sizeRanges;  // numbers of entrants
        // One row per size range, one share per place range: what each single place of the
        // range receives (a five-place range with 0.012 pays 0.012 to each of the five).
        std::vector<std::vector<double>> shares;
    };

    std::int32_t mode = 1; // as in CLevelsConfig
    std::map<vex::base::CStringUtf8, PrizeTable> prizeTables;

    explicit CPrizeConfig(std::int32_t mode = 1);
    void setDefaultTables();

    // A table whose name was already read is dropped: the first of a name wins.
    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override;
};
extern template struct RecordCodec<CPrizeConfig>;

} // namespace Poker
