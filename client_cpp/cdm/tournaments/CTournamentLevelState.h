#pragma once

#include <cstdint>

namespace Poker::cdm {

// A running tournament's current level as the last TournamentState told it: the blinds and ante
// now and at the next level, the level's and the break's timing, and when the state arrived.
struct CTournamentLevelState {
    int level = 0;
    std::int64_t currentSmallBlind = 0;
    std::int64_t currentBigBlind = 0;
    std::int64_t currentAnte = 0;
    std::int64_t nextSmallBlind = 0;
    std::int64_t nextBigBlind = 0;
    std::int64_t nextAnte = 0;
    int levelTime = 0;
    int breakTime = 0;
    int resumeTime = 0;
    int playTime = 0;
    bool isLevelTimePaused = false;
    std::int64_t msgTime = 0; // seconds since 1970

    bool isEmpty() const noexcept
    {
        return level == 0 && currentSmallBlind == 0 && currentBigBlind == 0 && currentAnte == 0 &&
               nextSmallBlind == 0 && nextBigBlind == 0 && nextAnte == 0 && levelTime == 0 && breakTime == 0 &&
               resumeTime == 0 && playTime == 0 && !isLevelTimePaused && msgTime == 0;
    }
};

} // namespace Poker::cdm
