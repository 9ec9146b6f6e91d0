#include "protocol/cards/CardText.h"
#include "protocol/tests/evaluator/CardList.h"
#include "protocol/evaluator/CHandEvaluator.h"

#include "base/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Poker {
namespace {

using evaluator_test::cards;

CCombination best(std::int32_t gameType, const std::string& hand, const std::string& table = "")
{
    const CGameParameters rules(gameType);
    CHandEvaluator evaluator(rules, cards(hand), cards(table), rules.cardsFromHandInCombination,
                             rules.cardsFromTableInCombination);
    return evaluator.evaluate(CCombination(rules));
}

CCombination bestLow(std::int32_t gameType, const std::string& hand, const std::string& table = "")
{
    const CGameParameters rules(gameType);
    CHandEvaluator evaluator(rules, cards(hand), cards(table), rules.cardsFromHandInCombination,
                             rules.cardsFromTableInCombination);
    return evaluator.evaluateLow();
}

std::array<int, 5> padded(const std::string& text)
{
    std::array<int, 5> out = {-1, -1, -1, -1, -1};
    const auto list = cards(text);
    std::copy(list.begin(), list.end(), out.begin());
    return out;
}

struct KindCase {
    std::int32_t gameType;
    const char* hand;
    const char* table;
    int kind;
};

TEST(HandEvaluator, FindsTheKindUnderEachGamesRules)
{
    const KindCase cases[] = {
        {'H', "As Ks", "Qs Js 10s 2d 3c", 9},
        {'H', "Ah 5d", "4c 3s 2h", 4},          // the wheel
        {'D', "Ah 5d 4c 3s 2h", "", 0},         // the ace is always high in 2-7
        {'D', "7h 5d 4c 3s 2h", "", -111},
        {'D', "8h 6d 5c 4s 2h", "", -104},
        {'S', "5h 4d 3c 2s", "", 0},            // four cards make no straight
        {'R', "Ah 2d 3c 4s 5h", "", -79},
        {'R', "Ah 2d 3c 4s 5h Kd Kc", "", -79},
        {'Z', "Ah 9d", "8c 7s 6h", 4},          // short deck: ace-nine-eight-seven-six
        {'O', "As 2d 3h 4c", "Ks Qs Js 9s 7d", 0}, // one spade in the hand makes no flush
        {'B', "Ac 2d 3h 4s", "", -89},
        {'B', "Kc Kd 5h 3h", "", -87},
        {'7', "As Kd 9c", "", 0},
        {'7', "As Kd Qc", "", 4},
        {'7', "9s 9d 9c", "", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.gameType)) + " " + c.hand + " / " + c.table);
        EXPECT_EQ(best(c.gameType, c.hand, c.table).kind(), c.kind);
    }
}

TEST(HandEvaluator, RoyalFlushCardsComeInCardOrder)
{
    EXPECT_EQ(best('H', "As Ks", "Qs Js 10s 2d 3c").cards(), (std::array<int, 5>{51, 47, 43, 39, 35}));
    EXPECT_EQ(best('B', "Kc Kd 5h 3h", "").cards(), padded("Kd 3h"));
}

TEST(HandEvaluator, DefaultRulesOutliveEveryHolder)
{
    // Default rules are shared without reference counts: a combination made under them must
    // stay usable after every other pointer to them is gone (a freed snapshot shows up here
    // under the address sanitizer), and it must equal the one of a snapshot of its own.
    CCombination kept;
    {
        auto rules = CCombinationRules::defaults('H');
        CHandEvaluator evaluator(rules, cards("Ah Ad"), cards("Ac Ks Kd 2c 3h"), 2, 5);
        rules.reset();
        kept = evaluator.evaluate();
    }
    CHandEvaluator own(CCombinationRules::create(CGameParameters('H')), cards("Ah Ad"), cards("Ac Ks Kd 2c 3h"), 2,
                       5);
    const CCombination expected = own.evaluate();
    EXPECT_EQ(kept.kind(), expected.kind());
    EXPECT_EQ(kept.cards(), expected.cards());
    EXPECT_EQ(kept.compare(expected), 0);
    EXPECT_EQ(kept.gameParameters().gameType, 'H');
}

struct OrderCase {
    std::int32_t gameType;
    const char* better;
    const char* worse;
    const char* betterTable = "";
    const char* worseTable = "";
};

TEST(HandEvaluator, ComparesUnderEachGamesRanking)
{
    const OrderCase cases[] = {
        {'D', "7h 5d 4c 3s 2h", "8h 6d 5c 4s 2h"},
        {'R', "Kh Qd Jc 9s 8h", "2h 2d 3c 4s 5h"},  // any hand without a pair beats any pair
        {'Z', "6h 8h", "Kd Kc", "10h Jh Qh", "Ks 7d 7c"},  // flush over full house
        {'6', "9h 9d", "10h 9d", "9c Ks 7s", "8c 7s 6h"},  // trips over a straight
        {'7', "Ah 3d 2c", "Kh Qd Jc"},
        {'7', "Ah Kd Qc", "Ah 3d 2c"},
        {'7', "9h 9d 9c", "Jh 10h 9h"},             // trips over a straight flush
        {'c', "2h 2d 5c 7s 9h", "Ah Ad 5d 7h 9d"},  // Big 2: deuces are highest
        {'c', "Ks Kc 5c 7s 9h", "Kh Kd 5d 7h 9d"},  // equal pairs: the spade decides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.gameType)) + " " + c.better + " > " + c.worse);
        const CCombination a = best(c.gameType, c.better, c.betterTable);
        const CCombination b = best(c.gameType, c.worse, c.worseTable);
        EXPECT_GT(a.compare(b), 0);
        EXPECT_LT(b.compare(a), 0);
    }
    EXPECT_EQ(best('R', "Ah 2d 3c 4s 5h").compare(best('R', "As 2c 3h 4d 5s")), 0);
}

TEST(HandEvaluator, LowHalves)
{
    const CCombination omahaLow = bestLow('P', "Ad 2c Kh Ks", "3h 4s 8d Jc Qh");
    EXPECT_EQ(omahaLow.kind(), -1);
    EXPECT_TRUE(omahaLow.isLowHandEval());
    EXPECT_EQ(omahaLow.cards(), padded("8d 4s 3h 2c Ad"));
    EXPECT_EQ(bestLow('P', "Ad 2c Kh Ks", "3h 9s 10d Jc Qh").kind(), 0);

    // Two-card lows before the flop.
    EXPECT_EQ(bestLow('P', "8d Ac").cards(), (std::array<int, 5>{cardFromText("8d"), -1, -1, -1, cardFromText("Ac")}));
    EXPECT_EQ(bestLow('P', "8d Ac").kind(), -1);
    EXPECT_EQ(bestLow('P', "5d 3c").kind(), -4);
    EXPECT_EQ(bestLow('P', "Ad 2c").kind(), 0);

    const CCombination none = bestLow('H', "Ad 2c", "3h 4s 5d");
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(none.isLowHandEval());

    // Badeucy: named lows, then "other" lows, then pairs.
    const CCombination seven = bestLow('E', "7h 5d 4c 3s 2h");
    const CCombination other = bestLow('E', "Kh Qd 9c 3s 2h");
    const CCombination pair = bestLow('E', "Kh Kd 9c 3s 2h");
    EXPECT_EQ(seven.kind(), -111);
    EXPECT_EQ(other.kind(), -112);
    EXPECT_LT(seven.compare(other), 0);
    EXPECT_LT(other.compare(pair), 0);
    EXPECT_GT(pair.compare(other), 0);
}

TEST(HandEvaluator, PartialLowHandsRankByTheirCards)
{
    // A short razz hand led by a five is not yet a wheel.
    EXPECT_EQ(best('R', "5h 4d 3c Ah").kind(), 0);
    // An ace counts low wherever it stands in a short hand.
    const CCombination withAce = best('R', "Kh 5d As");
    const CCombination withDeuce = best('R', "Kd 5c 2s");
    EXPECT_GT(withAce.compare(withDeuce), 0);
    // Complete hands keep their order: only the last ace of a full hand counts low.
    EXPECT_GT(best('R', "Kh 5d 4c 3s As").compare(best('R', "Kd 5c 4h 3d 2s")), 0);
    auto noLow = [](const std::string& text) {
        CCombination c{CGameParameters('P')};
        c.setLowHandEval(true);
        c.setCards(cards(text), 0);
        return c;
    };
    EXPECT_GT(noLow("Kh Qd Jc Ah As").compare(noLow("Kd Qc Jh 10d Ac")), 0);
}

TEST(HandEvaluator, OmahaBeforeTheFlopUsesTwoCards)
{
    const CCombination c = best('O', "Ah Ad Kc Qs");
    EXPECT_EQ(c.kind(), 1);
    EXPECT_EQ(c.cards(), padded("Ah Ad"));
}

TEST(HandEvaluator, CapKeepsStrongerCandidatesOut)
{
    const CGameParameters rules('H');
    const auto hand = cards("Kh Kd");
    const auto table = cards("5c 5s 9h");
    CCombination pairCap(rules);
    pairCap.setCards(cards("Qh Qd 3c 4s 7h"), 1);
    CHandEvaluator evaluator(rules, hand, table, 2, 5);
    const CCombination capped = evaluator.evaluate(pairCap);
    EXPECT_EQ(capped.kind(), 0) << "one pair of kings beats the cap; the best allowed is a high card";

    CCombination highCap(rules);
    highCap.setCards(cards("2h 3d 4c 5s 7h"), 0);
    EXPECT_EQ(evaluator.evaluate(highCap).kind(), 2);
}

TEST(HandEvaluator, Errors)
{
    const CGameParameters rules('S');
    std::vector<int> eighteen(18, 0);
    for (int i = 0; i < 18; ++i)
        eighteen[static_cast<std::size_t>(i)] = i;
    EXPECT_NO_THROW(CHandEvaluator(rules, eighteen, {}, 7, 1));
    eighteen.push_back(40);
    try {
        CHandEvaluator(rules, eighteen, {}, 7, 1);
        FAIL();
    } catch (const vex::base::EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "Invalid cards sets for evaluate.");
    }
    try {
        best('H', "Ah Ad").compare(best('O', "Ah Ad Kc Qs"));
        FAIL();
    } catch (const vex::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "Cannot compare combinations of different game types: 72 and 79");
    }
    CGameParameters custom('H');
    custom.combinationOrder = CGameParameters::shortDeckCombinationOrder();
    try {
        CCombination(custom).compare(best('H', "Ah Ad"));
        FAIL();
    } catch (const vex::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "Cannot compare combinations with different evaluate rules");
    }
}

TEST(HandEvaluator, RuleErrorsOfClassificationAndSuitTieBreak)
{
    auto made = [](const CGameParameters& rules, const std::string& text, int kind) {
        CCombination c(rules);
        c.setCards(cards(text), kind);
        return c;
    };
    const CGameParameters big2('c');
    CGameParameters otherSuits('c');
    otherSuits.suitOrder = CGameParameters::standardSuitOrder();
    CGameParameters lowballHoldem('H');
    lowballHoldem.handRanking = CGameParameters::kLowBit;

    const struct {
        const char* name;
        std::function<void()> run;
        const char* message;
    } cases[] = {
        {"a pair kind without a pair",
         [&] { made(big2, "Ks Qc Jd 9h 8s", 1).compare(made(big2, "Kh Qd Jc 9s 8d", 1)); }, "Wrong card index"},
        {"different suit orders",
         [&] { made(big2, "Ks Kc 5d 7h 9s", 1).compare(made(otherSuits, "Kh Kd 5c 7s 9d", 1)); },
         "Suit compare rules are different"},
        {"lowball rules of a high game",
         [&] { made(lowballHoldem, "Kh Qd 9c 4s 2h", 0).evaluateForHigh(false); },
         "evaluateForHigh( ) - invalid game type 72"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.run();
            ADD_FAILURE() << "no error";
        } catch (const vex::base::ELogicError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(HandEvaluator, JokersStandForMissingCards)
{
    const CGameParameters rules('g');
    // Two jokers with a pair of kings make four kings.
    const CCombination quads = evaluateWithJokers(rules, std::vector<int>{47, 46, 52, 53, 8}, {}, CCombination(rules));
    EXPECT_EQ(quads.kind(), 7);
    // Bounded by a cap: no better than a pair of queens.
    CCombination cap(rules);
    cap.setCards(cards("Qh Qd 3c 4s 7h"), 1);
    const CCombination capped = evaluateWithJokers(rules, std::vector<int>{47, 52, 8}, {}, cap);
    EXPECT_LE(capped.compare(cap), 0);
    EXPECT_EQ(capped.kind(), 1);
}

} // namespace
} // namespace Poker
