// A state read from memory takes the in-place paths for its card lists and its empty lists;
// read through a wrapped std::istream, or cut short, it takes the element-wise ones. Both
// forms must leave the same state behind, whole or cut at any byte.
#include "protocol/tests/TestSupport.h"
#include "protocol/tests/gamestates/GameStateFixtures.h"

#include <gtest/gtest.h>

#include <exception>
#include <sstream>
#include <string>

using namespace Poker;

namespace {

constexpr int kVersion = 677;

// What the sender holds: the board, a lower row ending in a hidden card, seat rakes, two
// pots; the Chinese lists and the other rows empty.
CClientGameState sent()
{
    CClientGameState g = test::midHandPokerState();
    g.m_desk.setRowCards(1, {0, 21, 34, 7, -1});
    g.m_seatRakes = {0, 5, 0};
    return g;
}

// What the receiver held before: longer lists everywhere, so that a read that forgets to
// empty a list shows.
CClientGameState held()
{
    CClientGameState g(5);
    g.m_desk.m_boardCards = {1, 2, 3, 4, 5, 6, 7};
    g.m_desk.setRowCards(2, {9, 10});
    g.m_seatRakes = {1, 1, 1, 1, 1};
    g.m_chineseP2PResults.push_back({});
    g.m_chineseP2PResults[0].playerId = 7;
    g.m_chineseP2PResults[0].points = 3;
    return g;
}

// Reads `in` into `state`; a few decoders refuse a cut value by throwing: the text, or empty.
std::string readInto(CClientGameState& state, CInStream& in)
{
    try {
        state.read(in);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

TEST(GameStateStreamForms, MemoryAndWrappedStreamLeaveTheSameStateWholeOrCut)
{
    const CClientGameState original = sent();
    const std::string bytes = test::bytesOf(original, kVersion);
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        const std::string part = bytes.substr(0, cut);
        CInStream memory(part.data(), static_cast<int>(part.size()), kVersion);
        CClientGameState fromMemory = held();
        const std::string memoryError = readInto(fromMemory, memory);

        std::istringstream source(part);
        CInStream wrapped(&source, kVersion);
        CClientGameState fromStream = held();
        const std::string streamError = readInto(fromStream, wrapped);

        EXPECT_EQ(memoryError, streamError);
        EXPECT_EQ(memory.isFailed(), wrapped.isFailed());
        EXPECT_TRUE(fromMemory.isEqual(fromStream));
        EXPECT_EQ(fromMemory.m_chineseP2PResults.size(), fromStream.m_chineseP2PResults.size());
        EXPECT_EQ(fromMemory.m_desk.m_boardCards, fromStream.m_desk.m_boardCards);
    }
    CInStream whole(bytes.data(), static_cast<int>(bytes.size()), kVersion);
    CClientGameState back = held();
    back.read(whole);
    EXPECT_FALSE(whole.isFailed());
    EXPECT_TRUE(back.isEqual(original));
    EXPECT_EQ(back.m_desk.rowCards(1), (std::vector<int>{0, 21, 34, 7, -1}));
    EXPECT_TRUE(back.m_desk.rowCards(2).empty());
    EXPECT_TRUE(back.m_chineseP2PResults.empty());
}

} // namespace
