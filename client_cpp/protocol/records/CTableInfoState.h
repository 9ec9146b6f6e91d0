#pragma once

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/records/CTableInfoBase.h"

#include <cstdint>
#include <vector>

namespace Poker {

// What changes while a table plays: players, stacks, pots, pause and resume, timers.
struct CTableInfoStateData {
    std::uint64_t numPlayers = 0;
    Funds minCash = 0;
    Funds maxCash = 0;
    Funds avgCash = 0;
    bool chDisabled = false;
    bool paused = false;
    bool adminPaused = false;
    std::uint32_t handsPerHour = 0;
    std::uint32_t handsPlayed = 0;
    std::uint32_t handsPlayedWithFlopSeen = 0;
    Funds averagePot = 0;
    Funds totalPot = 0;
    std::uint32_t numAwaitingPlrs = 0;
    std::uint64_t gameServerId = 0;
    bool doneAutoResumeByNumPlayers = false;
    bool doneManualResume = false;
    vex::base::CStringUtf8 resumeStamp;
    Funds rummyPrizePool = 0;
    std::uint32_t tableState = 0;
    double numRemainingBatch = 0;
    std::uint32_t secPerMove = 0;
    std::uint32_t secTimeBank = 0;
    bool isFinalTournamentTable = false;
    bool isTerminating = false;
    double avgPlayerMatchScore = 0;
    std::uint64_t imageCollectionId = 0;
    std::uint32_t imageCollectionVersion = 0;

    bool operator==(const CTableInfoStateData&) const = default;
};
extern template struct RecordCodec<CTableInfoStateData>;

// The state part of a table descriptor; alone (table id and state) it is an element of
// the table-state updates.
class CTableInfoState : public Record<CTableInfoState, CTableInfoBase>, public CTableInfoStateData {
public:
    CTableInfoState();

    // The state sequence without the table id.
    void writeState(COutStream& out) const;
};
extern template struct RecordCodec<CTableInfoState>;

} // namespace Poker
