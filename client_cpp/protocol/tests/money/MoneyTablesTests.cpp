#include "protocol/money/MoneyTables.h"

#include "base/xml/CXmlElem.h"

#include <gtest/gtest.h>

using namespace Poker;

namespace {

TEST(MoneyTables, MoneyTypes)
{
    registerMoneyTypeTable();
    const auto& c = moneyTypeConverter();
    EXPECT_EQ(c.findByValue('T').key.toStdString(), "mt.tour");
    EXPECT_EQ(c.findByValue('T').text.toStdString(), "Tournament");
    EXPECT_EQ(c.findByValue('_').key.toStdString(), "mt.unknown");
    EXPECT_EQ(c.findByValue(124).key.toStdString(), "mt.money-58");
    EXPECT_EQ(c.findByKey("mt.money-17").value, 80);
    EXPECT_EQ(moneyTypeKey(200).toStdString(), "default");
    std::vector<vex::base::CStringUtf8> keys;
    c.getKeys(keys);
    EXPECT_EQ(keys.size(), 61u);
}

TEST(MoneyTables, TransactionTypesShareKeysBetweenLetterAndNumber)
{
    registerMoneyTransactionTypeTable();
    const auto& c = moneyTransactionTypeConverter();
    EXPECT_EQ(c.findByValue(68).key.toStdString(), "mtt.deposit");
    EXPECT_EQ(c.findByValue(605).text.toStdString(), "Deposit");
    const struct {
        const char* key;
        std::int32_t number;
    } shared[] = {{"mtt.deposit", 605}, {"mtt.tournament-entry-fee", 606}, {"mtt.to-player", 604},
                  {"mtt.crash-recovery-refund", 611}, {"mtt.custom", 607}, {"mtt.custom-rev", 608}};
    for (const auto& s : shared)
        EXPECT_EQ(c.findByKey(s.key).value, s.number) << s.key;
    EXPECT_EQ(c.findByValue(600).key.toStdString(), "default");
}

TEST(MoneyTables, ServerTextsReachTheSharedKindThroughItsNumber)
{
    registerMoneyTransactionTypeTable();
    const vex::base::xml::CXmlDocument document(vex::base::CStringUtf8(
        R"(<config><converter name="MoneyTransactionType"><item key="mtt.deposit" text="Top-up"/></converter></config>)"));
    moneyTransactionTypeConverter().updateFromXml(vex::base::xml::rootElement(document));
    EXPECT_EQ(moneyTransactionTypeConverter().findByValue(605).text.toStdString(), "Top-up");
    EXPECT_EQ(moneyTransactionTypeConverter().findByKey("mtt.deposit").text.toStdString(), "Top-up");
    EXPECT_EQ(moneyTransactionTypeConverter().findByValue(68).text.toStdString(), "Deposit");
    registerMoneyTransactionTypeTable();
    EXPECT_EQ(moneyTransactionTypeConverter().findByValue(605).text.toStdString(), "Deposit");
}

TEST(MoneyTables, DigitGrouping)
{
    registerDigitGroupingTypeTable();
    EXPECT_EQ(digitGroupingTypeConverter().findByKey("dgt.once-3-every-2").value, 67);
    EXPECT_EQ(digitGroupingTypeConverter().findByKey("dgt.none").value, 95);
}

} // namespace
