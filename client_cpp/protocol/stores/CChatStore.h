#pragma once

#include "base/CCriticalSection.h"
#include "base/CStringUtf8.h"
#include "protocol/records/CChatMessageInfo.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace Poker {

// The lobby chat: every lobby line received in this process, the unread counter of the lobby
// chat window and the anti-flood guard that decides whether the player may post now.
// History and unread state are locked (lines arrive on the worker thread, the window reads
// on the user-interface thread); the guard is used from the user-interface thread only.
class CChatStore {
public:
    // What the store needs of its owner, the client data model.
    struct Owner {
        std::function<std::uint64_t()> playerId;       // the player's own id (0: not logged in)
        std::function<bool()> mayPostToLobbyChat;      // system permission "system.lobbychat.send"
        // The process tick clock in milliseconds; it is taken as 32 bits and may wrap.
        std::function<std::int32_t()> ticks;
    };

    // The guard's fixed figures: after kBurstPosts posts within kBurstSeconds the player waits
    // kPauseSeconds after the last of them.
    static constexpr std::size_t kBurstPosts = 4;
    static constexpr double kBurstSeconds = 8.0;
    static constexpr double kPauseSeconds = 900.0;

    explicit CChatStore(Owner owner);
    CChatStore(const CChatStore&) = delete;
    CChatStore& operator=(const CChatStore&) = delete;

    // Appends a line unless it is older than the newest stored line or repeats it exactly.
    void addMessage(const CChatMessageInfo& message);
    // Copies of the lines from `start` on (0: all; past the end: none).
    std::vector<CChatMessageInfo> getMessages(std::uint64_t start) const;
    // Marks read every line created up to `creationTime` (a "YYYY-MM-DD hh:mm:ss" text).
    void markReadUpTo(const vex::base::CStringUtf8& creationTime);
    std::uint64_t unreadCount() const;
    // Index of the first unread line; -1 until a line of another author arrived.
    std::int64_t firstUnreadIndex() const;

    bool canSend() const;
    void registerSend();
    std::int64_t secondsUntilSendAllowed() const;

private:
    // Whole seconds the player still has to wait; 0 when the guard does not hold.
    std::int64_t waitSeconds() const;

    Owner m_owner;
    mutable vex::base::CCriticalSection m_lock;
    std::vector<CChatMessageInfo> m_messages;
    std::uint64_t m_unreadCount = 0;
    std::int64_t m_firstUnreadIndex = -1;
    std::deque<std::int32_t> m_sendTimes; // oldest first, at most kBurstPosts
};

} // namespace Poker
