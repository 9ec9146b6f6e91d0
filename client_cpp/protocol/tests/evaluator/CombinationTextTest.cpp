#include "protocol/cards/CardText.h"
#include "protocol/tests/evaluator/CardList.h"
#include "protocol/evaluator/CHandEvaluator.h"

#include "base/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using evaluator_test::cards;

CCombination combination(std::int32_t gameType, const std::string& text, int kind, bool low = false)
{
    CCombination c{CGameParameters(gameType)};
    c.setLowHandEval(low);
    c.setCards(cards(text), kind);
    return c;
}

CCombination evaluated(std::int32_t gameType, const std::string& hand)
{
    const CGameParameters rules(gameType);
    return CHandEvaluator(rules, cards(hand), {}, 7, 0).evaluate(CCombination(rules));
}

TEST(CombinationMnemonic, RoundTripsAndRejectsMalformedTexts)
{
    const CCombination royal = CCombination::fromMnemonic("A.51;47;43;39;35.H.H");
    EXPECT_EQ(royal.kind(), 9);
    EXPECT_FALSE(royal.isLowHandEval());
    EXPECT_EQ(royal.evaluationParameters().gameType, 'H');
    EXPECT_EQ(royal.cards(), (std::array<int, 5>{51, 47, 43, 39, 35}));
    EXPECT_EQ(royal.toMnemonic(), "A.51;47;43;39;35.H.H");

    const CCombination low = combination('P', "8c 4c 3c 2c Ac", -1, true);
    EXPECT_EQ(low.toMnemonic(), "K.24;8;4;0;48.P.L");
    EXPECT_EQ(CCombination::fromMnemonic("K.24;8;4;0;48.P.L").cards(), low.cards());

    const CCombination pair = CCombination::fromMnemonic("I.51;50.H");
    EXPECT_EQ(pair.kind(), 1);
    EXPECT_FALSE(pair.isLowHandEval());
    EXPECT_EQ(pair.cards(), (std::array<int, 5>{51, 50, -1, -1, -1}));
    EXPECT_EQ(CCombination::fromMnemonic("I.51;50").evaluationParameters().gameType, 'H');
    // The part after the kind is one word: blanks before it are skipped, the first after it ends it.
    const CCombination spaced = CCombination::fromMnemonic("I.  47;46.P.L trailing");
    EXPECT_EQ(spaced.cards(), (std::array<int, 5>{47, 46, -1, -1, -1}));
    EXPECT_EQ(spaced.evaluationParameters().gameType, 'P');
    EXPECT_TRUE(spaced.isLowHandEval());

    for (const char* bad : {"", "A.51", "A,51;47;43;39;35.H.H", "0.1;2;3.H.H"}) {
        SCOPED_TRACE(bad);
        const CCombination c = CCombination::fromMnemonic(bad);
        EXPECT_TRUE(c.isEmpty());
        EXPECT_EQ(c.evaluationParameters().gameType, 'H');
    }
    EXPECT_EQ(CCombination().toMnemonic(), "");

    // The Badeucy "other" low has no character and cannot be read back.
    const CCombination other = combination('E', "Kh Qd 9c 3s 2h", -112, true);
    EXPECT_EQ(other.toMnemonic().view().substr(0, 2), "0.");
    EXPECT_TRUE(CCombination::fromMnemonic(other.toMnemonic()).isEmpty());
}

TEST(CombinationMnemonic, OddGameTypeBytesPrintAsEscapes)
{
    CGameParameters rules('H');
    rules.gameType = 0;
    CCombination c(rules);
    c.setCards({51, 50}, 1);
    EXPECT_EQ(c.toMnemonic(), "I.51;50.\\0.H");
    rules.gameType = 0xE9;
    CCombination odd(rules);
    odd.setCards({51, 50}, 1);
    EXPECT_EQ(odd.toMnemonic(), "I.51;50.\\xE9.H");
}

TEST(CombinationSetCards, RejectsTooManyCards)
{
    auto errorOf = [](std::int32_t gameType, bool low, std::size_t count) {
        CCombination c{CGameParameters(gameType)};
        c.setLowHandEval(low);
        try {
            c.setCards(std::vector<int>(count, 0), 0);
        } catch (const vex::base::ELogicError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(errorOf('E', false, 6), "Combination size must be not more than 4 for high combination or 5 for low combination");
    EXPECT_EQ(errorOf('P', false, 6), "Combination size must be not more than 5");
    EXPECT_EQ(errorOf('P', false, 5), "");
    try {
        CCombination::fromMnemonic("J.1;2;3;4;5;6.H.H");
        FAIL();
    } catch (const vex::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "Combination size must be not more than 5 for high combination or 0 for low combination");
    }
}

TEST(CombinationDescription, NamesTheHand)
{
    const struct {
        std::int32_t gameType;
        const char* hand;
        const char* text;
    } cases[] = {
        {'S', "Kh Kd Kc 5s 5h", "a full house, Kings full of Fives"},
        {'S', "5h 5d Kc Ks Kh", "a full house, Kings full of Fives"},
        {'S', "Ah Ad 6c 6s 2h", "two pair, Aces and Sixes"},
        {'S', "Ah 5d 4c 3s 2h", "a straight, Ace to Five"},
        {'S', "9h 8d 7c 6s 5h", "a straight, Five to Nine"},
        {'S', "Qh 9h 7h 4h 2h", "a flush, Queen high"},
        {'S', "Ah Kh Qh Jh 10h", "a royal flush, "},
        {'S', "9h 9d 5c 3s 2h", "a pair of Nines"},
        {'S', "Kh 9d 7c 5s 3h", "high card King"},
        {'R', "Ah 2d 3c 4s 5h", "high card Five"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        EXPECT_EQ(evaluated(c.gameType, c.hand).description(), c.text);
    }
}

TEST(CombinationCards, OrderedDisplayAndContained)
{
    const struct {
        std::int32_t gameType;
        const char* cards;
        int kind;
        const char* ordered;
    } cases[] = {
        {'H', "Kh 9d 9c 5s 2h", 1, "9d 9c Kh 5s 2h"},
        {'H', "Kh 9d 9c 9s 9h", 7, "9d 9c 9s 9h Kh"},
        {'H', "9d 9c 9s 9h Kh", 7, "9d 9c 9s 9h Kh"},
        {'H', "Ah 5d 4c 3s 2h", 4, "5d 4c 3s 2h Ah"},
        {'7', "Ah 3d 2c", 4, "3d 2c Ah"},
        {'H', "Kh Qd 9c 9s 5h", 1, "9c 9s Kh Qd 5h"},
        {'H', "Kh 9d 9c 5s 5h", 2, "9d 9c 5s 5h Kh"},
        {'H', "Kh Qd 5c 5s 5h", 3, "5c 5s 5h Kh Qd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        CCombination combo{CGameParameters(c.gameType)};
        combo.setCardsArray([&] {
            std::array<int, 5> a = {-1, -1, -1, -1, -1};
            const auto list = cards(c.cards);
            std::copy(list.begin(), list.end(), a.begin());
            return a;
        }());
        combo.setKind(c.kind);
        EXPECT_EQ(combo.orderedCards(), cards(c.ordered));
    }

    const CCombination low = combination('P', "8c 4c Ac", -1, true);
    EXPECT_EQ(low.combinationCards(), (std::vector<int>{24, 8, 48, -1, -1})) << "sorted, then padded";
    EXPECT_EQ(CCombination(low, true).combinationCards(), (std::vector<int>{24, 8, -1, -1, 48}))
        << "re-sorted with the missing entries, a low ace comes last";
    EXPECT_EQ(low.compare(CCombination(low, true)), 0) << "the same low either way";
    EXPECT_EQ(low.displayCards(), (std::vector<int>{24, 8, 48}));
    const CCombination razz = evaluated('R', "Ah 2d 3c 4s 5h");
    EXPECT_EQ(razz.displayCards(), cards("5h 4s 3c 2d Ah"));
    EXPECT_FALSE(low.containsCard(-1));
    EXPECT_TRUE(low.containsCard(48));
    EXPECT_FALSE(low.containsCard(0));
}

} // namespace
} // namespace Poker
