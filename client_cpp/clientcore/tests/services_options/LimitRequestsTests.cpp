#include "clientcore/services/options/CLimitRequests.h"
#include "protocol/money/CCurrenciesStore.h"
#include "protocol/money/CCurrencyInfo.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Poker::cc::CLimitRequests;
using Request = CLimitRequests::Request;

constexpr int kDeposit = 2; // any operation number of an amount limit
constexpr int kDollars = 'D';

class LimitRequestsTest : public ::testing::Test {
protected:
    CLimitRequests m_limits{[this](const Request& r) {
                                m_sent.push_back(r);
                                return static_cast<std::uint32_t>(100 + m_sent.size());
                            },
                            [this] { return m_gateOpen; }, &m_sink};
    void holdLimit(int moneyType, int operation, std::int64_t amount, const char* start, const char* end)
    {
        Poker::CPlayerLimitsInfo info;
        info.m_limits[operation] = {start, end, amount, 0, 0};
        m_limits.setLimits(moneyType, info);
    }
    std::vector<Request> m_sent;
    bool m_gateOpen = true;
    int m_sink = 0;
};

TEST_F(LimitRequestsTest, ClosedGateSendsNothing)
{
    m_gateOpen = false;
    EXPECT_EQ(m_limits.changeGamingLimit({0, true, 500, kDollars, {}, {}, nullptr}), 0u);
    EXPECT_EQ(m_limits.changeAmountLimit({kDeposit, true, 5, kDollars, {}, {}, nullptr}), 0u);
    EXPECT_EQ(m_limits.changeTimeRestriction({CLimitRequests::kCoolingOff, true, 90, '_', {}, {}, nullptr}), 0u);
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(LimitRequestsTest, FixedOperationsCarryTheirNumberAndARequester)
{
    int own = 0;
    EXPECT_EQ(m_limits.changeMttBuyInLimit({0, true, 500, kDollars, "a", "b", nullptr}), 101u);
    EXPECT_EQ(m_limits.changeSngBuyInLimit({0, false, 0, kDollars, {}, {}, &own}), 102u);
    ASSERT_EQ(m_sent.size(), 2u);
    EXPECT_EQ(m_sent[0].operation, CLimitRequests::kMttBuyIn);
    EXPECT_EQ(m_sent[0].requester, &m_sink);
    EXPECT_EQ(m_sent[1].operation, CLimitRequests::kSngBuyIn);
    EXPECT_EQ(m_sent[1].requester, &own);
}

TEST_F(LimitRequestsTest, AmountLimitsAreSentOnlyWhenTheyChangeSomething)
{
    struct Row {
        bool holds;     // the record of the money type holds a deposit limit
        bool active;
        std::int64_t value;
        const char* end;
        bool sent;
    };
    const Row rows[] = {
        {false, false, 0, "", false},                  // off, and already off
        {true, false, 0, "", true},                    // turning a held limit off
        {true, true, 300, "2027-01-01 00:00:00", false}, // same value and dates
        {true, true, 300, "2027-02-01 00:00:00", true},  // only the end differs
        {true, true, 400, "2027-01-01 00:00:00", true},
        {false, true, 300, "2027-01-01 00:00:00", true},
    };
    for (const Row& row : rows) {
        m_sent.clear();
        Poker::CPlayerLimitsInfo info;
        if (row.holds)
            info.m_limits[kDeposit] = {"2026-01-01 00:00:00", "2027-01-01 00:00:00", 300, 0, 0};
        m_limits.setLimits(kDollars, info);
        m_limits.changeAmountLimit({kDeposit, row.active, row.value, kDollars, "2026-01-01 00:00:00", row.end, nullptr});
        EXPECT_EQ(m_sent.size(), row.sent ? 1u : 0u) << row.holds << row.active << row.value << row.end;
    }
    // Without any record for the money type the request always goes out.
    m_sent.clear();
    m_limits.clearLimits();
    m_limits.changeAmountLimit({kDeposit, false, 0, kDollars, {}, {}, nullptr});
    EXPECT_EQ(m_sent.size(), 1u);
}

TEST_F(LimitRequestsTest, TimeRestrictionsAreSentInWholeMinutesUnlessUnchanged)
{
    m_limits.changeTimeRestriction({CLimitRequests::kCoolingOff, true, 90, '_', {}, {}, nullptr});
    m_limits.changeTimeRestriction({CLimitRequests::kCoolingOff, true, 59, '_', {}, {}, nullptr});
    ASSERT_EQ(m_sent.size(), 2u);
    EXPECT_EQ(m_sent[0].value, 1);
    EXPECT_EQ(m_sent[1].value, 0);

    m_sent.clear();
    holdLimit('_', CLimitRequests::kSelfRestriction, 0, "2026-03-01 10:00:00", "2026-03-02 10:00:00");
    m_limits.changeTimeRestriction({CLimitRequests::kSelfRestriction, true, 86400, '_', {}, {}, nullptr});
    EXPECT_TRUE(m_sent.empty()); // the same one day
    m_limits.changeTimeRestriction({CLimitRequests::kSelfRestriction, true, 2 * 86400, '_', {}, {}, nullptr});
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0].value, 2880);

    // A held restriction with a null date counts as 0 seconds long.
    m_sent.clear();
    holdLimit('_', CLimitRequests::kSelfRestriction, 0, "0000-00-00 00:00:00", "2026-03-02 10:00:00");
    m_limits.changeTimeRestriction({CLimitRequests::kSelfRestriction, true, 0, '_', {}, {}, nullptr});
    EXPECT_TRUE(m_sent.empty());
}

} // namespace

namespace {

// Limits exist for real-money currencies that can be played or deposited, and for no currency.
TEST(LimitMoneyTypesTest, OnlyUsableRealMoneyCurrenciesAndNoCurrency)
{
    using Poker::CCurrencyInfo;
    struct Row {
        std::uint64_t id;
        std::int32_t moneyType;
        std::int32_t type;
        std::uint32_t flags; // bit 0 active; 1 tables, 2 tournaments, 3 deposits
    };
    const Row rows[] = {
        {1, 'R', 1, 0x1 | 0x2}, // tables
        {2, 'D', 1, 0x1 | 0x8}, // deposits only
        {3, 'P', 3, 0x1 | 0x2}, // play money
        {4, 'X', 1, 0x1 | 0x10}, // neither tables, tournaments nor deposits
        {5, 'T', 2, 0x1 | 0x4}, // tournaments
    };
    Poker::CCurrenciesStore store;
    for (const Row& row : rows) {
        CCurrencyInfo info;
        info.id = row.id;
        info.moneyType = row.moneyType;
        info.type = row.type;
        info.flags = row.flags;
        store.applyCurrency(info, false);
    }
    std::vector<std::int32_t> types = CLimitRequests::moneyTypesWithLimits(store);
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.back(), '_');
    types.pop_back();
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<std::int32_t>{'D', 'R', 'T'}));
}

} // namespace
