#pragma once

#include "clientcore/webapi/ISessionDurationHost.h"

#include <optional>
#include <string>
#include <vector>

namespace Poker::cc::test {

// A session-duration host with nothing to close, save or show: for tests in which the limits
// only need to exist or to read their option values.
class QuietSessionHost : public ISessionDurationHost {
public:
    bool isAuthorized() override { return true; }
    std::int64_t savePlayerOptions(const Options&, IQueuedNotificationSink*) override { return 1; }
    void deletePlayerOptions(const std::vector<std::string>&, IQueuedNotificationSink*) override {}
    void setPlayerOption(const std::string&, std::uint64_t) override {}
    void logout(IQueuedNotificationSink*) override {}
    std::vector<TableWindow> openTableWindows() override { return {}; }
    void closeTableWindow(const TableWindow&) override {}
    std::optional<GameState> newestGameState(std::uint64_t, std::int32_t) override { return std::nullopt; }
    std::string playerDisplayName() override { return {}; }
    std::string loginName() override { return {}; }
    bool showAutoLogoutMessage(std::int32_t, const std::string&) override { return true; }
    IQueuedNotificationSink* applicationSink() override { return nullptr; }
};

} // namespace Poker::cc::test
