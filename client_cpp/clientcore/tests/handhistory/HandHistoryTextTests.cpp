// The English vocabularies and the text helpers of hand-history lines.
#include "clientcore/handhistory/HandHistoryText.h"
#include "clientcore/handhistory/HandHistoryVocabularies.h"

#include <gtest/gtest.h>

namespace hh = Poker::cc::hh;

TEST(HandHistoryText, VocabulariesHoldTheFixedEnglishWords)
{
    hh::HandHistoryVocabularies v;
    struct Case {
        const Poker::CValueTextConverter& converter;
        std::int32_t value;
        const char* text;
    };
    const Case cases[] = {
        {v.moneyType, 'R', "Real Money"},   {v.moneyType, 'q', "Money 12"},     {v.moneyType, 'p', "unknown"},
        {v.moneyType, 'A', "XJN"},          {v.moneyType, 'E', "XKW"},          {v.moneyType, 'P', "Play Money"},
        {v.moneyType, '~', "Money 59"},     {v.moneyType, '_', "Unknown"},      {v.moneyType, 'T', "Tournament Money"},
        {v.moneyType, '0', "Money 35"},     {v.playerAction, 30, "Declare"},    {v.playerAction, 34, "Draw from closed"},
        {v.playerAction, 46, "See Cards"},  {v.playerAction, 47, "unknown"},    {v.gameType, 'K', "Turkish Poker"},
        {v.gameType, 'H', "Hold'em"},       {v.gameType, '\\', "Telesina"},     {v.gameType, '7', "Teen Patti"},
        {v.potType, 'T', "2-4"},            {v.potType, 'U', "No Limit"},       {v.potType, 'X', "unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(c.converter.findByValue(c.value).text.view()), c.text) << c.value;

    struct Count {
        const Poker::CValueTextConverter& converter;
        std::size_t items;
    };
    for (const Count& c : {Count{v.moneyType, 61}, Count{v.playerAction, 47}, Count{v.gameType, 40}, Count{v.potType, 6}}) {
        std::vector<vex::base::CStringUtf8> keys;
        c.converter.getKeys(keys);
        EXPECT_EQ(keys.size(), c.items) << c.converter.name().c_str();
    }
}

TEST(HandHistoryText, NumbersCardsAndDates)
{
    const std::pair<std::int64_t, const char*> ordinals[] = {{1, "1st"},  {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                            {11, "11th"}, {12, "12th"}, {13, "13th"}, {22, "22nd"},
                                                            {101, "101st"}, {111, "111th"}};
    for (const auto& [n, text] : ordinals)
        EXPECT_EQ(hh::toOrdinal(n), text);
    const std::pair<std::int64_t, const char*> romans[] = {{0, ""},     {1, "I"},           {4, "IV"},   {14, "XIV"},
                                                          {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {4000, "4000"},
                                                          {-1, "-1"}};
    for (const auto& [n, text] : romans)
        EXPECT_EQ(hh::toRomanNumeral(n), text);

    EXPECT_EQ(hh::cardsText(std::vector<int>{51, 45}), "[As Kd]");
    EXPECT_EQ(hh::cardsText(std::vector<int>{0, -1, 53}), "[2c ## d]");
    EXPECT_EQ(hh::cardsText(std::vector<int>{}), "[]");

    EXPECT_EQ(hh::startTimeText("2024-03-07 00:05:02"), "2024/03/07 0:05:02");
    EXPECT_EQ(hh::startTimeText("2024-03-07 10:05:02"), "2024/03/07 10:05:02");
}

TEST(HandHistoryText, TemplatesAreFilledInOnePass)
{
    EXPECT_EQ(hh::fillTemplate("*** %1%2 *** %%1", {"FIRST ", "FLOP"}), "*** FIRST FLOP *** %1");
    EXPECT_EQ(hh::fillTemplate("Uncalled bet (%2) returned to %1", {"Al", "5"}), "Uncalled bet (5) returned to Al");
    // Inserted texts are not scanned again; an odd "%" keeps the next character; a last "%" goes.
    EXPECT_EQ(hh::fillTemplate("%1 %x %", {"%2"}), "%2 x ");
    EXPECT_EQ(hh::lineSafe("a\r\nb\tc\x7f"), "a  b c ");
}
