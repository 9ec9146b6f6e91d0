#include "protocol/tests/TestSupport.h"
#include "protocol/tests/gamestates/GameStateFixtures.h"

#include "base/Exceptions.h"
#include "protocol/gamestates/CClientGameState.h"

#include <gtest/gtest.h>

using namespace Poker;
using test::bytes;
using test::bytesOf;
using test::hex;
using test::readBack;

namespace {

const test::VocabularyEnvironment s_vocabularies;

// The mid-hand state of the fixture as an independent encoder writes it (byte by byte from
// the wire rules), at the last version before var-uint ids and at the newest gate.
const char* const kMidHandAt458 =
    "00 00 00 00 03 48 55 52 01 00 44 03 00 00 03 01 02 80 00 00 00 00 00 00 5A 33 01 00 00 00 00 FF"
    "FF FF FF 0F 00 00 00 02 FF FF 00 00 00 5F 00 00 00 00 00 00 E9 03 00 00 05 00 61 6C 69 63 65 00"
    "00 00 00 00 05 00 41 4C 49 43 45 00 01 00 00 00 00 00 00 F0 BF 00 00 00 00 00 00 F0 BF 00 00 00"
    "00 00 00 01 00 00 01 06 80 00 00 00 00 00 00 44 99 00 44 03 00 00 00 00 FF FF FF FF 0F 00 00 00"
    "02 30 31 00 00 00 5F 00 00 01 00 00 00 EA 03 00 00 03 00 62 6F 62 00 00 00 00 00 03 00 42 4F 42"
    "00 01 00 00 00 00 00 00 E8 3F 00 00 00 00 00 00 F0 BF 0E 00 61 20 70 61 69 72 20 6F 66 20 41 63"
    "65 73 00 00 00 00 00 00 01 00 00 00 03 00 15 22 00 4C 09 00 0F 00 03 01 03 09 00 01 01 00 15 CD"
    "5B 07 92 10 00 00 00 00 00 00 00 02 4E 00 00 00 00 00 00 F0 BF 00 00 00 00 00 00 2F 40 00 00 00"
    "00 00 80 22 40 00 00 00 00 00 00 3E 40 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 40"
    "45 40 00 00 00 00 00 00 4E 40 00 00 10 40 FC 54 D9 41 00 00 00 00 00 00 00 00 02 4C 09 00 58 03"
    "00 00 01 44 03 00 48 06 00 5A 33 01 52 01 00 44 03 00 0E 00 61 20 70 61 69 72 20 6F 66 20 41 63"
    "65 73 00 00 06 00 48 2E 41 63 41 64 00 00 00 00 00 00 00 00 00 00 00 00";

const char* const kMidHandAt676 =
    "00 00 00 00 03 48 55 52 01 00 44 03 00 00 03 01 02 80 00 00 00 00 00 00 5A 33 01 00 00 00 00 FF"
    "FF FF FF 0F 00 00 00 02 FF FF 00 00 00 00 00 5F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "00 00 00 00 E9 07 05 00 61 6C 69 63 65 00 00 00 00 00 05 00 41 4C 49 43 45 00 01 00 00 00 00 00"
    "00 F0 BF 00 00 00 00 00 00 F0 BF 00 00 00 00 00 00 F0 BF 00 00 00 00 00 00 F0 BF 00 00 00 01 00"
    "00 01 06 80 00 00 00 00 00 00 44 99 00 44 03 00 00 00 00 FF FF FF FF 0F 00 00 00 02 30 31 00 00"
    "00 00 00 5F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 EA 07 03 00 62 6F 62 00"
    "00 00 00 00 03 00 42 4F 42 00 01 00 00 00 00 00 00 E8 3F 00 00 00 00 00 00 F0 BF 00 00 00 00 00"
    "00 F0 BF 00 00 00 00 00 00 F0 BF 0E 00 61 20 70 61 69 72 20 6F 66 20 41 63 65 73 00 00 00 01 00"
    "00 00 03 00 15 22 00 00 00 4C 09 00 0F 00 00 00 03 01 03 09 00 01 01 00 95 9A EF 3A 92 21 00 00"
    "02 4E 00 00 00 00 00 00 F0 BF 00 00 00 00 00 00 2F 40 00 00 00 00 00 80 22 40 00 00 00 00 00 00"
    "3E 40 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 40 45 40 00 00 00 00 00 00 4E 40 00 00 10 40"
    "FC 54 D9 41 00 00 00 00 00 00 00 00 01 02 4C 09 00 58 03 00 00 01 44 03 00 48 06 00 5A 33 01 52"
    "01 00 44 03 00 0E 00 61 20 70 61 69 72 20 6F 66 20 41 63 65 73 00 00 06 00 48 2E 41 63 41 64 00"
    "00 00 00 00 00 00 00 00 00 00 00 FF 01 00 00 00 00 00 00 02 0F 00 00";

TEST(PokerState, MidHandGoldenBytes)
{
    const CClientGameState g = test::midHandPokerState();
    for (auto [version, golden] : {std::pair{458u, kMidHandAt458}, std::pair{676u, kMidHandAt676}}) {
        const std::string written = test::written(g, static_cast<int>(version));
        EXPECT_EQ(hex(written), hex(bytes(golden))) << "version " << version;
        const auto back = readBack<CClientGameState>(written, version);
        EXPECT_EQ(hex(bytesOf(back, version)), hex(written)) << "version " << version;
    }
    // At 676 nothing is lost; at 458 the rakes do not travel and read as one zero per pot.
    EXPECT_TRUE(readBack<CClientGameState>(bytes(kMidHandAt676), 676).equals(g));
    const auto old = readBack<CClientGameState>(bytes(kMidHandAt458), 458);
    EXPECT_EQ(old.m_rakes, (std::vector<Funds>{0, 0}));
    EXPECT_EQ(old.m_numberOfRaises, 0u);
    EXPECT_EQ(old.m_seats[1].m_highCombinationName, "a pair of Aces");
}

TEST(PokerState, RoundTripsAtEveryVersionEdge)
{
    CClientGameState g = test::midHandPokerState();
    g.m_chineseP2PResults.push_back({});
    g.m_chineseP2PResults[0].playerId = 1001;
    g.m_chineseP2PResults[0].opponentId = 1002;
    g.m_chineseP2PResults[0].points = -6;
    g.m_chinesePlayerHandResults.emplace_back(1001);
    g.m_chineseHandResults.emplace_back(4);
    g.m_chineseHandResults[0].playerPoints = {{1001, 3}, {1002, -3}};
    g.m_lowerCard = -1;
    g.m_bombPotState = 3;
    g.m_bombPotAnte = 200;
    g.m_cucuruchoIndex = 2;
    g.m_CashDropAmount = 500;
    g.m_squidMaxAmount = 7;
    g.m_maxBetThreshold = 10000;
    g.m_LowerRowsN = 2;
    g.m_seatRakes = {3, 4, 0};
    g.m_seats[0].m_bountyAmount = 250;
    g.m_seats[0].m_la = -4;
    g.m_seats[1].m_highCombinationMnemonic = "H.AcAd";
    g.m_seats[1].m_clientFlags |= CClientSeat::cfHighMnemonic | 0x4 | 0x100 | 0x8000;
    g.m_seats[1].lowerRowTexts().highNames = {"two pair", "a flush", ""};
    g.m_seats[1].lowerRowTexts().lowMnemonics = {"L.1", "", ""};
    test::expectRoundTripAtEveryEdge(g, CClientGameState::versionEdges());
    test::expectRoundTripAtEveryEdge(CClientGameState(9), CClientGameState::versionEdges());
    EXPECT_TRUE(readBack<CClientGameState>(bytesOf(g, 0xFFFFFFFFu), 0xFFFFFFFFu).equals(g));
}

TEST(PokerState, FieldsOnEachSideOfTheirGates)
{
    CClientGameState g = test::midHandPokerState();
    g.m_secPerMove = 2.9;
    g.m_cucuruchoIndex = 1;
    g.m_CashDropAmount = 70;
    g.m_LowerRowsN = 2;

    // SB, BB and ante from 358.
    EXPECT_EQ(readBack<CClientGameState>(bytesOf(g, 357), 357).m_BB, 0);
    EXPECT_EQ(readBack<CClientGameState>(bytesOf(g, 358), 358).m_BB, 100);
    // Timers: whole seconds below 432 (2.9 travels as 2), doubles from 432.
    EXPECT_EQ(readBack<CClientGameState>(bytesOf(g, 431), 431).m_secPerMove, 2.0);
    EXPECT_EQ(readBack<CClientGameState>(bytesOf(g, 432), 432).m_secPerMove, 2.9);
    EXPECT_EQ(readBack<CClientGameState>(bytesOf(g, 432), 432).m_pauseDurSec, 0.0);
    // Ids: 4 raw bytes below 459, var-uints from it.
    CClientGameStateBase ids;
    ids.m_gameId = 0x12345678;
    EXPECT_NE(hex(bytesOf(ids, 458)).find("78 56 34 12"), std::string::npos);
    EXPECT_NE(hex(bytesOf(ids, 459)).find("F8 AC D1 91 01"), std::string::npos);
    EXPECT_EQ(readBack<CClientGameStateBase>(bytesOf(ids, 458), 458).m_gameId, 0x12345678u);
    EXPECT_EQ(readBack<CClientGameStateBase>(bytesOf(ids, 459), 459).m_gameId, 0x12345678u);
    // Rakes from 612; below they are one zero per pot. LowerRowsN from 630 keeps its value.
    const auto at611 = readBack<CClientGameState>(bytesOf(g, 611), 611, test::midHandPokerState());
    EXPECT_EQ(at611.m_rakes, (std::vector<Funds>{0, 0}));
    EXPECT_EQ(at611.m_cucuruchoIndex, 1u);
    EXPECT_EQ(at611.m_CashDropAmount, 70);
    EXPECT_EQ(at611.m_LowerRowsN, 0u);
    EXPECT_EQ(readBack<CClientGameState>(bytesOf(g, 612), 612).m_rakes, (std::vector<Funds>{15, 0}));
    // The number of raises from 676.
    EXPECT_EQ(readBack<CClientGameState>(bytesOf(g, 675), 675).m_numberOfRaises, 0u);
    EXPECT_EQ(readBack<CClientGameState>(bytesOf(g, 676), 676).m_numberOfRaises, 1u);
}

TEST(PokerState, SkipBaseReadsOnlyThePokerPart)
{
    const CClientGameState sent = test::midHandPokerState();
    const std::string all = bytesOf(sent, 676);
    const CClientGameStateBase baseOnly(sent);
    const std::string basePart = bytesOf(baseOnly, 676);
    ASSERT_LT(basePart.size(), all.size());
    // The base part of a state written as a plain base is the prefix of the poker state's bytes.
    EXPECT_EQ(all.substr(0, basePart.size()), basePart);

    CClientGameState into(2);
    into.m_tableId = 77;
    CInStream in(all.data() + basePart.size(), static_cast<int>(all.size() - basePart.size()), 676);
    into.read(in, "skipBase");
    EXPECT_FALSE(in.isFailed());
    EXPECT_EQ(in.byteCount(), all.size() - basePart.size());
    EXPECT_EQ(into.m_tableId, 77u);
    EXPECT_EQ(into.m_seats.size(), 2u);
    EXPECT_EQ(into.m_sidePots, sent.m_sidePots);
    EXPECT_FALSE(into.m_receiveTime.empty());
}

TEST(PokerState, OneByteCountsRefuseLongListsBeforeWriting)
{
    struct Case {
        const char* name;
        void (*grow)(CClientGameState&);
    };
    const Case cases[] = {
        {"seats", [](CClientGameState& g) { g.m_seats.resize(256); }},
        {"seat rakes", [](CClientGameState& g) { g.m_seatRakes.resize(256); }},
        {"available actions", [](CClientGameState& g) { for (int a = 0; a < 256; ++a) g.m_availableActions.insert(a); }},
        {"pots", [](CClientGameState& g) { g.m_sidePots.resize(256); }},
        {"rakes", [](CClientGameState& g) { g.m_rakes.resize(300); }},
        {"hand results", [](CClientGameState& g) { g.m_chineseHandResults.resize(256); }},
    };
    for (const Case& c : cases) {
        CClientGameState g = test::midHandPokerState();
        c.grow(g);
        COutStream out(676);
        try {
            g.write(out);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const vex::base::EVectorMaxSizeExceed& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("Vector size too long: write"), std::string::npos) << c.name << ": " << text;
            EXPECT_NE(text.find(" of 255"), std::string::npos) << c.name << ": " << text;
        }
        EXPECT_EQ(out.byteCount(), 0u) << c.name;
    }
    // 255 is still fine.
    CClientGameState g = test::midHandPokerState();
    g.m_seatRakes.resize(255);
    test::expectRoundTripAtEveryEdge(g, {612});
}

} // namespace
