// The members of a state that are nearly always empty (combination texts, Chinese results)
// are one pointer each, null while empty. A copy owns its own text and list; on the wire an
// empty text is a zero length read in place, any other text (or a stream not held in
// memory) goes through the text codec.
#include "protocol/gamestates/GameStateWire.h"
#include "protocol/tests/TestSupport.h"
#include "protocol/tests/gamestates/GameStateFixtures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

using namespace Poker;

namespace {

TEST(SparseStateMembers, CopiesOwnTheirTextsAndLists)
{
    CClientGameState a;
    a.m_highCName = "flush";
    a.m_chineseP2PResults.push_back({});
    a.m_chineseP2PResults[0].points = 4;

    CClientGameState b = a;
    b.m_highCName = "straight";
    b.m_chineseP2PResults[0].points = 9;
    EXPECT_EQ(a.m_highCName, "flush");
    EXPECT_EQ(a.m_chineseP2PResults[0].points, 4);
    EXPECT_FALSE(b.isEqual(a));

    b = a;
    EXPECT_TRUE(b.isEqual(a));
    // Emptied again, they equal members that never held anything.
    b.m_highCName = "";
    b.m_chineseP2PResults.resize(0);
    EXPECT_TRUE(b.m_highCName == SparseText());
    EXPECT_TRUE(b.m_chineseP2PResults == SparseList<CChineseP2PResult>());
    EXPECT_TRUE(b.isEqual(CClientGameState()));
}

TEST(SparseStateMembers, TextReadReplacesWhatWasHeldFromMemoryOrStream)
{
    constexpr int kVersion = 677;
    // Length in two little-endian bytes, then the bytes.
    const struct {
        std::string bytes;
        const char* held;
        const char* expected;
    } cases[] = {
        {std::string("\x00\x00", 2), "old", ""},
        {std::string("\x02\x00hi", 4), "", "hi"},
        {std::string("\x02\x00hi", 4), "old", "hi"},
        {std::string("\x00\x00\x07", 3), "old", ""},
    };
    for (const auto& c : cases) {
        for (bool wrapped : {false, true}) {
            SCOPED_TRACE(std::string(c.expected) + (wrapped ? " wrapped" : " memory"));
            std::istringstream source(c.bytes);
            CInStream memory(c.bytes.data(), static_cast<int>(c.bytes.size()), kVersion);
            CInStream stream(&source, kVersion);
            CInStream& in = wrapped ? stream : memory;
            SparseText text;
            text = c.held;
            gs::SparseTextCodec::read(in, text);
            EXPECT_FALSE(in.isFailed());
            EXPECT_EQ(text.toStdString(), c.expected);
            EXPECT_EQ(text.empty(), *c.expected == 0);
            if (!wrapped) {
                EXPECT_EQ(memory.available(), c.bytes.size() - 2 - text.size()); // what follows stays
            }

            COutStream out(kVersion);
            gs::SparseTextCodec::write(out, text);
            const std::string written(out.bytes());
            EXPECT_EQ(written, c.bytes.substr(0, 2 + text.size()));
            EXPECT_EQ(gs::SparseTextCodec::size(text, kVersion), written.size());
        }
    }
}

} // namespace

// The run from the combination texts to the lower card is taken in one step when it is all
// zero bytes; any member of it set (the first, the last, one in the middle) takes the
// field-by-field read. Either way the state read equals the one written, whatever the
// receiver held before.
TEST(SparseStateMembers, EmptyRareRunAndEachSetMemberReadBackOverAFullState)
{
    constexpr std::uint32_t kVersion = 677;
    CClientGameState full = test::midHandPokerState();
    full.m_lowCName = "low";
    full.m_lowCMnemo = "L.8";
    full.m_chinesePlayerHandResults.emplace_back(1001);
    full.m_chineseHandResults.emplace_back(4);
    full.m_chineseP2PResults.push_back({});
    full.m_chineseBatchHandsCount = 3;
    full.m_chineseBatchHandNumber = 2;
    full.m_mixedGameBatchHandsCount = 8;
    full.m_mixedGameBatchHandNumber = 5;
    full.m_lowerCard = 12;

    using Change = void (*)(CClientGameState&);
    const std::pair<const char*, Change> cases[] = {
        // No actions either: the held ones must go (the empty set is read in place too).
        {"all empty", [](CClientGameState& g) { g.m_availableActions.clear(); }},
        {"first text", [](CClientGameState& g) { g.m_highCName = "flush"; }},
        {"a list", [](CClientGameState& g) { g.m_chineseHandResults.emplace_back(2); }},
        {"a count", [](CClientGameState& g) { g.m_mixedGameBatchHandNumber = 1; }},
        {"last byte", [](CClientGameState& g) { g.m_lowerCard = -1; }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        CClientGameState sent = test::midHandPokerState();
        sent.m_highCName = "";
        sent.m_highCMnemo = "";
        change(sent);
        const std::string bytes = test::bytesOf(sent, kVersion);
        CInStream in(bytes.data(), static_cast<int>(bytes.size()), static_cast<int>(kVersion));
        CClientGameState back = full;
        back.read(in);
        EXPECT_FALSE(in.isFailed());
        EXPECT_EQ(in.available(), 0u);
        EXPECT_TRUE(back.isEqual(sent));
        EXPECT_EQ(back.m_lowCName.empty(), true);
        EXPECT_EQ(back.m_chineseP2PResults.size(), 0u);
        EXPECT_EQ(back.m_mixedGameBatchHandsCount, 0u);
    }
}
