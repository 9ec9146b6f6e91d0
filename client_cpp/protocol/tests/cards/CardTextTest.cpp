#include "protocol/cards/CardText.h"

#include "protocol/cards/CCardsSet.h"

#include "base/Exceptions.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using vex::base::CStringUtf8;

TEST(CardText, CardToText)
{
    const struct {
        int code;
        bool masked;
        const char* text;
    } cases[] = {{0, false, "2c"},  {35, false, "10s"}, {51, false, "As"}, {-1, true, "##"}, {-1, false, "##"},
                 {10, true, "**"},  {55, false, "Joker"}, {56, false, "c"}, {-7, false, "d"}};
    for (const auto& c : cases)
        EXPECT_EQ(cardToText(c.code, c.masked), c.text) << c.code;
    EXPECT_EQ(cardsToText({51, -1, 52}), "{As ## Joker}");
    EXPECT_EQ(cardsToText({}), "{}");
    EXPECT_EQ(cardsToSemicolonText({51, 0}), "As;2c");
}

TEST(CardText, NameTables)
{
    EXPECT_EQ(cardRankNamePlural(4), "Sixes");
    EXPECT_EQ(cardRankNamePlural(12), "Aces");
    EXPECT_EQ(cardRankNamePlural(13), "");
    EXPECT_EQ(cardRankSymbol(13), "Joker");
    EXPECT_EQ(cardRankSymbol(14), "");
    EXPECT_EQ(cardSuitName(2), "hearts");
    EXPECT_EQ(cardSuitLetter(4), "");
}

TEST(CardText, CardFromText)
{
    const struct {
        const char* text;
        int code;
        const char* error;
    } cases[] = {
        {" Qs\t", 43, nullptr},   {"10h", 34, nullptr},       {"Th", 34, nullptr},
        {"##", -1, nullptr},      {"Joker", 52, nullptr},     {"qs", 0, "Decode card value error"},
        {"QS", 0, "Decode card suit error"}, {"", 0, "Decode card error"}, {"  ", 0, "Decode card error"},
        {"1s", 0, "Decode card value error"}, {"s", 0, "Decode card value error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (!c.error) {
            EXPECT_EQ(cardFromText(c.text), c.code);
            continue;
        }
        try {
            cardFromText(c.text);
            ADD_FAILURE();
        } catch (const vex::base::ELogicError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(CardText, CardsSetText)
{
    CCardsSet set({cardFromText("Ah"), cardFromText("Kd"), cardFromText("Qs"), 0, 4});
    EXPECT_EQ(cardsSetToText(CCardsSet({cardFromText("Ah"), cardFromText("Kd")})), "{Ah Kd}");
    set.setChineseHandSize(0, 1);
    set.setChineseHandSize(1, 2);
    set.setChineseHandSize(2, 2);
    EXPECT_EQ(cardsSetToText(set), "{Ah Kd Qs 2c 3c (f=1 m=2 b=2)}");
    EXPECT_EQ(cardsSetToText(set, true), "{** ** ** ** ** (f=1 m=2 b=2)}");

    CCardsSet groups({cardFromText("Ah"), cardFromText("Kd"), cardFromText("Qs")});
    for (std::uint64_t size : {1, 1, 0, 1})
        groups.appendGroup(size);
    EXPECT_EQ(cardsSetToText(groups), "{Ah Kd Qs (1 1 0 1 )}"); // more than three groups: no rows
    CCardsSet two({cardFromText("Ah"), cardFromText("Kd"), cardFromText("Qs")});
    two.appendGroup(1);
    two.appendGroup(2);
    EXPECT_EQ(cardsSetToText(two), "{Ah Kd Qs (f=1 m=2 b=0)}");

    CCardsSet zeros({1});
    zeros.setGroupingMode(CCardsSet::kChineseHands);
    EXPECT_EQ(cardsSetToText(zeros), "{2d (0 0 0 )}");
}

TEST(CardText, NumericFormRoundTrips)
{
    CCardsSet set({12, -1, 40});
    set.appendGroup(2);
    set.appendGroup(1);
    set.appendAuxiliaryCard(5);
    EXPECT_EQ(cardsSetToCodes(set), "12;-1;40-2-1*5");

    CCardsSet back;
    readCardsSetFromCodes("12;-1;40-2-1*5", back);
    EXPECT_EQ(back, set);
    EXPECT_EQ(back.auxiliaryCards(), std::vector<int>{5});
    EXPECT_EQ(cardsSetToCodes(back), "12;-1;40-2-1*5");

    CCardsSet empty;
    empty.setGroupingMode(CCardsSet::kChineseHands);
    EXPECT_EQ(cardsSetToCodes(CCardsSet()), "");
    readCardsSetFromCodes("", empty);
    EXPECT_TRUE(empty.cards().empty());
    EXPECT_EQ(empty.groupingMode(), CCardsSet::kChineseHands);

    CCardsSet junk({1, 2});
    readCardsSetFromCodes("x1;2", junk);
    EXPECT_TRUE(junk.cards().empty());
    readCardsSetFromCodes("1 ; 2 ;3-1*4*5", junk);
    EXPECT_EQ(junk.cards(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(junk.auxiliaryCards(), (std::vector<int>{4, 5}));
    // A group size larger than the cards is kept but never reaches past them.
    readCardsSetFromCodes("1;2-9", junk);
    EXPECT_EQ(junk.groupCards(std::size_t{0}), (std::vector<int>{1, 2}));
}

TEST(CardText, ListReaders)
{
    CCardsSet set({9});
    readCardsFromText("Ah;;Kd; ", set);
    EXPECT_EQ(set.cards(), (std::vector<int>{50, 45}));
    EXPECT_THROW(readCardsFromText("Ah;Kx;Qs", set), vex::base::ELogicError);
    EXPECT_EQ(set.cards(), std::vector<int>{50}) << "cards decoded before the error stay";

    std::vector<std::int32_t> values = {7};
    readIntList("1;-2,3x", values);
    EXPECT_EQ(values, (std::vector<std::int32_t>{1, -2, 3}));
    readIntList("4;2147483648;5", values);
    EXPECT_EQ(values, std::vector<std::int32_t>{4}) << "a number beyond 32 bits ends the list";
    readIntList("", values);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(intListToText({1, -2, 3}), "1;-2;3");
}

} // namespace
} // namespace Poker
