#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace Poker {
class CMessage;
}

namespace Poker::cc {

class CPersistentGameOptions;
class IPlayerOptionsHost;

// What the client does with the server's answers to its option requests: a read answer
// ("CustomOptionsList") puts every received value into the options without sending it back; a
// confirmed save or delete ("Result" 0) removes the local copies the save migrated and settles
// the notes it carried. Also asks for the notes and avatar marks of seated players, at most once
// per five minutes per player. GUI thread.
class CServerPlayerOptions {
public:
    // Monotonic milliseconds; tests pass their own clock.
    using Ticks = std::function<std::int64_t()>;
    static constexpr std::int64_t kSeatedPlayerRefreshMs = 300000;

    CServerPlayerOptions(CPersistentGameOptions& options, IPlayerOptionsHost& host, Ticks ticks = {});

    // The answer to one of the manager's own "CustomOptionsQuery" or "GetFullPlayerOptionsList"
    // requests. Raises ELogicError when a message lacks the fields of its type.
    void onPlayerOptionsAnswer(const CMessage& request, const CMessage& answer);
    // The note and avatar mark of each seated player but the logged-in one, unless asked for
    // recently or still on their way.
    void requestSeatedPlayersOptions(const std::vector<std::uint64_t>& playerIds);
    // Drops the note and deletes it on the server.
    void removePlayerNote(std::uint64_t playerId);
    // Back to the values before the first answer (logout).
    void reset();

    bool considerReRegisterInSpin() const { return m_considerReRegisterInSpin; }
    bool dailyResetStatistics() const { return m_dailyResetStatistics; }
    std::int32_t playerCustomSubRate() const { return m_playerCustomSubRate; }
    bool showLoginMessage() const { return m_showLoginMessage; }

private:
    struct ReadPass;
    using Rule = std::function<void(CServerPlayerOptions&, ReadPass&, const vex::base::CStringUtf8&)>;
    static const std::unordered_map<std::string, Rule>& readRules();
    static const std::unordered_map<std::string, Rule>& sessionRules();

    void applyRead(const CMessage& request, const CMessage& answer);
    void applyOption(ReadPass& pass, const vex::base::CStringUtf8& key, const vex::base::CStringUtf8& value);
    void finishRead(ReadPass& pass, bool fullRead);
    void confirmSave(const CMessage& request, const CMessage& answer);
    void removeLocalCopy(const vex::base::CStringUtf8& key);
    bool sessionRulesActive() const;
    bool recentlyAsked(const std::unordered_map<std::uint64_t, std::int64_t>& times, std::uint64_t id) const;

    CPersistentGameOptions& m_options;
    IPlayerOptionsHost& m_host;
    Ticks m_ticks;
    bool m_considerReRegisterInSpin = true;
    bool m_dailyResetStatistics = false;
    std::int32_t m_playerCustomSubRate = -1;
    bool m_showLoginMessage = true;
    std::unordered_map<std::uint64_t, std::int64_t> m_noteRequestTimes;
    std::unordered_map<std::uint64_t, std::int64_t> m_backlightRequestTimes;
};

} // namespace Poker::cc
