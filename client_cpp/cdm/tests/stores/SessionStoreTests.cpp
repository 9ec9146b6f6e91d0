#include "base/CDateTime.h"
#include "base/Clock.h"
#include "cdm/stores/CSessionStore.h"

#include <gtest/gtest.h>

namespace Poker::cdm {
namespace {

using vex::base::CDateTime;
using vex::base::CStringUtf8;

// Fixes the wall clock for one test; 1700000000000 ms is 2023-11-14 22:13:20 UTC.
class FixedClock {
public:
    explicit FixedClock(std::int64_t millis) : m_millis(millis)
    {
        vex::base::setTimeSource([this] { return m_millis; });
    }
    ~FixedClock() { vex::base::setTimeSource({}); }
    void advanceSeconds(std::int64_t seconds) { m_millis += seconds * 1000; }

private:
    std::int64_t m_millis;
};

CLoginAcceptance accepted()
{
    return *CLoginAcceptance::fromResult(2, "1001");
}

TEST(LoginAcceptance, OnlyAnAcceptedLoginWithAPlayerIdPasses)
{
    struct Case {
        std::int32_t code;
        const char* text;
        std::uint64_t playerId; // 0: refused
    };
    const Case cases[] = {
        {2, "1001", 1001},
        {2, "18446744073709551615", 18446744073709551615ull},
        {2, "18446744073709551616", 0}, // beyond 64 bits
        {2, "0", 0},                    // no player
        {2, "", 0},
        {2, "-5", 0},
        {2, "+5", 0},
        {2, " 5", 0},
        {2, "5 ", 0},
        {2, "12ab", 0},
        {3, "1001", 0}, // refused login
        {1, "1001", 0},
        {26, "1001", 0},
    };
    for (const Case& c : cases) {
        const auto acceptance = CLoginAcceptance::fromResult(c.code, c.text);
        EXPECT_EQ(acceptance.has_value(), c.playerId != 0) << c.code << " '" << c.text << "'";
        if (acceptance) {
            EXPECT_EQ(acceptance->playerId(), c.playerId);
        }
    }
}

TEST(SessionStore, CredentialsAndHasCredentials)
{
    CSessionStore store;
    EXPECT_FALSE(store.hasCredentials());
    store.setSavedToken("token-1"); // a token alone is enough for an automatic login
    EXPECT_TRUE(store.hasCredentials());

    store.setLogin("alice");
    store.setPassword("alice-pass");
    store.setKeepLoggedIn(true);
    const CSessionCredentials copy = store.credentials();
    EXPECT_EQ(copy.login, "alice");
    EXPECT_EQ(copy.password, "alice-pass");
    EXPECT_EQ(copy.savedToken, "token-1");
    EXPECT_TRUE(copy.keepLoggedIn);

    store.clearCredentials();
    EXPECT_FALSE(store.hasCredentials());
    EXPECT_EQ(store.login(), "");
    EXPECT_EQ(store.password(), "");
    EXPECT_EQ(store.savedToken(), "");
    EXPECT_TRUE(store.keepLoggedIn()); // kept: it is the user's choice, not a credential
}

TEST(SessionStore, SessionStartIsStampedOnceAndKeptOverReconnections)
{
    FixedClock clock(1700000000000);
    CSessionStore store;
    EXPECT_EQ(store.sessionStart().text(), "0000-00-00 00:00:00");
    store.setAuthorizationRequiredShown(true);

    store.markLoggedIn(accepted());
    EXPECT_TRUE(store.isLoggedIn());
    EXPECT_FALSE(store.authorizationRequiredShown());
    EXPECT_EQ(store.sessionStart().text(), "2023-11-14 22:13:20");

    // The connection drops and the session logs in again a minute later.
    store.clearLoggedIn();
    store.resetLobbyState();
    EXPECT_FALSE(store.isLoggedIn());
    clock.advanceSeconds(60);
    store.markLoggedIn(accepted());
    EXPECT_EQ(store.sessionStart().text(), "2023-11-14 22:13:20");

    // Logout forgets the start and the start balances; the next login stamps anew.
    store.setStartBalance('R', 500);
    store.forgetSessionStart();
    EXPECT_EQ(store.sessionStart().text(), "0000-00-00 00:00:00");
    EXPECT_TRUE(store.startBalances().empty());
    store.markLoggedIn(accepted());
    EXPECT_EQ(store.sessionStart().text(), "2023-11-14 22:14:20");
}

TEST(SessionStore, StartBalancesOverwriteSoCallersTestFirst)
{
    CSessionStore store;
    EXPECT_FALSE(store.hasStartBalance('R'));
    EXPECT_EQ(store.startBalance('R'), 0);
    store.setStartBalance('R', 1500);
    store.setStartBalance('R', 1700);
    store.setStartBalance('P', -3);
    EXPECT_TRUE(store.hasStartBalance('R'));
    EXPECT_EQ(store.startBalance('R'), 1700);
    EXPECT_EQ(store.startBalances(), (std::map<std::int32_t, std::int64_t>{{'P', -3}, {'R', 1700}}));
}

TEST(SessionStore, LobbyStateCopyAndReset)
{
    FixedClock clock(1700000000000);
    CSessionStore store;
    store.setConnected(true);
    CLobbyStateInfo state;
    state.chatDisabled = true;
    state.upTime = 86400;
    state.activePlayers = 120;
    state.playingPlayersEffective = 77;
    state.nonSeatedPlayers = 9;
    state.addJackpot('R', 'B', 250000);
    store.applyLobbyState(state);
    EXPECT_EQ(store.lobbyState().activePlayers, 120);
    EXPECT_EQ(store.lobbyState().jackpots.size(), 1u);
    EXPECT_EQ(store.lobbyStateTime().text(), "2023-11-14 22:13:20");

    // Applying the store's own copy keeps its jackpots.
    const CLobbyStateInfo copy = store.lobbyState();
    store.applyLobbyState(copy);
    EXPECT_EQ(store.lobbyState().jackpots.size(), 1u);

    clock.advanceSeconds(30);
    store.resetLobbyState();
    EXPECT_FALSE(store.isConnected());
    const CLobbyStateInfo reset = store.lobbyState();
    EXPECT_FALSE(reset.chatDisabled);
    EXPECT_EQ(reset.upTime, 0);
    EXPECT_EQ(reset.activePlayers, 0);
    EXPECT_EQ(reset.nonSeatedPlayers, 0);
    EXPECT_TRUE(reset.jackpots.empty());
    EXPECT_EQ(store.lobbyStateTime().text(), "2023-11-14 22:13:20"); // the last applied state's time
}

} // namespace
} // namespace Poker::cdm
