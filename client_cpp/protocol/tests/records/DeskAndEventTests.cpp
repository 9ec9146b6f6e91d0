#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/converters/HandEventTables.h"
#include "protocol/records/CAnimationEvent.h"
#include "protocol/records/CDesk.h"

#include <gtest/gtest.h>

using namespace Poker;
using test::bytesOf;
using test::lowerHex;
using test::readBack;

namespace {

CDesk filledDesk()
{
    CDesk d;
    d.m_boardCards = {0, 51, -1};
    d.setRowCards(1, {12, 13});
    d.setRowCards(2, {14});
    d.setRowCards(3, {52, 55});
    d.m_pot = 123456;
    d.m_rake = 40;
    d.m_rakeHandle = true;
    d.m_accumulatedAnte = 77;
    d.m_bpam = -9;
    return d;
}

TEST(Desk, RoundTripsAtEveryVersionEdge)
{
    test::expectRoundTripAtEveryEdge(filledDesk(), CDesk::versionEdges());
    test::expectRoundTripAtEveryEdge(CDesk(), CDesk::versionEdges());
    EXPECT_EQ(readBack<CDesk>(bytesOf(filledDesk(), 677), 677).m_boardCards, (CDesk::Cards{0, 51, -1}));
}

TEST(Desk, BytesByVersion)
{
    EXPECT_EQ(lowerHex(bytesOf(CDesk(), 471)), "00 00 00 00 00");
    EXPECT_EQ(lowerHex(bytesOf(CDesk(), 677)), "00 00 00 00 00 00 00 00 00");
    CDesk d;
    d.m_boardCards = {-1, 51};
    EXPECT_EQ(lowerHex(bytesOf(d, 471)).substr(0, 8), "02 ff 33");
}

TEST(Desk, OldVersionsKeepTheUnsentRows)
{
    CDesk held = filledDesk();
    CDesk sent;
    sent.setRowCards(1, {7});
    const CDesk back = readBack<CDesk>(bytesOf(sent, 471), 471, held);
    EXPECT_EQ(back.rowCards(1), (CDesk::Cards{7}));
    EXPECT_EQ(back.rowCards(2), (CDesk::Cards{14}));
    EXPECT_EQ(back.rowCards(3), (CDesk::Cards{52, 55}));
    EXPECT_EQ(back.m_accumulatedAnte, 0);
    EXPECT_EQ(back.m_bpam, 0);
}

TEST(Desk, ByteCountsAbove255AreRefusedBeforeWriting)
{
    CDesk d = filledDesk();
    d.setRowCards(3, CDesk::Cards(256, 1));
    COutStream out(677);
    try {
        d.write(out);
        FAIL() << "no exception";
    } catch (const vex::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: write 256 of 255");
    }
    EXPECT_EQ(out.bytes().size(), 0u);
    // Below 472 the third row is not sent, so it is no reason to refuse.
    EXPECT_NO_THROW(bytesOf(d, 471));
    d.setRowCards(3, CDesk::Cards(255, 1));
    EXPECT_EQ(d.size(677), bytesOf(d, 677).size());
}

TEST(Desk, PotAndRows)
{
    CDesk d;
    d.addFundsToPot(100);
    EXPECT_THROW(d.addFundsToPot(-1), vex::base::ELogicError);
    EXPECT_THROW(d.moveFundsFromPot(-1), vex::base::ELogicError);
    try {
        d.moveFundsFromPot(101);
        FAIL() << "no exception";
    } catch (const vex::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "CDesk::moveFundsFromPot funds > m_pot");
    }
    EXPECT_EQ(d.m_pot, 100);
    d.moveFundsFromPot(100);
    EXPECT_EQ(d.m_pot, 0);

    d.addRowCard(2, 5);
    EXPECT_TRUE(d.hasRowCards(2));
    EXPECT_FALSE(d.hasRowCards(1));
    EXPECT_EQ(d.boardCards(2), (CDesk::Cards{5}));
    EXPECT_EQ(&d.boardCards(0), &d.m_boardCards);
    EXPECT_EQ(&d.boardCards(-4), &d.m_boardCards);
    for (int bad : {0, 4, -1})
        EXPECT_THROW(d.addRowCard(bad, 1), vex::base::ELogicError) << bad;
    EXPECT_THROW(d.rowCards(4), vex::base::ELogicError);
    d.clearCards();
    EXPECT_FALSE(d.hasRowCards(2));

    CDesk a = filledDesk(), b = filledDesk();
    b.m_bpam = 1;
    b.m_accumulatedAnte = 2;
    EXPECT_TRUE(a == b);
    b.m_rows[2].clear();
    EXPECT_FALSE(a == b);
}

TEST(Desk, Text)
{
    CDesk d;
    d.m_pot = 1500;
    d.m_rakeHandle = true;
    const std::string text = d.toString(677).toStdString();
    EXPECT_EQ(text.rfind("CDesk("), 0u);
    EXPECT_NE(text.find(", pot = 1500, rake = 0, rh = 1, acc_ante = 0, bpam = 0)"), std::string::npos);
    EXPECT_EQ(d.toString(637).toStdString().find("acc_ante"), std::string::npos);
}

CAnimationEvent potToPlayer()
{
    CAnimationEvent e = CAnimationEvent::makePotToPlayerEvent(3, 5000, 1, 200, false);
    e.m_playerId = 4294967296 + 1;
    e.m_textParam = "side pot";
    e.m_highCMnemoU = "FH:KKK22";
    e.m_lowCMnemoU = "L:8";
    e.m_highCMnemoL = {"a", "b", "c"};
    e.m_lowCMnemoL = {"d", "", "f"};
    return e;
}

TEST(AnimationEvent, RoundTripsAtEveryVersionEdge)
{
    test::expectRoundTripAtEveryEdge(potToPlayer(), CAnimationEvent::versionEdges());
    CAnimationEvent message(CAnimationEvent::atTableMessage);
    message.m_tableMessage = "hello";
    test::expectRoundTripAtEveryEdge(message, CAnimationEvent::versionEdges());
    const CAnimationEvent back = readBack<CAnimationEvent>(bytesOf(potToPlayer(), 677), 677);
    EXPECT_TRUE(back == potToPlayer());
}

TEST(AnimationEvent, MnemonicsByTypeAndVersion)
{
    const CAnimationEvent e = potToPlayer();
    CAnimationEvent plain = e;
    plain.m_highCMnemoL = {};
    plain.m_lowCMnemoL = {};
    plain.m_highCMnemoU = vex::base::CStringUtf8();
    plain.m_lowCMnemoU = vex::base::CStringUtf8();
    // Empty texts: two lower-row strings at 471, six at 472.
    EXPECT_EQ(plain.size(471), 1u + 1 + 3 + 3 + 1 + (2 + 8) + 2 * 2 + 2 * 2);
    EXPECT_EQ(plain.size(472) - plain.size(471), 4u * 2);

    CAnimationEvent bets(CAnimationEvent::atBetsToPot);
    bets.m_highCMnemoU = "ignored";
    EXPECT_EQ(bets.size(677), 1u + 1 + 1 + 1 + 1 + 2 + 1);
    EXPECT_NE(bets.toString(677).toStdString().find(" highCMnemo= lowCMnemo= )"), std::string::npos);

    CAnimationEvent held = e;
    held.m_highCMnemoL = {"x", "y", "z"};
    const CAnimationEvent old = readBack<CAnimationEvent>(bytesOf(e, 471), 471, held);
    EXPECT_EQ(old.highCMnemoL(1).toStdString(), "a");
    EXPECT_EQ(old.highCMnemoL(2).toStdString(), "y");
    EXPECT_EQ(old.m_playerId, 0u);
    EXPECT_EQ(old.highCMnemoL(0).toStdString(), "");
    EXPECT_EQ(old.lowCMnemoL(4).toStdString(), "");

    // Empty rows read onto an event without texts make none; onto one with texts they
    // empty every row sent.
    const CAnimationEvent fresh = readBack<CAnimationEvent>(bytesOf(plain, 677), 677);
    EXPECT_FALSE(fresh.m_highCMnemoL.hasTexts());
    EXPECT_FALSE(fresh.m_lowCMnemoL.hasTexts());
    const CAnimationEvent emptied = readBack<CAnimationEvent>(bytesOf(plain, 677), 677, held);
    for (int row = 1; row <= CAnimationEvent::kRowCount; ++row) {
        EXPECT_EQ(emptied.highCMnemoL(row).toStdString(), "");
        EXPECT_EQ(emptied.lowCMnemoL(row).toStdString(), "");
    }
}

TEST(AnimationEvent, Markers)
{
    CAnimationEvent e(CAnimationEvent::atPotToCash);
    e.m_highCMnemoU = "UB";
    EXPECT_TRUE(e.isUncalledBet());
    EXPECT_TRUE(CAnimationEvent::makePotToPlayerEvent(1, 10, 0, 0, true).isUncalledBet());
    e.m_type = CAnimationEvent::atPlayerAction;
    EXPECT_FALSE(e.isUncalledBet());
    e.m_highCMnemoU = "TO";
    EXPECT_TRUE(e.isTimeOutAction());
}

TEST(AnimationEvent, FactoriesSetTheirTypeAndFields)
{
    using E = CAnimationEvent;
    const struct {
        E event;
        std::int32_t type;
        std::uint32_t seat;
        std::int32_t action;
        Funds funds;
        Funds extraFunds;
    } cases[] = {
        {E::makeCardToPlayerEvent(1), E::atCardToPlayer, 1, 0, 0, 0},
        {E::makeCardToTableEvent(40), E::atCardToTable, E::kNoSeat, 40, 0, 0},
        {E::makeChangeBetEvent(2, 300), E::atChangeBet, 2, 0, 300, 0},
        {E::makeChangeDealerEvent(3), E::atChangeDealer, 3, 0, 0, 0},
        {E::makePotToPlayerEvent(4, 500, 1, 20, false), E::atPotToPlayer, 4, 1, 500, 20},
        {E::makePotToRakeEvent(60, 2), E::atPotToRake, E::kNoSeat, 2, 60, 0},
        {E::makeCardToWidowEvent(5, 7), E::atCardToWidow, 5, 7, 0, 0},
        {E::makePauseEvent(1500), E::atPause, E::kNoSeat, 0, 1500, 0},
        {E::makeBetToWinnerEvent(6, 3, 70), E::atBetToWinner, 6, 3, 70, 0},
        {E::makeBetToRakeEvent(7, 80), E::atBetToRake, 7, 0, 80, 0},
        {E::makeChangeAnteEvent(8, 90), E::atChangeAnte, 8, 0, 90, 0},
        {E::makeHiddenCardReplacedEvent(9, 12), E::atHiddenCardReplaced, 9, 12, 0, 0},
    };
    for (const auto& c : cases) {
        E expected(c.type);
        expected.m_seatIndex = c.seat;
        expected.m_action = c.action;
        expected.m_funds = c.funds;
        expected.m_extraFunds = c.extraFunds;
        EXPECT_TRUE(c.event == expected) << c.type;
    }
    EXPECT_EQ(E::makePotToPlayerEvent(4, 500, 1, 20, false).m_highCMnemoU.toStdString(), "");
}

TEST(AnimationEvent, SeatAndSignedBytes)
{
    CAnimationEvent e = CAnimationEvent::makeCardToWidowEvent(255, -1);
    const CAnimationEvent back = readBack<CAnimationEvent>(bytesOf(e, 677), 677);
    EXPECT_EQ(back.m_seatIndex, 255u);
    EXPECT_EQ(back.m_action, -1);
    EXPECT_EQ(back.m_type, CAnimationEvent::atCardToWidow);
}

// Bytes written out by hand at 677 (type, action, funds, extra funds, seat, text parameter,
// [mnemonics], [table message], player id). Events without mnemonics or a table message
// take a shorter walk than the others: both must give what the bytes say.
TEST(AnimationEvent, ReadsEveryKindFromHandWrittenBytes)
{
    using E = CAnimationEvent;
    const auto make = [](std::int32_t type, std::uint32_t seat, auto&& fill) {
        E e(type);
        e.m_seatIndex = seat;
        fill(e);
        return e;
    };
    const auto nothing = [](E&) {};
    E holding(E::atChangeBet);
    holding.m_textParam = "old";
    holding.m_tableMessage = "kept";
    const struct {
        const char* name;
        const char* hex;
        E into;
        E expected;
    } cases[] = {
        {"bet of 300, two-byte player id ending the data", "04 00 4c 09 00 00 02 00 00 81 01", E(),
         make(E::atChangeBet, 2, [](E& e) {
             e.m_funds = 300;
             e.m_playerId = 129;
         })},
        {"card with a text parameter, one-byte player id ending the data", "01 00 00 00 03 02 00 61 62 05", E(),
         make(E::atCardToPlayer, 3, [](E& e) {
             e.m_textParam = "ab";
             e.m_playerId = 5;
         })},
        {"an empty text parameter empties the one held", "04 00 00 00 02 00 00 00", holding,
         make(E::atChangeBet, 2, [](E& e) { e.m_tableMessage = "kept"; })},
        {"negative type byte", "ff 00 00 00 01 00 00 00", E(), make(-1, 1, nothing)},
        {"table message", "0f 00 00 00 ff 00 00 02 00 68 69 00", E(),
         make(E::atTableMessage, 255, [](E& e) { e.m_tableMessage = "hi"; })},
        {"pot to player with its mnemonics",
         "07 01 00 00 03 00 00 02 00 55 42 00 00  00 00 00 00 00 00 00 00 00 00 00 00  00", E(),
         make(E::atPotToPlayer, 3, [](E& e) {
             e.m_action = 1;
             e.m_highCMnemoU = "UB";
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const E back = readBack<E>(test::bytes(c.hex), 677, c.into);
        EXPECT_TRUE(back == c.expected) << back.toString(677).toStdString();
    }
    // Cut short, on either walk: the stream reports the failure.
    for (const char* hex : {"04", "04 00 4c", "07 01 00 00 03 00 00 02"}) {
        const std::string data = test::bytes(hex);
        CInStream in(data.data(), static_cast<int>(data.size()), 677);
        E e;
        e.read(in);
        EXPECT_TRUE(in.isFailed()) << hex;
    }
}

TEST(AnimationEvent, Text)
{
    registerAnimationTypeTable();
    const std::string text = potToPlayer().toString(677).toStdString();
    EXPECT_NE(text.find(", action=1, funds=5000, extraFunds=200, playerId=4294967297, seatIdx=3, textParam=side pot "
                        "highCMnemoU=FH:KKK22 lowCMnemoU=L:8highCMnemoL=ahighCMnemoL2=bhighCMnemoL3=clowCMnemoL=d"
                        "lowCMnemoL3=f )"),
              std::string::npos)
        << text;
    CAnimationEvent message(CAnimationEvent::atTableMessage);
    message.m_tableMessage = "hi";
    const std::string messageText = message.toString(196).toStdString();
    EXPECT_EQ(messageText.find("extraFunds"), std::string::npos);
    EXPECT_NE(messageText.find(", seatIdx=255, textParam= highCMnemo= lowCMnemo= tableMessage=hi )"),
              std::string::npos);
}

} // namespace
