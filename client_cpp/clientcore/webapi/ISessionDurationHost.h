#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Poker::cc {

class IQueuedNotificationSink;

// What the session-duration manager needs of the application: the player options on the
// server, the open table windows with their newest game states, the auto-logout message and the
// logout. The application core implements it.
class ISessionDurationHost {
public:
    using Options = std::vector<std::pair<std::string, std::string>>;
    struct TableWindow {
        std::uint64_t tableId = 0;
        std::int32_t entryIndex = 0;
        std::string formId;
    };
    // The parts of a game state that say whether the client takes part in a running hand.
    struct GameState {
        std::uint32_t flags = 0;
        std::int32_t tableState = 0; // 1 Deal, 2 Showdown
        std::int32_t clientSeat = 255;
        std::uint32_t seatFlags = 0;
    };

    virtual bool isAuthorized() = 0;
    // Returns the handle of the save request.
    virtual std::int64_t savePlayerOptions(const Options& options, IQueuedNotificationSink* requester) = 0;
    virtual void deletePlayerOptions(const std::vector<std::string>& keys, IQueuedNotificationSink* requester) = 0;
    virtual void setPlayerOption(const std::string& key, std::uint64_t value) = 0;
    virtual void logout(IQueuedNotificationSink* requester) = 0;
    virtual std::vector<TableWindow> openTableWindows() = 0;
    virtual void closeTableWindow(const TableWindow& window) = 0;
    // The newest game state of the last game recorded for the table and entry; none without games.
    virtual std::optional<GameState> newestGameState(std::uint64_t tableId, std::int32_t entryIndex) = 0;
    virtual std::string playerDisplayName() = 0;
    virtual std::string loginName() = 0;
    // False when there is no main form to show it.
    virtual bool showAutoLogoutMessage(std::int32_t maxSessionSeconds, const std::string& name) = 0;
    // The application manager's own sink, the requester when no limit model is there.
    virtual IQueuedNotificationSink* applicationSink() = 0;

protected:
    ~ISessionDurationHost() = default;
};

} // namespace Poker::cc
