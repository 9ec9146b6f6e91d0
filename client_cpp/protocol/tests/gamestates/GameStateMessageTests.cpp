// A game-state message decoded and printed, until the message catalogue names the real one.
#include "protocol/tests/TestSupport.h"
#include "protocol/tests/gamestates/GameStateFixtures.h"

#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/records/CAnimationEvent.h"
#include "protocol/serialization/CSelfFieldDescriptor.h"
#include "protocol/serialization/CVecHolder.h"
#include "protocol/serialization/CVectorFieldDescriptor.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace Poker;

namespace {

const test::VocabularyEnvironment s_vocabularies;
constexpr int kGameStateType = 7001;

TEST(GameStateMessage, DecodesAndPrints)
{
    CMessageFactory factory(0);
    factory.registerMessageType(kGameStateType, "GameState",
                                {new CSelfFieldDescriptor<CClientGameState>("gameState", "", 0),
                                 new CVectorFieldDescriptor<CAnimationEvent>("events", "", 0)},
                                "");
    auto sent = factory.createInstance(kGameStateType, nullptr, 41);
    sent->fieldHolder<CSelfHolder<CClientGameState>>("gameState")->set(test::midHandPokerState());
    auto* events = sent->fieldHolder<CVecHolder<CAnimationEvent>>("events");
    events->add(CAnimationEvent::makeChangeBetEvent(1, 100));
    events->add(CAnimationEvent::makeCardToTableEvent(34));

    const std::string wire = test::written(*sent, 676);
    CInStream in(wire.data(), static_cast<int>(wire.size()), 676);
    const auto received = factory.createFromStream(nullptr, in);
    ASSERT_NE(received, nullptr);
    EXPECT_FALSE(in.isFailed());
    EXPECT_EQ(in.byteCount(), wire.size());

    const auto& state = received->fieldHolder<CSelfHolder<CClientGameState>>("gameState")->value();
    EXPECT_TRUE(state.equals(test::midHandPokerState()));
    EXPECT_EQ(received->fieldHolder<CVecHolder<CAnimationEvent>>("events")->elements().size(), 2u);

    const std::string text = received->toString(676).toStdString();
    std::cout << text << '\n';
    EXPECT_NE(text.find("GameState"), std::string::npos);
    EXPECT_NE(text.find("CClientGameState( tableState=3 gameType=gt.holdem"), std::string::npos);
    EXPECT_NE(text.find("Side pots [ 300 120 ],  rakes [ 15 0 ]"), std::string::npos);
}

} // namespace
