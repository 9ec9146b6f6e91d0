#include "protocol/cards/CCardsSet.h"
#include "protocol/cards/CardText.h"
#include "protocol/evaluator/CCombination.h"
#include "protocol/games/CGameParameters.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

// Rows given as "front | middle | back".
CCardsSet rows(const char* text)
{
    CCardsSet set;
    readCardsFromText(vex::base::CStringUtf8(text), set);
    return set;
}

CCardsSet hand(const char* front, const char* middle, const char* back)
{
    CCardsSet set;
    for (const char* row : {front, middle, back}) {
        CCardsSet part = rows(row);
        set.appendCards(part.cards());
        set.appendGroup(part.size());
    }
    return set;
}

TEST(ChineseHandRows, OrderOfRows)
{
    const CGameParameters chinese('N');
    EXPECT_FALSE(chinese.isChineseHandsOrderValid(hand("2c;3d;4h", "Kc;Kd;5h;6s;8c", "Qc;Qd;7h;9s;10c")));
    EXPECT_TRUE(chinese.isChineseHandsOrderValid(hand("2c;3d;4h", "Kc;Kd;5h;6s;8c", "Kh;Ks;5c;6d;8d")));
    EXPECT_TRUE(chinese.isChineseHandsOrderValid(hand("2c;3d;4h", "Kc;Kd;5h;6s;8c", "Ah;As;7h;9s;10c")));

    const auto results = chinese.evaluateChineseHands(hand("2c;3d;4h", "Kc;Kd;5h;6s;8c", "Ah;As;7h;9s;10c"));
    EXPECT_EQ(results[0].kind(), 0);
    EXPECT_EQ(results[1].kind(), 1);
    EXPECT_EQ(results[2].kind(), 1);

    // Missing rows are empty card lists.
    CCardsSet oneRow = rows("2c;3d;4h");
    oneRow.appendGroup(3);
    const auto partial = chinese.evaluateChineseHands(oneRow);
    EXPECT_TRUE(partial[1].isEmpty());
    EXPECT_TRUE(partial[2].isEmpty());
}

TEST(ChineseHandRows, TwoSevenPineappleWantsALowMiddle)
{
    const CGameParameters lowball('L');
    EXPECT_TRUE(lowball.isChineseHandsOrderValid(hand("2c;3d;4h", "9c;7d;5h;4s;2d", "Ah;As;7h;9s;10c")));
    EXPECT_FALSE(lowball.isChineseHandsOrderValid(hand("2c;3d;4h", "Jc;7d;5h;4s;2d", "Ah;As;7h;9s;10c")));
}

TEST(ChineseHandRows, JokerRowsNeverBeatTheRowAbove)
{
    const CGameParameters jokers('g');
    // Middle row a pair of fives: a front row of ace, ace, joker may be no better than that pair.
    const auto capped = jokers.evaluateChineseHands(hand("Ac;Ad;Joker", "5c;5d;8h;9s;Jc", "Kh;Ks;Kc;9d;10c"));
    EXPECT_LE(capped[0].compare(capped[1]), 0);
    EXPECT_EQ(capped[0].kind(), 0) << "aces with any card beat a pair of fives";
    // A high-card middle row imposes nothing.
    const auto free = jokers.evaluateChineseHands(hand("Ac;Ad;Joker", "2c;5d;8h;9s;Jc", "Kh;Ks;Kc;9d;10c"));
    EXPECT_EQ(free[0].kind(), 3);
}

} // namespace
} // namespace Poker
