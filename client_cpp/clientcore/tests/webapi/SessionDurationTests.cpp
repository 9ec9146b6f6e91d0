#include "base/CDateTime.h"
#include "clientcore/services/notifications/IQueuedNotificationSink.h"
#include "clientcore/webapi/CSessionDurationManagerImpl.h"
#include "clientcore/webapi/ISessionDurationHost.h"

#include <gtest/gtest.h>

#include <QObject>

#include <map>

namespace Poker::cc::test {
namespace {

using vex::base::CDateTime;
using Result = SessionDurationChangeResult;

class LimitModel : public QObject, public IQueuedNotificationSink {
public:
    void handleNotification(Ntf) override {}
    std::uint32_t handledCategories() override { return 0; }
};

// Records what the manager asks of the application, one line per call.
class Host : public ISessionDurationHost {
public:
    bool isAuthorized() override { return authorized; }
    std::int64_t savePlayerOptions(const Options& options, IQueuedNotificationSink* requester) override
    {
        std::string line = "save";
        for (const auto& [key, value] : options)
            line += " " + key + "=" + value;
        calls.push_back(line + who(requester));
        return ++handles;
    }
    void deletePlayerOptions(const std::vector<std::string>& keys, IQueuedNotificationSink* requester) override
    {
        std::string line = "delete";
        for (const auto& key : keys)
            line += " " + key;
        calls.push_back(line + who(requester));
    }
    void setPlayerOption(const std::string& key, std::uint64_t value) override
    {
        calls.push_back("set " + key + "=" + std::to_string(value));
    }
    void logout(IQueuedNotificationSink* requester) override { calls.push_back("logout" + who(requester)); }
    std::vector<TableWindow> openTableWindows() override { return windows; }
    void closeTableWindow(const TableWindow& window) override
    {
        calls.push_back("close " + window.formId);
        std::erase_if(windows, [&](const TableWindow& w) { return w.formId == window.formId; });
    }
    std::optional<GameState> newestGameState(std::uint64_t tableId, std::int32_t) override
    {
        const auto it = games.find(tableId);
        return it == games.end() ? std::nullopt : std::optional<GameState>(it->second);
    }
    std::string playerDisplayName() override { return ""; }
    std::string loginName() override { return "login"; }
    bool showAutoLogoutMessage(std::int32_t seconds, const std::string& name) override
    {
        calls.push_back("message " + std::to_string(seconds) + " " + name);
        return true;
    }
    IQueuedNotificationSink* applicationSink() override { return &appSink; }

    std::string who(IQueuedNotificationSink* requester) const
    {
        return requester == &appSink ? " [app]" : requester ? " [model]" : "";
    }

    bool authorized = true;
    std::int64_t handles = 0;
    std::vector<std::string> calls;
    std::vector<TableWindow> windows;
    std::map<std::uint64_t, GameState> games;
    LimitModel appSink;
};

class SessionDurationTest : public ::testing::Test {
protected:
    std::string now() const { return clock.toStdString(); }
    void advance(std::int64_t seconds) { clock = CDateTime::addSeconds64(clock, seconds); }
    std::string later(std::int64_t seconds) const { return CDateTime::addSeconds64(clock, seconds).toStdString(); }
    std::vector<std::string> takeCalls() { return std::exchange(host.calls, {}); }

    vex::base::CStringUtf8 clock = "2026-03-10 10:00:00";
    Host host;
    CSessionDurationManagerImpl manager{host, false, [this] { return clock; }};
};

TEST_F(SessionDurationTest, LoadedLimitsBelowTheMinimumRise)
{
    struct Row {
        std::int32_t loaded, kept;
    };
    for (const Row row : {Row{120, 300}, Row{0, -1}, Row{-5, -1}, Row{301, 301}}) {
        manager.setMaxSessionSeconds(row.loaded);
        EXPECT_EQ(manager.maxSessionSeconds(), row.kept) << row.loaded;
    }
}

TEST_F(SessionDurationTest, DailyChangeCodes)
{
    LimitModel model;
    manager.setLimitModel(&model);
    const std::string start = now();
    EXPECT_EQ(manager.requestChangeMaxSessionSeconds(1800), (Result{0, 1})); // no limit yet: at once
    EXPECT_EQ(manager.requestChangeMaxSessionSeconds(900), (Result{0, 2}));  // stricter: at once
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"save MaxSessionSeconds=1800 MaxSessionSecondsChangeTime=" + start + " [model]",
                                                     "save MaxSessionSeconds=900 MaxSessionSecondsChangeTime=" + start + " [model]"}));
    EXPECT_EQ(manager.requestChangeMaxSessionSeconds(900), (Result{0, std::nullopt})); // unchanged

    advance(2 * 86400);
    EXPECT_EQ(manager.requestChangeMaxSessionSeconds(3600), (Result{-5 * 86400, std::nullopt})); // five days to wait
    EXPECT_EQ(manager.requestChangeMaxSessionSeconds(-1), (Result{-5 * 86400, std::nullopt}));   // a removal loosens too

    advance(6 * 86400);
    EXPECT_EQ(manager.requestChangeMaxSessionSeconds(3600), (Result{86400, 3}));
    const std::string due = later(86400);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"save ScheduledMaxSessionSeconds=3600 ScheduledMaxSessionSecondsChangeTime=" + due + " [model]"});
    EXPECT_EQ(manager.requestChangeMaxSessionSeconds(7200), (Result{3363100, std::nullopt})); // one change waits already

    // A stricter limit meanwhile wins at once and takes the waiting change's time.
    EXPECT_EQ(manager.requestChangeMaxSessionSeconds(600), (Result{0, 4}));
    EXPECT_EQ(manager.maxSessionSeconds(), 600);
    EXPECT_FALSE(manager.isChangeScheduled());
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"delete ScheduledMaxSessionSeconds ScheduledMaxSessionSecondsChangeTime",
                                                     "save MaxSessionSeconds=600 MaxSessionSecondsChangeTime=" + due + " [model]"}));

    host.authorized = false;
    EXPECT_EQ(manager.requestChangeMaxSessionSeconds(300), (Result{0, std::nullopt}));
}

TEST_F(SessionDurationTest, ScheduledRaiseTakesEffectAtTheFirstTickAfterItsTime)
{
    manager.setMaxSessionSeconds(1800);
    manager.setScheduledMaxSessionSeconds(3600);
    manager.setScheduledMaxSessionSecondsChangeTime(later(100).c_str());
    manager.start();
    advance(90);
    manager.tick();
    EXPECT_EQ(manager.maxSessionSeconds(), 1800);
    advance(15);
    manager.tick();
    EXPECT_EQ(manager.maxSessionSeconds(), 3600);
    EXPECT_FALSE(manager.isChangeScheduled());
}

TEST_F(SessionDurationTest, LimitWithoutTablesLogsOutAfterTheMessage)
{
    manager.setMaxSessionSeconds(300);
    manager.setSessionSeconds(290);
    manager.start();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{});
    advance(15);
    manager.tick();
    EXPECT_EQ(manager.sessionSeconds(), 305);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"set SessionSeconds=305", "message 300 login", "logout [app]"}));
}

TEST_F(SessionDurationTest, PlayerInARunningHandGetsTheGraceTime)
{
    using Game = ISessionDurationHost::GameState;
    host.windows = {{1, 0, "busy"}, {2, 0, "idle"}, {3, 0, "unseated"}};
    host.games[1] = Game{0, 1, 4, 0x2};     // dealing, seated, in the deal
    host.games[2] = Game{0, 0, 4, 0x2};     // between hands
    host.games[3] = Game{0, 2, 255, 0x2};   // not seated
    manager.setMaxSessionSeconds(300);
    manager.setSessionSeconds(300);
    manager.start(); // the first tick is at the limit
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"set SessionSeconds=300", "close idle", "close unseated"}));
    EXPECT_TRUE(manager.isAutoLogoutPending());

    advance(599);
    manager.tick();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"set SessionSeconds=899"});
    advance(1);
    manager.tick(); // 600 s after the mark: out, hand or not
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"set SessionSeconds=900", "message 300 login", "logout [app]"}));
}

TEST_F(SessionDurationTest, HandOverClosesTheLastTableAndLogsOut)
{
    host.windows = {{1, 0, "busy"}};
    host.games[1] = ISessionDurationHost::GameState{0, 1, 4, 0x2};
    manager.setMaxSessionSeconds(300);
    manager.setSessionSeconds(300);
    manager.start();
    takeCalls();
    host.games[1].seatFlags |= 0x8; // frozen in the deal: may go
    advance(15);
    manager.tick();
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"set SessionSeconds=315", "close busy", "message 300 login", "logout [app]"}));
}

TEST_F(SessionDurationTest, NewUtcDayStartsTheCountAgain)
{
    clock = "2026-03-10 23:59:50";
    manager.setSessionSeconds(1000);
    manager.start();
    advance(600); // 00:09:50 next day, a save is due
    manager.tick();
    EXPECT_EQ(manager.sessionSeconds(), 0);
    EXPECT_EQ(manager.sessionStartingTime().toStdString(), "2026-03-11 00:09:50");
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"save SessionStartingTime=2026-03-11 00:09:50 SessionSeconds=0"});
    advance(15);
    manager.tick();
    EXPECT_EQ(manager.sessionSeconds(), 15);
}

TEST_F(SessionDurationTest, PeriodModeOnlyTightensAndEndsWithItsPeriod)
{
    CSessionDurationManagerImpl period{host, true, [this] { return clock; }};
    const std::string from = now(), to = later(3600);
    EXPECT_EQ(period.requestSetMaxSessionSecondsForPeriod(1200, from.c_str(), to.c_str()), (Result{0, 1}));
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"save MaxSessionSeconds=1200 MaxSessionSecondsFromStamp=" + from +
                                                    " MaxSessionSecondsToStamp=" + to + " MaxSessionSecondsChangeTime=" + from + " [app]"});
    struct Row {
        std::int32_t seconds;
        std::string to;
    };
    for (const Row& row : {Row{1300, to}, Row{0, to}, Row{600, later(1800)}, Row{600, "not a date"}})
        EXPECT_EQ(period.requestSetMaxSessionSecondsForPeriod(row.seconds, from.c_str(), row.to.c_str()), (Result{-1, std::nullopt}))
            << row.seconds << " " << row.to;
    EXPECT_EQ(period.requestSetMaxSessionSecondsForPeriod(600, from.c_str(), later(7200).c_str()).code, 0);
    EXPECT_EQ(period.requestChangeMaxSessionSeconds(3600).code, -604800); // no scheduling in this mode
    takeCalls();

    period.start();
    advance(7200);
    period.tick();
    EXPECT_EQ(period.maxSessionSeconds(), -1);
    EXPECT_EQ(period.sessionSeconds(), 0);
    EXPECT_TRUE(period.isCounting());
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"delete MaxSessionSeconds MaxSessionSecondsChangeTime SessionSeconds "
                                                    "SessionStartingTime MaxSessionSecondsFromStamp MaxSessionSecondsToStamp [app]"});
}

} // namespace
} // namespace Poker::cc::test
