#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace Poker {

// The properties of the local (start-up) configuration that the client configuration record
// reads for its defaults and queries. A stand-in until the start-up configuration object exists;
// it then fills this one at start-up. Values shown are that object's defaults.
struct CLocalConfigValues {
    struct Stakes {
        std::int64_t micro = 0;
        std::int64_t low = 0;
        std::int64_t medium = 0;
        std::int64_t high = 0;
    };

    bool useHardcodedAppCaption = false;
    bool useClubsParadigm = false;
    bool useBigBlindInStakesFilter = false;
    bool showMixedInHoldemOmahaLists = false;
    std::vector<std::int32_t> clubTableAllowedBuyInsInBb{50, 100, 150, 200, 250, 300, 350, 400, 500, 600, 700, 800};
    std::vector<std::int32_t> clubGameAllowedPlayTimeSeconds{3600,  7200,  10800, 14400,  18000, 21600,
                                                             28800, 43200, 86400, 172800, 259200};
    std::vector<std::int32_t> clubGameExtendPlayTimeSeconds{3600,  7200,  10800, 14400,  18000, 21600,
                                                            28800, 43200, 86400, 172800, 259200};
    std::vector<std::int32_t> clubTournamentAllowedBuyIns{10, 20, 50, 100, 200, 500, 750, 1000, 2000, 5000, 10000};
    std::vector<std::int32_t> clubTournamentAllowedChips{50, 100, 150, 200, 300, 500, 750, 1000, 2000, 5000};
    std::vector<std::int32_t> clubTournamentAllowedMaxPlayers{2, 5, 10, 15, 20, 25, 50, 75, 100, 150, 200, 500};
    std::vector<std::int32_t> tournamentAllowedMaxPlayers{2, 4, 6, 9, 12, 18, 27, 45, 90};
    std::vector<std::int32_t> clubTournamentAllowedLevelTimeSeconds{180, 300, 480, 600};
    std::vector<std::int32_t> clubTournamentAllowedLevelsBeforeBreak{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<std::int32_t> tableAllowedStakeTypes{0, 4, 3, 2, 1};
    Stakes tableStakesConfiguration;

    // The process-wide values; set at start-up, read-only afterwards (tests set them in turn).
    static CLocalConfigValues& instance()
    {
        static CLocalConfigValues values;
        return values;
    }
};

} // namespace Poker
