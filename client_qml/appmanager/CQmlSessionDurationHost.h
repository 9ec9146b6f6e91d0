#pragma once

#include "clientcore/webapi/ISessionDurationHost.h"

namespace Poker::cc {

class CQmlAppManager;

// The application side of the session-duration manager: player options, logout and the session
// facts go through the manager's data model, table windows through its forms manager, and the
// auto-logout message to its main form. Without a data model or forms manager nothing is sent
// and nothing is open. Owned by the manager, which drops its session-duration manager before
// this host. GUI thread only.
class CQmlSessionDurationHost final : public ISessionDurationHost {
public:
    explicit CQmlSessionDurationHost(CQmlAppManager& manager) : m_manager(manager) {}

    bool isAuthorized() override;
    std::int64_t savePlayerOptions(const Options& options, IQueuedNotificationSink* requester) override;
    void deletePlayerOptions(const std::vector<std::string>& keys, IQueuedNotificationSink* requester) override;
    void setPlayerOption(const std::string& key, std::uint64_t value) override;
    void logout(IQueuedNotificationSink* requester) override;
    std::vector<TableWindow> openTableWindows() override;
    void closeTableWindow(const TableWindow& window) override;
    std::optional<GameState> newestGameState(std::uint64_t tableId, std::int32_t entryIndex) override;
    std::string playerDisplayName() override;
    std::string loginName() override;
    bool showAutoLogoutMessage(std::int32_t maxSessionSeconds, const std::string& name) override;
    IQueuedNotificationSink* applicationSink() override;

private:
    CQmlAppManager& m_manager;
};

} // namespace Poker::cc
