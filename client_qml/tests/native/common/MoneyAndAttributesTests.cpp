// Money conversion and texts for the views, and the lobby attributes read from records.
#include "common/MoneyHelpers.h"
#include "common/RecordAttributes.h"

#include "clientcore/app/CStringsSource.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/tests/money/FakeCurrencySource.h"

#include <gtest/gtest.h>

namespace Poker::common::test {
namespace {

using Poker::test::dollars;
using Poker::test::FakeCurrencySource;
using vex::base::CStringUtf8;

class MoneyHelpersTest : public ::testing::Test {
protected:
    MoneyHelpersTest()
    {
        source.add(dollars('R', 1));
        CCurrencyInfo euros = dollars('E', 2);
        euros.isoCode = "EUR";
        euros.format = "%1 EUR";
        source.add(euros);
        CCurrencyInfo fine = dollars('F', 3); // four decimals, two of them shown
        fine.precision = 4;
        source.add(fine);
        source.addRate('E', 'R', 125000, 5); // 1 E = 1.25 R
    }
    ~MoneyHelpersTest() override { cc::CStringsSource::global().setLanguage({}); }

    FakeCurrencySource source;
};

TEST_F(MoneyHelpersTest, TypedAmountsBecomeFundsOfTheMoneyType)
{
    EXPECT_EQ(amountToFunds(12.125, 'R', '_'), 1213); // half up in cents
    EXPECT_EQ(amountToFunds(10.0, 'R', 'E'), 1250);    // 10 E typed, paid in R
    EXPECT_EQ(amountToFunds(10.0, 'R', 'R'), 1000);
    EXPECT_EQ(amountToFunds(10.0, 'E', 'R'), 1000);    // no R->E rate: the display amount stays
    EXPECT_EQ(amountToFunds(7.0, 'T', 'E'), 7);        // tournament chips are never exchanged
}

TEST_F(MoneyHelpersTest, AmountsBelowTheShownPrecisionAreNotShown)
{
    EXPECT_FALSE(isAmountShown(99, 'F', '_'));  // 0.0099
    EXPECT_TRUE(isAmountShown(100, 'F', '_'));  // 0.01
    EXPECT_FALSE(isAmountShown(0, 'R', '_'));
}

TEST_F(MoneyHelpersTest, LocaleCurrenciesTakeTheSeparatorsOfThePlayersLanguage)
{
    EXPECT_EQ(formatMoneyText(123456, 'R', '_'), CStringUtf8("$1,234.56"));
    EXPECT_EQ(formatMoneyText(1000, 'E', 'R'), CStringUtf8("$12.50"));
    source.currencies['R'].setFlag(CCurrencyInfo::fUseSystemLocale, true);
    cc::CStringsSource::global().setLanguage("de");
    EXPECT_EQ(formatMoneyText(123456, 'R', '_'), CStringUtf8("$1.234,56"));
}

TEST(RecordAttributesTest, PinnedToTopWithinItsBounds)
{
    const char* now = "2026-06-01 12:00:00";
    struct Row {
        const char* pin;
        const char* start;
        const char* stop;
        bool pinned;
    };
    const Row rows[] = {
        {"1", nullptr, nullptr, true},
        {"0", nullptr, nullptr, false},
        {"2", nullptr, nullptr, false},
        {"1", nullptr, "2026-06-01 11:59:59", false},
        {"1", nullptr, "2026-06-01 12:00:00", false},
        {"1", "2026-06-01 12:00:00", "2026-06-01 12:00:01", true},
        {"1", "2026-06-01 12:00:01", nullptr, false},
        {"1", "soon", nullptr, true},
        {"1", "0000-00-00 00:00:00", "later", true},
    };
    for (const Row& row : rows) {
        CTableInfo table;
        table.setAttribute("pinToTop", row.pin);
        if (row.start)
            table.setAttribute("pinToTopStart", row.start);
        if (row.stop)
            table.setAttribute("pinToTopStop", row.stop);
        EXPECT_EQ(isPinnedToTopNow(table, now), row.pinned) << row.pin << " " << (row.start ? row.start : "-") << " "
                                                            << (row.stop ? row.stop : "-");
    }
    CTableInfo unpinned;
    EXPECT_FALSE(isPinnedToTopNow(unpinned));
}

TEST(RecordAttributesTest, CutDeckFromTheTablesAttribute)
{
    CTableInfo table;
    EXPECT_FALSE(isCutDeckEnabled(table));
    table.setAttribute("EnableCutDeck", "true");
    EXPECT_TRUE(isCutDeckEnabled(table));
}

} // namespace
} // namespace Poker::common::test
