#include "protocol/money/CCurrenciesStore.h"

#include <gtest/gtest.h>

using namespace Poker;

namespace {

CCurrencyInfo currency(std::uint64_t id, std::int32_t moneyType, const char* iso, bool active = true)
{
    CCurrencyInfo info;
    info.id = id;
    info.moneyType = moneyType;
    info.isoCode = iso;
    info.setFlag(CCurrencyInfo::fIsActive, active);
    return info;
}

TEST(CurrenciesStore, LookupsByIdMoneyTypeAndIsoCode)
{
    CCurrenciesStore store;
    store.applyCurrency(currency(1, 'E', "Eur"), false);
    store.applyCurrency(currency(2, 'R', "R"), true);

    EXPECT_EQ(store.currencyInfoById(1).moneyType, 'E');
    EXPECT_EQ(store.currencyInfoByMoneyType('E').id, 1u);
    EXPECT_EQ(store.moneyTypeByIsoCode("eUR"), 'E');
    EXPECT_EQ(store.currencyIdByIsoCode("EUR"), 1u);
    // 'R' with the ISO code "R" is the US dollar.
    EXPECT_EQ(store.currencyIdByIsoCode("USD"), 2u);
    EXPECT_EQ(store.currencyIdByIsoCode("usd"), 2u);
    EXPECT_EQ(store.isoCodeByMoneyType('R').toStdString(), "USD");
    // Unknowns answer the defaults.
    EXPECT_EQ(store.currencyInfoById(9).id, 0u);
    EXPECT_EQ(store.moneyTypeByCurrencyId(9), '_');
    EXPECT_EQ(store.currencyIdByMoneyType('Q'), 0u);
    EXPECT_EQ(store.isoCodeByMoneyType('Q').toStdString(), "");
    EXPECT_EQ(store.isoCodeByMoneyType('T').toStdString(), "TOURNAMENT");
    EXPECT_EQ(store.moneyTypeByIsoCode("TOURNAMENT"), 'T');
    EXPECT_EQ(store.moneyTypeByIsoCode("tournament"), '_');

    store.applyCurrency(currency(3, 'T', "CHIPS"), false);
    EXPECT_EQ(store.isoCodeByMoneyType('T').toStdString(), "CHIPS");
}

TEST(CurrenciesStore, InactiveRecordsRemove)
{
    CCurrenciesStore store;
    store.applyCurrency(currency(1, 'E', "EUR"), false);
    store.applyCurrency(currency(2, 'R', "USD"), false);
    EXPECT_EQ(store.activeMoneyTypes(), (std::set<std::int32_t>{'E', 'R'}));

    // Unknown id, inactive: only the active set changes.
    store.applyCurrency(currency(9, 'R', "XXX", false), false);
    EXPECT_EQ(store.activeMoneyTypes(), (std::set<std::int32_t>{'E'}));
    EXPECT_EQ(store.currencyIdByMoneyType('R'), 2u);

    // Known id, inactive: gone from the list and every index.
    store.applyCurrency(currency(1, 'E', "EUR", false), false);
    EXPECT_EQ(store.currencyInfoById(1).id, 0u);
    EXPECT_EQ(store.currencyIdByMoneyType('E'), 0u);
    EXPECT_EQ(store.currencyIdByIsoCode("EUR"), 0u);
    EXPECT_EQ(store.allMoneyTypes(), (std::vector<std::int32_t>{'R'}));
    EXPECT_TRUE(store.activeMoneyTypes().empty());
}

TEST(CurrenciesStore, ReapplyReindexesUnderTheNewKeys)
{
    CCurrenciesStore store;
    store.applyCurrency(currency(1, 'E', "EUR"), false);
    store.applyCurrency(currency(2, 'R', "USD"), false);
    store.applyCurrency(currency(1, 'G', "GBP"), false);
    EXPECT_EQ(store.currencyIdByMoneyType('E'), 0u);
    EXPECT_EQ(store.currencyIdByIsoCode("EUR"), 0u);
    EXPECT_EQ(store.currencyIdByMoneyType('G'), 1u);
    EXPECT_EQ(store.currencyIdByIsoCode("gbp"), 1u);
    EXPECT_EQ(store.allMoneyTypes(), (std::vector<std::int32_t>{'G', 'R'})); // keeps its place
}

TEST(CurrenciesStore, SharedMoneyTypeKeepsTheFirst)
{
    CCurrenciesStore store;
    store.applyCurrency(currency(1, 'E', "EUR"), false);
    store.applyCurrency(currency(2, 'E', "EUX"), false);
    EXPECT_EQ(store.currencyInfoByMoneyType('E').id, 1u);
    EXPECT_EQ(store.allMoneyTypes(), (std::vector<std::int32_t>{'E', 'E'}));
}

TEST(CurrenciesStore, DefaultsAndDisplayTypes)
{
    CCurrenciesStore store;
    EXPECT_EQ(store.defaultMoneyType(), '_');
    CCurrencyInfo a = currency(1, 'A', "AAA");
    a.setFlag(CCurrencyInfo::fUseAsDefault, true);
    a.setFlag(CCurrencyInfo::fAllowTableCreation, false);
    CCurrencyInfo b = currency(2, 'B', "BBB");
    b.setFlag(CCurrencyInfo::fUseAsDefault, true);
    b.setFlag(CCurrencyInfo::fIsDisplayMoneyType, true);
    b.type = CCurrencyInfo::kPlayMoneyType;
    store.applyCurrency(a, false);
    store.applyCurrency(b, false);
    EXPECT_EQ(store.defaultMoneyType(), 'A');
    EXPECT_EQ(store.defaultMoneyTypeFor(true), 'B');
    EXPECT_EQ(store.defaultMoneyTypeFor(false), 'A');
    EXPECT_EQ(store.displayMoneyTypes(), (std::vector<std::int32_t>{'B'}));
    EXPECT_TRUE(store.isPlayMoneyType('B'));
    EXPECT_FALSE(store.isRealMoneyType('B'));
    EXPECT_TRUE(store.isRealMoneyType('A'));
    EXPECT_FALSE(store.isRealMoneyType('Z'));
    EXPECT_FALSE(store.isPlayMoneyType('Z'));
    int visits = 0;
    store.forEachCurrency([&](const CCurrencyInfo&) { ++visits; });
    EXPECT_EQ(visits, 2);
}

TEST(CurrenciesStore, NoFundsThreshold)
{
    CCurrenciesStore store;
    CCurrencyInfo fine = currency(1, 'A', "AAA");
    fine.precision = 4;
    fine.precisionForShow = 2;
    CCurrencyInfo plain = currency(2, 'B', "BBB");
    plain.precision = 2;
    plain.precisionForShow = 2;
    store.applyCurrency(fine, false);
    store.applyCurrency(plain, false);
    EXPECT_EQ(store.noFundsThreshold('A'), 1); // the configuration switch is off
    store.setUseCurrencyPrecisionsForNoFundsThreshold(true);
    EXPECT_EQ(store.noFundsThreshold('A'), 100);
    EXPECT_EQ(store.noFundsThreshold('B'), 1);
    EXPECT_EQ(store.noFundsThreshold('Z'), 1);
}

TEST(CurrenciesStore, ClearVersionAndUpdateTime)
{
    CCurrenciesStore store;
    store.setVersion(12);
    store.applyCurrency(currency(1, 'A', "AAA"), false); // time 0: set anyway
    const double first = store.lastUpdateTime();
    EXPECT_GT(first, 0.0);
    store.applyCurrency(currency(2, 'B', "BBB"), false); // already set: unchanged
    EXPECT_EQ(store.lastUpdateTime(), first);
    store.clear();
    EXPECT_TRUE(store.isEmpty());
    EXPECT_EQ(store.lastUpdateTime(), 0.0);
    EXPECT_EQ(store.getVersion(), 12u);
    EXPECT_EQ(store.activeMoneyTypes(), (std::set<std::int32_t>{'A', 'B'}));
}

} // namespace
