#pragma once

#include "base/CStringUtf8.h"
#include "cdm/games/CGameForwardPlayback.h"
#include "clientcore/handhistory/HandHistoryVocabularies.h"
#include "protocol/gamestates/CClientGameState.h"
#include "protocol/games/CGameParameters.h"
#include "protocol/money/CCurrencyInfo.h"
#include "protocol/money/Funds.h"
#include "protocol/records/CAnimationEvent.h"
#include "protocol/records/CTableInfoPermanent.h"
#include "protocol/records/CTournamentInfoEx.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Poker::cc {

class IHandHistoryContext;

// Turns one finished hold'em or omaha hand that the player was dealt into a block of English text
// lines and appends it to the player's hand-history file. Made for one writeHand call after each
// applied game state and dropped after it: it replays the hand's stored states and events from the
// games store and keeps nothing between calls but the two marks of the game record.
class CHandHistoryTextWriter {
public:
    using Lines = std::vector<std::string>;
    using StatePtr = std::shared_ptr<const CClientGameStateBase>;

    struct SeatSummary {
        std::string text;         // empty until the seat's first action
        bool chipsPut = false;    // the seat put chips in during the hand
        std::int32_t shownAction = 0;
        std::string handDescription;
        Funds won = 0;
    };
    using SeatSummaries = std::vector<SeatSummary>;

    CHandHistoryTextWriter(IHandHistoryContext& context, const CTableInfoPermanent& table,
                           const CTournamentInfoEx& tournament, std::uint64_t gameId);

    // Writes the hand into `folder` (the player's folder) when its show results have just
    // followed its show-down and it is not written yet. Never throws (failures are logged and
    // the hand is tried again after the next state). True when the hand is done with: written,
    // or abandoned by the player's own wait or sit-out.
    bool writeHand(const vex::base::CStringUtf8& folder);

    // The lines of the hand as replayed from the store; false when the hand is abandoned.
    bool formatLines(Lines& lines);
    // formatLines, then one append of the lines to the hand's file in `folder`.
    void formatHand(const vex::base::CStringUtf8& folder);
    // The file of the hand (no folder), from the state the last replay reached.
    std::string fileName() const;

    std::string moneyText(Funds amount, std::int32_t moneyType) const;
    std::string moneyText(Funds amount) const { return moneyText(amount, m_table.moneyType); }
    std::string playerName(const CClientSeat& seat, std::uint64_t seatIndex) const;
    Funds allInThreshold() const { return m_allInThreshold; }

private:
    struct Walk; // the working data of one formatting run

    // One step of the hand as played back: an event (or a stored state's own marker), the table
    // after it, and the stored state that the step's events lead to.
    struct Step {
        const CAnimationEvent* event; // the stored event, kept alive by m_playback
        StatePtr state;
        StatePtr target;
    };

    bool isWrittenGameType() const;
    bool isCleanDealtStart(const CClientGameStateBase& deal) const;
    void reportCastFailure() const;
    // Plays the hand back once, up to the newest stored state; every walk reads these steps.
    void loadSteps();
    void findExtraBoards(Walk& walk);
    bool walkStep(Walk& walk, const CClientGameState& state, const CAnimationEvent& event);
    void emitHeader(Walk& walk, const CClientGameState& state);
    void takeShowDownPots(Walk& walk, const CClientGameState& state);
    void writeHoleCards(Walk& walk, const CClientGameState& state);
    void writeStreets(Walk& walk, const CClientGameState& state);

    // Line builders.
    void writeHeader(Lines& header, const CClientGameState& state);
    std::uint64_t buttonIndex(const CClientGameState& state);
    bool writePlayerActions(Walk& walk, const CClientGameState& state, const CAnimationEvent& event);
    bool writeAction(Walk& walk, const CClientGameState& state, std::int32_t code, std::uint64_t seatIndex,
                     Funds amount, bool timedOut);
    void writePotAwards(Walk& walk, const CClientGameState& state, const CAnimationEvent& event);
    void writePotAward(Walk& walk, const CClientGameState& state, std::uint64_t seatIndex, Funds amount,
                       std::int64_t pot, bool uncalled, Funds extra);
    void writeStreet(Walk& walk, const CClientGameState& state, std::size_t row, bool ordinal);
    void writeSeatChanges(Walk& walk, const CClientGameState& state);
    void writeSummary(Walk& walk, const CClientGameState& state);
    void writeSeatSummary(Walk& walk, const CClientGameState& state, std::size_t seatIndex);
    void writeTournamentFinish(Walk& walk, const CClientGameState& state);

    // A seat (flagged all-in, or in deal) is all-in when its stack, `cash`, is below the threshold.
    bool isAllIn(const CClientSeat& seat, Funds cash) const;
    std::string handDescription(const std::vector<int>& hand, const CClientGameState& state) const;
    std::string vocabularyText(const CValueTextConverter& converter, std::int32_t value) const;

    IHandHistoryContext& m_context;
    CTableInfoPermanent m_table;
    CTournamentInfoEx m_tournament;
    std::uint64_t m_gameId;
    CGameParameters m_rules;
    std::unique_ptr<cdm::CGameForwardPlayback> m_playback;
    std::vector<Step> m_steps;
    bool m_stepsLoaded = false;
    std::size_t m_position = 0; // the step the main walk is at
    StatePtr m_stepState;       // the state of the step reached last
    const hh::HandHistoryVocabularies& m_vocabularies = hh::HandHistoryVocabularies::shared();
    bool m_rakeHidden;
    bool m_anonymize;
    bool m_authorized;
    std::uint64_t m_playerId;
    bool m_useDisplayNames;
    Funds m_allInThreshold;
    mutable std::map<std::int32_t, CCurrencyInfo> m_currencies;
};

} // namespace Poker::cc
