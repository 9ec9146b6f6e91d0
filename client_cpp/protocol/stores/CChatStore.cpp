#include "protocol/stores/CChatStore.h"

#include "base/Clock.h"

#include <cmath>
#include <utility>

namespace Poker {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;

namespace {

// Milliseconds from `earlier` to `later` on a 32-bit tick counter that may have wrapped in
// between: modular subtraction, so a wrap neither freezes nor opens the guard.
double secondsBetween(std::int32_t earlier, std::int32_t later) noexcept
{
    const std::uint32_t elapsed = static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier);
    return static_cast<double>(elapsed) / 1000.0;
}

std::int32_t processTicks()
{
    // The low 32 bits: the counter the guard's arithmetic expects to wrap.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(vex::base::getTicks()));
}

} // namespace

CChatStore::CChatStore(Owner owner) : m_owner(std::move(owner))
{
    if (!m_owner.ticks)
        m_owner.ticks = &processTicks;
}

void CChatStore::addMessage(const CChatMessageInfo& message)
{
    CCriticalSectionLocker guard(m_lock);
    if (!m_messages.empty()) {
        const CChatMessageInfo& last = m_messages.back();
        // Resent history after a reconnect: older lines and an exact repeat of the newest go.
        if (message.creationTime < last.creationTime || message == last)
            return;
    }
    m_messages.push_back(message);
    const std::uint64_t ownId = m_owner.playerId ? m_owner.playerId() : 0;
    if (message.authorId != ownId) {
        if (m_unreadCount == 0)
            m_firstUnreadIndex = static_cast<std::int64_t>(m_messages.size()) - 1;
        ++m_unreadCount;
    }
}

std::vector<CChatMessageInfo> CChatStore::getMessages(std::uint64_t start) const
{
    CCriticalSectionLocker guard(m_lock);
    if (start >= m_messages.size())
        return {};
    return {m_messages.begin() + static_cast<std::ptrdiff_t>(start), m_messages.end()};
}

void CChatStore::markReadUpTo(const CStringUtf8& creationTime)
{
    CCriticalSectionLocker guard(m_lock);
    if (m_unreadCount == 0 || m_firstUnreadIndex < 0)
        return;
    auto index = static_cast<std::size_t>(m_firstUnreadIndex);
    while (index < m_messages.size() && m_messages[index].creationTime <= creationTime) {
        ++index;
        if (m_unreadCount > 0)
            --m_unreadCount;
    }
    m_firstUnreadIndex = static_cast<std::int64_t>(index);
}

std::uint64_t CChatStore::unreadCount() const
{
    CCriticalSectionLocker guard(m_lock);
    return m_unreadCount;
}

std::int64_t CChatStore::firstUnreadIndex() const
{
    CCriticalSectionLocker guard(m_lock);
    return m_firstUnreadIndex;
}

std::int64_t CChatStore::waitSeconds() const
{
    if (m_sendTimes.size() < kBurstPosts)
        return 0;
    if (secondsBetween(m_sendTimes.front(), m_sendTimes.back()) > kBurstSeconds)
        return 0;
    const double remaining = kPauseSeconds - secondsBetween(m_sendTimes.back(), m_owner.ticks());
    return remaining > 0.0 ? static_cast<std::int64_t>(std::trunc(remaining)) : 0;
}

bool CChatStore::canSend() const
{
    if (!m_owner.mayPostToLobbyChat || !m_owner.mayPostToLobbyChat())
        return false;
    return waitSeconds() == 0;
}

void CChatStore::registerSend()
{
    m_sendTimes.push_back(m_owner.ticks());
    while (m_sendTimes.size() > kBurstPosts)
        m_sendTimes.pop_front();
}

std::int64_t CChatStore::secondsUntilSendAllowed() const
{
    return waitSeconds();
}

} // namespace Poker
