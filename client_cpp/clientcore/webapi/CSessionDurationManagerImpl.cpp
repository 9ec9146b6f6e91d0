#include "clientcore/webapi/CSessionDurationManagerImpl.h"

#include "base/CDateTime.h"
#include "clientcore/services/notifications/IQueuedNotificationSink.h"
#include "clientcore/webapi/ISessionDurationHost.h"

namespace Poker::cc {

CSessionDurationManagerImpl::~CSessionDurationManagerImpl() { m_limitModel.clear(); }

IQueuedNotificationSink* CSessionDurationManagerImpl::requester()
{
    if (auto* sink = dynamic_cast<IQueuedNotificationSink*>(m_limitModel.data()))
        return sink;
    return m_host.applicationSink();
}

bool CSessionDurationManagerImpl::canCloseTableNow(std::uint64_t tableId, std::int32_t entryIndex)
{
    const auto state = m_host.newestGameState(tableId, entryIndex);
    if (!state)
        return false;
    constexpr std::int32_t kDeal = 1, kShowdown = 2, kNoSeat = 255;
    return (state->flags & (1u << 6)) != 0 || (state->tableState != kDeal && state->tableState != kShowdown) ||
           state->clientSeat == kNoSeat || (state->seatFlags & (1u << 1)) == 0 || (state->seatFlags & (1u << 3)) != 0;
}

void CSessionDurationManagerImpl::onSessionLimitReached()
{
    std::size_t left = 0;
    for (const auto& window : m_host.openTableWindows()) {
        if (canCloseTableNow(window.tableId, window.entryIndex))
            m_host.closeTableWindow(window);
        else
            ++left;
    }
    const auto current = now();
    const bool graceOver = m_autoLogoutPending &&
                           vex::base::timeDiff64(current, m_autoLogoutPendingSince) >= kAutoLogoutGraceSeconds;
    if (graceOver || left == 0) {
        std::string name = m_host.playerDisplayName();
        if (name.empty())
            name = m_host.loginName();
        m_host.showAutoLogoutMessage(maxSessionSeconds(), name);
        m_host.logout(requester());
        return;
    }
    if (!m_autoLogoutPending) {
        m_autoLogoutPending = true;
        m_autoLogoutPendingSince = current;
    }
}

} // namespace Poker::cc
