#include "base/Clock.h"
#include "protocol/money/MoneyConversion.h"
#include "protocol/stores/CExchangeRatesStore.h"
#include "protocol/tests/money/FakeCurrencySource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace Poker;

namespace {

CCurrencyExchangeRateInfo rate(std::uint64_t from, std::uint64_t to, std::int64_t er, std::int32_t prec = 5,
                               std::uint64_t id = 0)
{
    CCurrencyExchangeRateInfo r;
    r.id = id;
    r.cf = from;
    r.ct = to;
    r.er = er;
    r.prec = prec;
    return r;
}

// The wall clock stands still at a time the test moves.
class ExchangeRatesStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        vex::base::setTimeSource([this] { return m_nowMillis; });
    }
    void TearDown() override { vex::base::setTimeSource({}); }

    std::int64_t m_nowMillis = 1'700'000'000'000;
    CExchangeRatesStore m_store;
};

} // namespace

TEST_F(ExchangeRatesStore, InsertUpdateAndFindByOrderedPair)
{
    cdm::CCurrencyExchangeRateInfoEx found;
    EXPECT_FALSE(m_store.findRate(1, 2, found));
    m_store.addRate(rate(1, 2, 150000, 5, 10), true);
    ASSERT_TRUE(m_store.findRate(1, 2, found));
    EXPECT_EQ(found.er, 150000);
    EXPECT_EQ(found.id, 10u);
    // The reverse pair is not stored, and the store never inverts a rate; `out` stays as it was.
    found.er = -7;
    EXPECT_FALSE(m_store.findRate(2, 1, found));
    EXPECT_EQ(found.er, -7);
    // A second rate of the pair replaces the first; other pairs stay.
    m_store.addRate(rate(1, 3, 90000), false);
    m_store.addRate(rate(1, 2, 160000, 5, 11), true);
    ASSERT_TRUE(m_store.findRate(1, 2, found));
    EXPECT_EQ(found.er, 160000);
    EXPECT_EQ(found.id, 11u);
    EXPECT_TRUE(m_store.findRate(1, 3, found));
    // Ids above 32 bits are ids of their own.
    EXPECT_FALSE(m_store.findRate(1ull << 32 | 1, 2, found));
}

TEST_F(ExchangeRatesStore, ListsReplaceAndStampTheirTime)
{
    EXPECT_EQ(m_store.lastUpdateTime(), 0.0);
    // Set at the first rate of a list, kept through the middle, set again at the last.
    m_store.addRate(rate(1, 2, 1), false);
    EXPECT_DOUBLE_EQ(m_store.lastUpdateTime(), 1'700'000'000.0);
    m_nowMillis += 1500;
    m_store.addRate(rate(1, 3, 1), false);
    EXPECT_DOUBLE_EQ(m_store.lastUpdateTime(), 1'700'000'000.0);
    m_nowMillis += 1500;
    m_store.addRate(rate(2, 3, 1), true);
    EXPECT_DOUBLE_EQ(m_store.lastUpdateTime(), 1'700'000'003.0);

    // A new list: what it does not hold is gone, a pair twice keeps the later rate.
    m_nowMillis += 60'000;
    const std::vector<CCurrencyExchangeRateInfo> list = {rate(4, 5, 100), rate(4, 5, 200), rate(5, 4, 300)};
    m_store.replaceRates(list);
    cdm::CCurrencyExchangeRateInfoEx found;
    EXPECT_FALSE(m_store.findRate(1, 2, found));
    ASSERT_TRUE(m_store.findRate(4, 5, found));
    EXPECT_EQ(found.er, 200);
    EXPECT_DOUBLE_EQ(m_store.lastUpdateTime(), 1'700'000'063.0);

    // An empty list empties the store and forgets the time.
    m_store.replaceRates({});
    EXPECT_FALSE(m_store.findRate(4, 5, found));
    EXPECT_EQ(m_store.lastUpdateTime(), 0.0);
}

TEST_F(ExchangeRatesStore, ConversionThroughTheStore)
{
    test::FakeCurrencySource currencies; // R: id 1, two decimals; E: id 2, two decimals
    currencies.add(test::dollars('R', 1));
    currencies.add(test::dollars('E', 2));
    m_store.addRate(rate(1, 2, 92000), true); // 1 R = 0.92 E
    const ExchangeRateProvider provider = m_store.provider();

    Funds out = -1;
    CCurrencyExchangeRateInfo used;
    ASSERT_TRUE(convertMoneyAmountWithRate(1000, 'R', 'E', false, out, used, provider));
    EXPECT_EQ(out, 920);
    EXPECT_EQ(used.er, 92000);
    // Inverted: the rate of (1, 2) read the other way, 920 E back to 1000 R.
    ASSERT_TRUE(convertMoneyAmountWithRate(920, 'E', 'R', true, out, used, provider));
    EXPECT_EQ(out, 1000);

    // No rate for (2, 1), and a money type of no known currency: no conversion, `out` untouched.
    out = -1;
    EXPECT_FALSE(convertMoneyAmountWithRate(1000, 'E', 'R', false, out, used, provider));
    EXPECT_FALSE(convertMoneyAmountWithRate(1000, 'R', 'Q', false, out, used, provider));
    EXPECT_EQ(out, -1);
    // A currency the store has no rate for at all.
    currencies.add(test::dollars('G', 77));
    EXPECT_FALSE(convertMoneyAmountWithRate(1000, 'R', 'G', false, out, used, provider));
    EXPECT_EQ(out, -1);
}

TEST(ExchangeRateText, DecimalsOfThePrecision)
{
    struct Case {
        std::int64_t er;
        std::int32_t prec;
        const char* text;
    };
    const Case cases[] = {
        {150000, 5, "1.50000"}, {100000, 5, "1"},       {12345, 5, "0.12345"},
        {5, 5, "0.00005"},      {123456789, 19, "123456789"}, {-42, -1, "-42"}, // precision beyond 18: the number
        {7, 0, "7"},            {1234567, 2, "12345.67"},
    };
    for (const Case& c : cases) {
        CCurrencyExchangeRateInfo r;
        r.er = c.er;
        r.prec = c.prec;
        EXPECT_EQ(formatAmountWithPrecision(r).toStdString(), c.text) << c.er << " at " << c.prec;
    }
}
