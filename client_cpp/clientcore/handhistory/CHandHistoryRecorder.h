#pragma once

#include "base/CStringUtf8.h"
#include "protocol/records/CTableInfoPermanent.h"
#include "protocol/records/CTournamentInfoEx.h"

#include <cstdint>

namespace Poker::cc {

class IHandHistoryContext;

// The hands-history options of a session and what the data model does with them: after every
// applied game state of a table it asks for the hand to be written into the player's folder, and
// after a written hand and after a login it deletes the files older than the days to keep.
// Usage (a headless client playing hands):
//   CHandHistoryRecorder recorder(context);
//   recorder.setOptions(true, "/tmp/hands", 30);
//   recorder.setPlayer(login, nick, playerId);     // once logged in; runs the clean-up
//   recorder.onGameStateApplied(table, tournament, state.m_gameId); // after each stored state
class CHandHistoryRecorder {
public:
    explicit CHandHistoryRecorder(IHandHistoryContext& context) : m_context(context) {}

    // `days` below 0 keeps every file.
    void setOptions(bool save, const vex::base::CStringUtf8& folder, std::int32_t days);
    // The player whose folder the hands go to; runs the clean-up of the folder as after a login.
    void setPlayer(const vex::base::CStringUtf8& login, const vex::base::CStringUtf8& nick, std::uint64_t playerId);

    // Empty while saving is off, no folder is configured or no player is known.
    const vex::base::CStringUtf8& playerFolder() const noexcept { return m_playerFolder; }

    // Writes the game's hand when it has just finished; true when it was written (or abandoned
    // for good). The tournament record is empty for a cash table.
    bool onGameStateApplied(const CTableInfoPermanent& table, const CTournamentInfoEx& tournament, std::uint64_t gameId);

private:
    void updatePlayerFolder();
    void removeOldFiles() const;

    IHandHistoryContext& m_context;
    bool m_save = false;
    vex::base::CStringUtf8 m_folder;
    std::int32_t m_days = -1;
    vex::base::CStringUtf8 m_login;
    vex::base::CStringUtf8 m_nick;
    std::uint64_t m_playerId = 0;
    bool m_playerKnown = false;
    vex::base::CStringUtf8 m_playerFolder;
};

} // namespace Poker::cc
