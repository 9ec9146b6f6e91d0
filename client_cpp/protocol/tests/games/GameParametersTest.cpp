#include "protocol/games/CGameParameters.h"

#include "protocol/cards/CardText.h"
#include "protocol/converters/GameTypeTables.h"

#include "base/system/CCrashReportMessage.h"
#include "base/tests/TestSupport.h"
#include "base/tests/logging/CaptureAppender.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

std::vector<std::string> roundNames(const CGameParameters& p)
{
    std::vector<std::string> out;
    for (const auto& key : p.roundsNameKeys)
        out.push_back(key.toStdString().substr(std::string("round-name.").size()));
    return out;
}

TEST(GameParameters, StakesByPotType)
{
    const struct {
        std::int32_t game, pot;
        std::int64_t sb, bb, ante;
        double ratio;
        std::int64_t lowBet, highBet, smallBlind, bigBlind, expectedAnte, bringIn;
    } cases[] = {
        {'H', 'F', 100, 200, 0, -1, 100, 200, 50, 100, 0, 0},
        {'H', 'U', 100, 200, 0, -1, 200, 200, 100, 200, 0, 0},
        {'H', 'F', 1, 1, 0, -1, 1, 1, 1, 1, 0, 0},      // never a zero bet
        {'S', 'F', 10, 20, 0, -1, 10, 20, 0, 0, 2, 5},
        {'S', 'F', 10, 20, 0, 0.25, 10, 20, 0, 0, 2, 2},
        {'N', 'O', 10, 20, 5, -1, 10, 10, 0, 0, 0, 0},
        {'c', 'U', 10, 20, 5, -1, 10, 10, 10, 10, 0, 0},
        {'7', 'U', 10, 20, 5, -1, 20, 20, 10, 20, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.game)) + std::string(1, static_cast<char>(c.pot)));
        const CGameParameters p(c.game, c.pot, c.sb, c.bb, c.ante, c.ratio);
        EXPECT_EQ(p.lowBet, c.lowBet);
        EXPECT_EQ(p.highBet, c.highBet);
        EXPECT_EQ(p.smallBlind, c.smallBlind);
        EXPECT_EQ(p.bigBlind, c.bigBlind);
        EXPECT_EQ(p.ante, c.expectedAnte);
        EXPECT_EQ(p.bringIn, c.bringIn);
    }
}

TEST(GameParameters, DefaultHoldemRules)
{
    const CGameParameters p('H');
    EXPECT_EQ(p.potType, 'F');
    EXPECT_EQ(p.cardsOnTable, 5u);
    EXPECT_EQ(p.cardsOnHand, 2u);
    EXPECT_EQ(roundNames(p), (std::vector<std::string>{"blinds", "bring-in", "flop", "turn", "river", "show-down", "finished"}));
    EXPECT_EQ(p.showDownRoundNumber, 5u);
    EXPECT_TRUE(p.isMoveDealer);
    EXPECT_EQ(p.flopRoundNumber(), 2u);
    EXPECT_EQ(p.maxAllowedSeats(), 23u);
}

TEST(GameParameters, CardRulesOfEveryFamily)
{
    const struct {
        std::int32_t game;
        std::uint64_t table, hand, handFirst, handExtra, fromHand, fromTable;
        const char* visibility;
        std::int32_t lowerCard;
        std::uint64_t jokers, seats;
    } cases[] = {
        {'J', 5, 2, 3, 1, 2, 5, "ddd", 0, 0, 15},
        {'Y', 5, 5, 5, 0, 2, 3, "ddddd", 0, 0, 9},
        {'S', 0, 7, 3, 0, 7, 1, "dduuuud", 0, 0, 8},
        {'K', 0, 5, 5, 0, 5, 0, "ddddd", 16, 0, 6},
        {'_', 1, 5, 2, 0, 5, 1, "duuuu", 16, 0, 6},
        {'a', 1, 5, 2, 0, 5, 1, "duuuu", 0, 0, 6},
        {'I', 0, 13, 5, 1, 5, 0, "uuuuuddddddddd", 0, 0, 3},
        {'L', 0, 13, 5, 1, 5, 0, "uuuuudddddddddd", 0, 0, 3},
        {'M', 0, 13, 5, 1, 5, 0, "uuuuudddddddddddd", 0, 0, 3},
        {'h', 0, 13, 5, 1, 5, 0, "uuuuudddddddddddd", 0, 2, 3},
        {'?', 0, 14, 14, 1, 14, 0, "ddddddddddddddd", 0, 0, 4},
        {'k', 0, 2, 2, 1, 0, 0, "u", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.game)));
        const CGameParameters p(c.game, 'U', 10);
        std::string visibility;
        for (bool up : p.handCardsVisibility)
            visibility += up ? 'u' : 'd';
        EXPECT_EQ(p.cardsOnTable, c.table);
        EXPECT_EQ(p.cardsOnHand, c.hand);
        EXPECT_EQ(p.cardsOnHandFirst, c.handFirst);
        EXPECT_EQ(p.cardsOnHandExtra, c.handExtra);
        EXPECT_EQ(p.cardsFromHandInCombination, c.fromHand);
        EXPECT_EQ(p.cardsFromTableInCombination, c.fromTable);
        EXPECT_EQ(visibility, c.visibility);
        EXPECT_EQ(p.lowerCardInDeck, c.lowerCard);
        EXPECT_EQ(p.numberOfJokers, c.jokers);
        EXPECT_EQ(p.maxAllowedSeats(), c.seats);
    }
    EXPECT_EQ(CGameParameters('I').cardsOnChineseHand, (std::array<std::uint64_t, 3>{3, 5, 5}));
    EXPECT_TRUE(CGameParameters('M').isNumCardsChangeAllowedForChineseFantasyLand);
    EXPECT_EQ(CGameParameters('c').minPlayersToStart, 4u);
    EXPECT_TRUE(CGameParameters('#').roundsNameKeys.empty());
}

TEST(GameParameters, RoundNames)
{
    EXPECT_EQ(roundNames(CGameParameters('D')),
              (std::vector<std::string>{"blinds", "bring-in", "draw1", "flop", "draw2", "turn", "draw3", "river",
                                        "show-down", "finished"}));
    EXPECT_EQ(roundNames(CGameParameters('Q')),
              (std::vector<std::string>{"bring-in", "draw1", "river", "show-down", "finished"}));
    EXPECT_EQ(CGameParameters('Q').showDownRoundNumber, 4u);
    const CGameParameters stud('S');
    EXPECT_FALSE(stud.isMoveDealer);
    EXPECT_EQ(stud.roundsNameKeys.size(), 8u);
    EXPECT_EQ(stud.showDownRoundNumber, 6u);
    EXPECT_EQ(CGameParameters('F').showDownRoundNumber, 9u);
    EXPECT_EQ(CGameParameters('U').showDownRoundNumber, 3u);
    EXPECT_EQ(CGameParameters('I').showDownRoundNumber, 5u);
    EXPECT_TRUE(CGameParameters('A').roundsNameKeys.empty());

    CGameParameters draw('D');
    draw.setNumberOfDrawRounds(4);
    EXPECT_EQ(roundNames(draw), (std::vector<std::string>{"blinds", "bring-in", "draw1", "flop", "draw2", "turn",
                                                          "draw3", "river", "draw4", "trade-round1", "show-down",
                                                          "finished"}));
    EXPECT_EQ(draw.showDownRoundNumber, 10u);

    const CGameParameters triple('D');
    for (std::uint64_t round : {2u, 4u, 6u})
        EXPECT_TRUE(triple.isDrawRound(round)) << round;
    for (std::uint64_t round : {1u, 3u, 8u})
        EXPECT_FALSE(triple.isDrawRound(round)) << round;
    EXPECT_TRUE(CGameParameters('J').hasExtraCardsToDraw());
    EXPECT_FALSE(CGameParameters('H').hasExtraCardsToDraw());
}

TEST(GameParameters, OrdersAndHalves)
{
    const CGameParameters badeucy('E');
    EXPECT_TRUE(badeucy.isLowGame());
    EXPECT_TRUE(badeucy.isHighLowGame());
    EXPECT_FALSE(badeucy.isHighGame());
    EXPECT_EQ(badeucy.maxCardsInHighCombination(), 4u);
    EXPECT_EQ(badeucy.maxCardsInLowCombination(), 5u);
    EXPECT_EQ(badeucy.combinationGameType(false), 'B');
    EXPECT_EQ(badeucy.combinationGameType(true), 'D');

    const int ace = cardFromText("As"), deuce = cardFromText("2d"), deuceClubs = cardFromText("2c");
    EXPECT_LT(CGameParameters('R').compareCardsUsingValueAndSuit(ace, deuce), 0);
    EXPECT_GT(CGameParameters('H').compareCardsUsingValueAndSuit(ace, deuce), 0);
    EXPECT_GT(CGameParameters('c').compareCardsUsingValueAndSuit(deuceClubs, ace), 0);
    EXPECT_LT(CGameParameters('c').compareCardsUsingValueAndSuit(deuce, deuceClubs), 0);
    EXPECT_LT(CGameParameters('P').compareCardsUsingValueAndSuit(ace, deuce, true), 0);

    const CGameParameters six('6');
    EXPECT_GT(six.compareCombinationKinds(3, 4), 0);
    EXPECT_LT(six.compareCombinationKinds(6, 5), 0);
    EXPECT_GT(CGameParameters('7').compareCombinationKinds(3, 8), 0);
    EXPECT_GT(CGameParameters('7').compareCombinationKinds(8, 7), 0) << "a kind missing from the order counts 0";
}

TEST(GameParameters, ValidationErrorsAreReportedNotThrown)
{
    vex::base::system::CCrashReportSink::clear();
    testing::internal::CaptureStderr();
    const CGameParameters negative('H', 'U', -1, 200, 0, -1);
    const CGameParameters inverted('H', 'U', 300, 200, 0, -1);
    const CGameParameters unknown('x', 'U', 100, 200, 0, -1);
    const CGameParameters highByte(0xC8, 'U', 100, 200, 0, -1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Exception caught in CGameParameters::initBy(): Not positive small blind\n"), std::string::npos);
    EXPECT_NE(err.find("Exception caught in CGameParameters::initBy(): Small blind is greater than big blind\n"),
              std::string::npos);
    EXPECT_NE(err.find("Exception caught in CGameParameters::initBy(): Unknown game type: x\n"), std::string::npos);
    EXPECT_NE(err.find("Unknown game type: \\xC8\n"), std::string::npos) << "odd bytes print as escapes";
    EXPECT_EQ(unknown.gameType, 'x') << "the partly set record is kept";
    EXPECT_EQ(negative.gameType, 0);
    const auto events = vex::base::system::CCrashReportSink::events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2].level, 2);
    EXPECT_EQ(events[2].text, "Exception caught in CGameParameters::initBy()");
    ASSERT_EQ(events[2].extras.size(), 1u);
    EXPECT_EQ(events[2].extras[0].first, "error");
    EXPECT_EQ(events[2].extras[0].second, "Unknown game type: x");

    vex::base::system::CCrashReportSink::clear();
    const vex::base::logging::test::GlobalLogCapture log;
    testing::internal::CaptureStderr();
    CGameParameters mixed('H');
    mixed.initForMixedGame(0, 'U', 100, 200, 0, false, false, 0, false);
    const char* const expected =
        "Exception caught in CGameParameters::initBy() at initForMixedGame(): Unknown game type: \\0";
    EXPECT_NE(testing::internal::GetCapturedStderr().find(expected), std::string::npos);
    EXPECT_TRUE(vex::base::test::pollUntil([&] { return log.text().find(expected) != std::string::npos; }));
    ASSERT_EQ(vex::base::system::CCrashReportSink::events().size(), 1u);
    EXPECT_EQ(vex::base::system::CCrashReportSink::events()[0].text,
              "Exception caught in CGameParameters::initBy() at initForMixedGame()");
}

TEST(GameParameters, MixedGameStakes)
{
    CGameParameters p('H');
    p.initForMixedGame('H', 'U', 100, 200, 0, true, false, 0, false);
    EXPECT_EQ(p.smallBlind, 25);
    EXPECT_EQ(p.bigBlind, 50);
    p.initForMixedGame('H', 'F', 100, 200, 0, true, true, 0, false);
    EXPECT_EQ(p.highBet, 400);
    p.initForMixedGame('H', 'P', 100, 200, 0, false, true, 3, false);
    EXPECT_EQ(p.bigBlind, 100);
    EXPECT_EQ(p.maxBetThreshold, 3);
}

TEST(GameParameters, Groups)
{
    registerGameTypeTable();
    std::set<std::int32_t> holdem;
    CGameParameters::gameTypesOfGroup(1, holdem);
    EXPECT_EQ(holdem, (std::set<std::int32_t>{'6', 'H', 'J', 'Z'}));
    std::set<std::int32_t> any;
    CGameParameters::gameTypesOfGroup(0, any);
    EXPECT_EQ(any.size(), 51u);
    EXPECT_TRUE(any.count(0));
    EXPECT_FALSE(CGameParameters::isGameTypeInGroup('Y', 2));
    EXPECT_TRUE(CGameParameters::isGameTypeInGroup('"', 7));
    std::set<std::int32_t> history;
    CGameParameters::gameTypesOfHistoryGroup(0, history);
    EXPECT_EQ(history, (std::set<std::int32_t>{'H', 'O', 'X', '['}));
    CGameParameters::gameTypesOfGroup(99, history);
    EXPECT_TRUE(history.empty());
}

TEST(GameParameters, Families)
{
    const CGameParameters omaha('P', 'U', 10);
    EXPECT_TRUE(omaha.isHoldemFamilyGame());
    EXPECT_TRUE(omaha.isOmaha4SubFamilyGame());
    EXPECT_TRUE(omaha.isRunItTwiceSupportedGame());
    EXPECT_FALSE(CGameParameters('P', 'F', 10).isRunItTwiceSupportedGame());
    EXPECT_TRUE(CGameParameters('\\').isTelesinaFamilyGame());
    EXPECT_TRUE(CGameParameters('\\').isStudFamilyGame());
    EXPECT_EQ(CGameParameters('\\').deckKind(), 1);
    EXPECT_EQ(CGameParameters::maxDeckCards(CGameParameters('a').deckKind()), 32);
    EXPECT_TRUE(CGameParameters('W').isPotTypeUndefined());
    EXPECT_TRUE(CGameParameters('b').isNoCombinationsFamilyGame());
}

} // namespace
} // namespace Poker
