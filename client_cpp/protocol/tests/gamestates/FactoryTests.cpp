#include "protocol/tests/gamestates/GameStateFixtures.h"

#include "base/Exceptions.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/gamestates/CBig2ClientGameState.h"
#include "protocol/gamestates/CRummyClientGameState.h"
#include "protocol/gamestates/CTeenPattiClientGameState.h"
#include "protocol/gamestates/CallBreakClientGameState.h"
#include "protocol/gamestates/ClientGameStateFactory.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace Poker;

namespace {

const test::VocabularyEnvironment s_vocabularies;

// Every game type of the game-type vocabulary, with the class the factory must make
// (null: refused).
struct Expected {
    const char* key;
    const std::type_info* state;
};
const std::type_info* const kPoker = &typeid(CClientGameState);
const std::type_info* const kRummy = &typeid(CRummyClientGameState);
const Expected kExpected[] = {
    {"gt.unknown", nullptr},        {"gt.mixed", nullptr},
    {"gt.custom", nullptr},         {"gt.holdem", kPoker},
    {"gt.omaha", kPoker},           {"gt.omaha-hl", kPoker},
    {"gt.omaha-5", kPoker},         {"gt.omaha-5-hl", kPoker},
    {"gt.omaha-6", kPoker},         {"gt.omaha-6-hl", kPoker},
    {"gt.courchevel", kPoker},      {"gt.pineapple-holdem", kPoker},
    {"gt.sixplus-holdem", kPoker},  {"gt.triton-holdem", kPoker},
    {"gt.turkish", kPoker},         {"gt.7A-draw", kPoker},
    {"gt.badugi", kPoker},          {"gt.badeucy", kPoker},
    {"gt.badacey", kPoker},         {"gt.27td", kPoker},
    {"gt.27sd", kPoker},            {"gt.stud", kPoker},
    {"gt.stud-hl", kPoker},         {"gt.razz", kPoker},
    {"gt.telesina", kPoker},        {"gt.telesina-vela", kPoker},
    {"gt.7A-telesina", kPoker},     {"gt.7A-telesina-vela", kPoker},
    {"gt.chinese", kPoker},         {"gt.chinese-of", kPoker},
    {"gt.chinese-of-turbo", kPoker}, {"gt.chinese-of-pineapple", kPoker},
    {"gt.chinese-of-27-pineapple", kPoker}, {"gt.chinese-of-progr-pineapple", kPoker},
    {"gt.rummy.points", kRummy},    {"gt.rummy.deals", kRummy},
    {"gt.rummy.pool", kRummy},      {"gt.rummy.okey", kRummy},
    {"gt.rummy.okey-pool", kRummy}, {"gt.callbreak", &typeid(CallBreakClientGameState)},
    {"gt.big2", &typeid(CBig2ClientGameState)}, {"gt.big2.pool", &typeid(CBig2ClientGameState)},
    {"gt.teenpatti", &typeid(CTeenPattiClientGameState)}, {"gt.cowboy", nullptr},
    {"gt.chinese-of-ultimate", kPoker}, {"gt.chinese-of-jokers", kPoker},
    {"gt.chinese-of-jokers-ultimate", kPoker}, {"gt.sicbo", nullptr},
    {"gt.sicbo-holdem", nullptr},   {"gt.baccarat", nullptr},
    {"gt.holdemguessem", nullptr},
};

TEST(Factory, EveryGameTypeOfTheVocabulary)
{
    std::vector<vex::base::CStringUtf8> keys;
    gameTypeConverter().getKeys(keys);
    ASSERT_EQ(keys.size(), std::size(kExpected));
    for (const Expected& e : kExpected) {
        const std::int32_t code = gameTypeConverter().findByKey(e.key).value;
        if (e.state == nullptr) {
            try {
                createClientGameState(code, 6);
                ADD_FAILURE() << e.key << " was not refused";
            } catch (const vex::base::ELogicError& error) {
                EXPECT_EQ(std::string(error.what()), std::string("Error while create clientGameState: gameType=") + e.key);
            }
            continue;
        }
        const auto state = createClientGameState(code, 6);
        ASSERT_NE(state, nullptr) << e.key;
        const CClientGameStateBase& made = *state;
        EXPECT_EQ(typeid(made), *e.state) << e.key;
        EXPECT_EQ(made.m_seats.size(), 6u) << e.key;
        EXPECT_EQ(made.m_dealerIdx, 255u) << e.key;
        EXPECT_EQ(made.m_activeIdx, 255u) << e.key;
        EXPECT_EQ(made.m_clientIdx, 255u) << e.key;
        EXPECT_TRUE(made.usesSeatList()) << e.key;
    }
}

TEST(Factory, TeenPattiAndUnknownCodes)
{
    const auto teenPatti = createClientGameState('7', 3);
    EXPECT_EQ(dynamic_cast<const CTeenPattiClientGameState&>(*teenPatti).m_sideShowIdx, 255u);
    try {
        createClientGameState(200, 2);
        ADD_FAILURE() << "no error";
    } catch (const vex::base::ELogicError& error) {
        EXPECT_STREQ(error.what(), "Error while create clientGameState: gameType=default");
    }
}

} // namespace
