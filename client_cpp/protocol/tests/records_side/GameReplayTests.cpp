#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/gamestates/CClientGameState.h"
#include "protocol/gamestates/CRummyClientGameState.h"
#include "protocol/gamestates/ClientGameStateFactory.h"
#include "protocol/gamestates/CGameReplayInfo.h"
#include "protocol/serialization/Codecs.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace Poker;
using Poker::test::bytesOf;
using Poker::test::readBack;

namespace {

constexpr std::uint32_t kAll = 0xFFFFFFFFu;

std::unique_ptr<CClientGameStateBase> state(std::int32_t gameType, std::uint64_t gameId)
{
    auto s = createClientGameState(gameType, 6);
    s->m_gameType = gameType;
    s->m_gameId = gameId;
    s->m_SB = 1;
    s->m_BB = 2;
    s->m_roundN = 3;
    return s;
}

// A replay of two states of different game classes, the first with two hand events.
CGameReplayInfo replay(std::uint64_t tournamentId)
{
    CGameReplayInfo r;
    r.gameId = 4242;
    r.tableInfo.tournamentId = tournamentId;
    r.tourInfo.tournamentId = tournamentId;
    r.tourInfo.level = 7;
    r.playerExpectedPrize = 1500;
    r.snapshots.emplace_back(state('H', 4242), std::vector<CAnimationEvent>{CAnimationEvent(1), CAnimationEvent(2)});
    r.snapshots.emplace_back(state('A', 4242), std::vector<CAnimationEvent>{});
    return r;
}

} // namespace

static_assert(std::is_copy_constructible_v<CGameReplayInfo> && std::is_nothrow_move_constructible_v<CGameReplayInfo::Snapshot>);

TEST(GameReplay, RoundTripsKeepEveryStateAndItsGameClass)
{
    for (std::uint64_t tournament : {0ull, 77ull}) {
        const CGameReplayInfo sent = replay(tournament);
        for (std::uint32_t v : {268u, 269u, 296u, 297u, 458u, 459u, kAll}) {
            SCOPED_TRACE(testing::Message() << "tournament " << tournament << " at " << v);
            const std::string out = bytesOf(sent, v);
            EXPECT_EQ(sent.size(v), out.size());
            const CGameReplayInfo back = readBack<CGameReplayInfo>(out, v);
            ASSERT_EQ(back.snapshots.size(), 2u);
            EXPECT_NE(dynamic_cast<const CClientGameState*>(back.snapshots[0].gameState.get()), nullptr);
            EXPECT_NE(dynamic_cast<const CRummyClientGameState*>(back.snapshots[1].gameState.get()), nullptr);
            EXPECT_EQ(back.snapshots[0].animations.size(), 2u);
            EXPECT_EQ(back.snapshots[0].animations[1].m_type, 2);
            EXPECT_EQ(back.snapshots[1].gameState->m_roundN, 3u);
            EXPECT_EQ(bytesOf(back, v), out);
        }
    }
}

TEST(GameReplay, TournamentPartsTravelByTableKindAndVersion)
{
    struct Case {
        std::uint64_t tournament;
        std::uint32_t version;
        bool carriesTournament; // record and prize after the table
        int trailingLevelBytes;  // the level after the snapshots
        std::uint32_t levelRead;
        Funds prizeRead;         // read into a record holding prize 5 and level 9
    };
    const Case cases[] = {
        {0, 268, false, 0, 0, 5},    {0, 296, false, 1, 7, 5},   {0, 297, false, 0, 9, 5},
        {77, 268, false, 0, 0, 0},   {77, 269, false, 1, 7, 0},  {77, 296, false, 1, 7, 0},
        {77, 297, true, 0, 7, 1500}, {77, kAll, true, 0, 7, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tournament " << c.tournament << " at " << c.version);
        const CGameReplayInfo sent = replay(c.tournament);
        const std::string out = bytesOf(sent, c.version);
        COutStream head(static_cast<int>(c.version));
        codec::ObjectId::write(head, sent.gameId);
        sent.tableInfo.write(head);
        std::string expected(head.bytes());
        if (c.carriesTournament)
            expected += bytesOf(sent.tourInfo, c.version) + test::bytes("5c 2e 00"); // 1500 packed
        expected += test::bytes("02 00 00 00") + bytesOf(*sent.snapshots[0].gameState, c.version) + test::bytes("02 00 00 00") +
                    bytesOf(sent.snapshots[0].animations[0], c.version) + bytesOf(sent.snapshots[0].animations[1], c.version) +
                    bytesOf(*sent.snapshots[1].gameState, c.version) + test::bytes("00 00 00 00");
        if (c.trailingLevelBytes != 0)
            expected += test::bytes("07");
        EXPECT_EQ(test::hex(out), test::hex(expected));

        CGameReplayInfo into;
        into.playerExpectedPrize = 5;
        into.tourInfo.level = 9;
        const CGameReplayInfo back = readBack<CGameReplayInfo>(out, c.version, std::move(into));
        EXPECT_EQ(back.tourInfo.level, c.levelRead);
        EXPECT_EQ(back.playerExpectedPrize, c.prizeRead);
    }
}

TEST(GameReplay, CopiesOwnTheirStatesAndMovesHandThemOver)
{
    auto original = std::make_unique<CGameReplayInfo>(replay(77));
    const std::string bytes = bytesOf(*original, kAll);

    CGameReplayInfo copy(*original);
    ASSERT_EQ(copy.snapshots.size(), 2u);
    EXPECT_NE(copy.snapshots[0].gameState.get(), original->snapshots[0].gameState.get());
    EXPECT_EQ(bytesOf(copy, kAll), bytes);
    copy.snapshots[0].gameState->m_roundN = 99;
    EXPECT_EQ(original->snapshots[0].gameState->m_roundN, 3u);

    // Assignment over a replay that holds states of its own, and onto itself.
    CGameReplayInfo assigned = replay(0);
    assigned = *original;
    EXPECT_EQ(bytesOf(assigned, kAll), bytes);
    auto& self = assigned;
    assigned = self;
    EXPECT_EQ(bytesOf(assigned, kAll), bytes);

    CGameReplayInfo moved(std::move(*original));
    EXPECT_TRUE(original->snapshots.empty());
    EXPECT_EQ(bytesOf(moved, kAll), bytes);
    original.reset(); // destroying the moved-from source frees nothing twice

    CGameReplayInfo target = replay(0);
    target = std::move(moved);
    EXPECT_EQ(bytesOf(target, kAll), bytes);

    // A copy outlives its source, and the source's states went with it.
    {
        CGameReplayInfo source = replay(77);
        copy = source;
    }
    EXPECT_EQ(copy.snapshots[1].gameState->m_roundN, 3u);
    EXPECT_EQ(bytesOf(copy, kAll), bytes);
}

TEST(GameReplay, ReadAppendsAndKeepsWhatWasReadBeforeAFault)
{
    const CGameReplayInfo sent = replay(0);
    const std::string out = bytesOf(sent, kAll);

    CGameReplayInfo into = replay(0);
    const CGameReplayInfo appended = readBack<CGameReplayInfo>(out, kAll, std::move(into));
    EXPECT_EQ(appended.snapshots.size(), 4u);

    // The second state names a game the factory does not make.
    CGameReplayInfo bad = replay(0);
    bad.snapshots[1].gameState->m_gameType = 'z';
    const std::string badBytes = bytesOf(bad, kAll);
    CInStream in(badBytes.data(), static_cast<int>(badBytes.size()), static_cast<int>(kAll));
    CGameReplayInfo partial;
    try {
        partial.read(in);
        FAIL() << "an unknown game type was read";
    } catch (const vex::base::ELogicError& e) {
        EXPECT_NE(std::string(e.what()).find("Error while create clientGameState: gameType="), std::string::npos) << e.what();
    }
    EXPECT_EQ(partial.snapshots.size(), 1u);
}

TEST(GameReplay, RefusesOversizedCountsAndStatelessSnapshots)
{
    // 50001 snapshots announced: refused before anything is built.
    COutStream head(-1);
    codec::ObjectId::write(head, 1);
    CTableInfo().write(head);
    const std::string tooMany = std::string(head.bytes()) + test::bytes("51 c3 00 00");
    CInStream in(tooMany.data(), static_cast<int>(tooMany.size()), -1);
    CGameReplayInfo r;
    EXPECT_THROW(r.read(in), vex::base::EVectorMaxSizeExceed);
    EXPECT_TRUE(r.snapshots.empty());

    CGameReplayInfo stateless = replay(0);
    stateless.snapshots.emplace_back();
    COutStream out(-1);
    EXPECT_THROW(stateless.write(out), vex::base::ELogicError);
    EXPECT_EQ(out.bytes().size(), 0u);
}

TEST(GameReplay, TextListsSnapshotsAndTheTournamentOnlyForTournamentTables)
{
    CGameReplayInfo empty;
    const std::string emptyText = empty.toString(kAll).c_str();
    EXPECT_EQ(emptyText.rfind("CGameReplayInfo( gameId=0\n  tableInfo = ", 0), 0u);
    EXPECT_EQ(emptyText.find("tourInfo"), std::string::npos);
    const std::string ending = "\nsnapshots = array of 0\n";
    EXPECT_EQ(emptyText.substr(emptyText.size() - ending.size()), ending);

    const std::string text = replay(77).toString(kAll).c_str();
    EXPECT_NE(text.find("\n  tourInfo = "), std::string::npos);
    EXPECT_NE(text.find("\n  playerExpectedPrize=1500\nsnapshots = array of 2\n[0] ======================>\n"), std::string::npos);
    EXPECT_NE(text.find("\nanimations = array of 2\n    [0] => "), std::string::npos);
    EXPECT_NE(text.find("    [1] => "), std::string::npos);
    EXPECT_NE(text.find("[1] ======================>\n"), std::string::npos);
}
