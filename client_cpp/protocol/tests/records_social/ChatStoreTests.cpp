#include "protocol/stores/CChatStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Poker {
namespace {

constexpr std::uint64_t kOwnId = 42;

// A store whose clock and permission the test sets.
struct ChatFixture {
    std::int32_t now = 0;
    bool permitted = true;
    CChatStore store{CChatStore::Owner{[] { return kOwnId; }, [this] { return permitted; }, [this] { return now; }}};
};

CChatMessageInfo line(const char* time, std::uint64_t author, const char* text = "hello")
{
    CChatMessageInfo m;
    m.creationTime = time;
    m.authorId = author;
    m.message = text;
    return m;
}

TEST(ChatStore, OrderingAndRepeatsOfResentHistory)
{
    ChatFixture f;
    f.store.addMessage(line("2024-05-01 10:00:05", 7));
    f.store.addMessage(line("2024-05-01 10:00:04", 7));            // older: dropped
    f.store.addMessage(line("2024-05-01 10:00:05", 7));            // exact repeat: dropped
    f.store.addMessage(line("2024-05-01 10:00:05", 7, "again"));   // same second, other text: kept
    const auto all = f.store.getMessages(0);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].message, "again");
    EXPECT_EQ(f.store.unreadCount(), 2u);
    EXPECT_EQ(f.store.getMessages(1).size(), 1u);
    EXPECT_TRUE(f.store.getMessages(2).empty());
    EXPECT_TRUE(f.store.getMessages(1000).empty());
}

TEST(ChatStore, UnreadCountingAndMarkingRead)
{
    ChatFixture f;
    f.store.addMessage(line("2024-05-01 10:00:01", kOwnId)); // own line: stored, not counted
    EXPECT_EQ(f.store.unreadCount(), 0u);
    EXPECT_EQ(f.store.firstUnreadIndex(), -1);
    f.store.addMessage(line("2024-05-01 10:00:02", 7));
    f.store.addMessage(line("2024-05-01 10:00:03", kOwnId));
    f.store.addMessage(line("2024-05-01 10:00:04", 8));
    EXPECT_EQ(f.store.firstUnreadIndex(), 1);
    EXPECT_EQ(f.store.unreadCount(), 2u);

    f.store.markReadUpTo("2024-05-01 10:00:01"); // before the first unread line: nothing
    EXPECT_EQ(f.store.firstUnreadIndex(), 1);
    EXPECT_EQ(f.store.unreadCount(), 2u);

    f.store.markReadUpTo("2024-05-01 10:00:03"); // passes line 1 and the own line 2
    EXPECT_EQ(f.store.firstUnreadIndex(), 3);
    EXPECT_EQ(f.store.unreadCount(), 0u);        // stops at 0

    f.store.markReadUpTo("2099-01-01 00:00:00"); // count already 0: nothing moves
    EXPECT_EQ(f.store.firstUnreadIndex(), 3);

    f.store.addMessage(line("2024-05-01 10:00:05", 9)); // a new line after the count returned to 0
    EXPECT_EQ(f.store.firstUnreadIndex(), 4);
    f.store.markReadUpTo("2099-01-01 00:00:00");
    EXPECT_EQ(f.store.firstUnreadIndex(), 5); // one past the end
    EXPECT_EQ(f.store.unreadCount(), 0u);
}

// The anti-flood guard over an injected tick clock: posts at the given ticks, then the
// answers at `askAt`.
TEST(ChatStore, FloodGuardTimedCases)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        const char* name;
        std::vector<std::int32_t> posts;
        std::int32_t askAt;
        bool canSend;
        std::int64_t seconds;
    } cases[] = {
        {"three posts in one second", {0, 300, 600}, 700, true, 0},
        {"four within 8 s, a few ms later", {0, 100, 200, 300}, 305, false, 899},
        {"four within 8 s, one second later", {0, 100, 200, 300}, 1305, false, 898},
        {"span of exactly 8 s still counts", {0, 1000, 2000, 8000}, 8000, false, 900},
        {"four spread over 8.5 s", {0, 3000, 6000, 8500}, 8600, true, 0},
        {"899.5 s after the burst", {0, 100, 200, 300}, 300 + 899500, true, 0},
        {"899 s after the burst", {0, 100, 200, 300}, 300 + 899000, false, 1},
        {"only the last four count", {-20000, 0, 100, 200, 300}, 400, false, 899},
        // The 32-bit tick counter wraps inside the burst and before the question: the guard
        // neither holds forever nor lets the flood through.
        {"burst across the wrap", {kMax - 1000, kMax - 500, kMin + 100, kMin + 500}, kMin + 1500, false, 899},
        {"wrap after the burst, pause over", {kMax - 300, kMax - 200, kMax - 100, kMax}, kMin + 900000, true, 0},
        {"wrap after the burst, pause running", {kMax - 300, kMax - 200, kMax - 100, kMax}, kMin + 1000, false, 898},
        {"spread across the wrap", {kMax - 9000, kMax - 5000, kMax, kMin + 100}, kMin + 200, true, 0},
    };
    for (const auto& c : cases) {
        ChatFixture f;
        for (std::int32_t t : c.posts) {
            f.now = t;
            f.store.registerSend();
        }
        f.now = c.askAt;
        EXPECT_EQ(f.store.canSend(), c.canSend) << c.name;
        EXPECT_EQ(f.store.secondsUntilSendAllowed(), c.seconds) << c.name;
    }
}

TEST(ChatStore, FloodGuardNeedsThePermission)
{
    ChatFixture f;
    f.permitted = false;
    EXPECT_FALSE(f.store.canSend());
    EXPECT_EQ(f.store.secondsUntilSendAllowed(), 0);
    f.permitted = true;
    EXPECT_TRUE(f.store.canSend());
}

} // namespace
} // namespace Poker
