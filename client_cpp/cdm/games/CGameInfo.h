#pragma once

#include "base/CDateTime.h"
#include "base/CStringUtf8.h"
#include "cdm/games/CReceivedGameState.h"
#include "protocol/cards/CCardsSet.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::cdm {

// Everything the client has received about one game (hand): a summary that the replay lists,
// the hand-history writer and the table models read, and the stored states oldest first.
// Readers get copies of the summary (summary()), never the record itself.
class CGameInfo {
public:
    std::uint64_t m_gameId = 0;
    std::uint64_t m_sequence = 0; // the order in which the store created its records, from 1
    std::uint64_t m_clientPlayerId = 0;
    std::uint32_t m_clientPlayerEntryIdx = 0;
    vex::base::CDateTime m_start;
    vex::base::CDateTime m_lastUpdate; // null until the first state is stored
    std::int64_t m_playerPot = 0;
    std::int64_t m_tablePot = 0;
    std::int32_t m_points = 0;
    std::vector<vex::base::CStringUtf8> m_winners; // no duplicates, in the order first seen
    bool m_replayReady = false;
    bool m_played = false;
    bool m_handHistoryFileKnown = false;
    vex::base::CStringUtf8 m_handHistoryFile;
    bool m_handHistoryWritten = false;
    CCardsSet m_tableCards;
    std::array<CCardsSet, 3> m_extraBoardRows;
    CCardsSet m_handCards;
    std::uint64_t m_fastFoldRealTableId = 0;
    bool m_selectDealerGame = false;
    vex::base::CStringUtf8 m_highCombinationName;
    vex::base::CStringUtf8 m_lowCombinationName;

    std::vector<std::shared_ptr<CReceivedGameState>> m_states;
    CReceivedGameState::StatePtr m_initialState;

    // The summary alone: no stored states, no initial state.
    CGameInfo summary() const;
    // Some stored state has a table state other than 0 (wait start).
    bool hasStartedState() const;
    bool isFinished() const { return m_lastUpdate.text() != vex::base::CDateTime::nullDateTime() && !m_lastUpdate.text().empty(); }
    // The newest stored state (its alternate when asked and present) and its tick; without
    // stored states the initial state and `nowTicks`.
    CReceivedGameState::StatePtr lastState(bool useAlternate, std::int64_t nowTicks, std::int64_t& tick) const;
};

} // namespace Poker::cdm
