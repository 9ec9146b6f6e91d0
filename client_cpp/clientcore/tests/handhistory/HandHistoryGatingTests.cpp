// Which hands are written: finished poker hands the player was dealt into from a clean start.
#include "HandFixture.h"

#include "clientcore/handhistory/CHandHistoryTextWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>

using namespace hhtest;

namespace {

struct GateCase {
    const char* what;
    std::function<void(HandBuilder&, Poker::CTableInfoPermanent&, std::size_t& fed)> change;
    bool done;        // writeHand reports the hand done with
    bool markWritten; // the game record is marked written
    bool file;        // a file was written
};

void onFirstDeal(HandBuilder& h, const std::function<void(Poker::CClientGameState&)>& f) { f(h.stored(0).second); }

const GateCase kCases[] = {
    {"finished hold'em hand", [](HandBuilder&, Poker::CTableInfoPermanent&, std::size_t&) {}, true, true, true},
    {"pineapple is written too", [](HandBuilder&, Poker::CTableInfoPermanent& t, std::size_t&) { t.gameType = 'J'; },
     true, true, true},
    {"razz is not", [](HandBuilder&, Poker::CTableInfoPermanent& t, std::size_t&) { t.gameType = 'R'; }, false,
     false, false},
    {"rummy is not", [](HandBuilder&, Poker::CTableInfoPermanent& t, std::size_t&) { t.gameType = 'A'; }, false,
     false, false},
    {"not finished yet", [](HandBuilder& h, Poker::CTableInfoPermanent&, std::size_t& fed) { fed = h.stateCount() - 1; },
     false, false, false},
    {"player has no seat",
     [](HandBuilder& h, Poker::CTableInfoPermanent&, std::size_t&) {
         onFirstDeal(h, [](auto& s) { s.m_clientIdx = 255; });
     },
     false, false, false},
    {"player not dealt in",
     [](HandBuilder& h, Poker::CTableInfoPermanent&, std::size_t&) {
         onFirstDeal(h, [](auto& s) { s.m_seats[2].m_flags &= ~Poker::CBaseSeat::fInDeal; });
     },
     false, false, false},
    {"player frozen",
     [](HandBuilder& h, Poker::CTableInfoPermanent&, std::size_t&) {
         onFirstDeal(h, [](auto& s) { s.m_seats[2].m_flags |= Poker::CBaseSeat::fChineseInDealFrozen; });
     },
     false, false, false},
    {"hand only selects the dealer",
     [](HandBuilder& h, Poker::CTableInfoPermanent&, std::size_t&) {
         onFirstDeal(h, [](auto& s) { s.m_flags |= 0x40; });
     },
     false, false, false},
    {"joined mid-hand: cards",
     [](HandBuilder& h, Poker::CTableInfoPermanent&, std::size_t&) {
         onFirstDeal(h, [](auto& s) {
             for (int i = 0; i < 3; ++i)
                 s.m_seats[i].m_cards = Poker::CCardsSet(std::vector<int>{-1, -1});
         });
     },
     false, false, false},
    {"joined mid-hand: a bet",
     [](HandBuilder& h, Poker::CTableInfoPermanent&, std::size_t&) {
         onFirstDeal(h, [](auto& s) { s.m_seats[0].m_betAmount = 100; });
     },
     false, false, false},
    {"joined mid-hand: a round",
     [](HandBuilder& h, Poker::CTableInfoPermanent&, std::size_t&) { onFirstDeal(h, [](auto& s) { s.m_roundN = 1; }); },
     false, false, false},
    {"player's own sit-out abandons the hand for good",
     [](HandBuilder& h, Poker::CTableInfoPermanent&, std::size_t&) {
         Poker::CAnimationEvent sitOut(Poker::CAnimationEvent::atPlayerAction);
         sitOut.m_seatIndex = 2;
         sitOut.m_action = kSitOut;
         h.stored(2).first.push_back(sitOut);
     },
     true, true, false},
};

} // namespace

TEST(HandHistoryGating, OnlyFinishedCleanlyDealtPokerHandsOfThePlayerAreWritten)
{
    for (const GateCase& c : kCases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        TestContext context;
        HandBuilder hand = goldenFirstHand();
        Poker::CTableInfoPermanent table = sunsetTable();
        std::size_t fed = hand.stateCount();
        c.change(hand, table, fed);
        hand.feed(context.games(), fed);
        Poker::cc::CHandHistoryTextWriter writer(context, table, {}, hand.gameId());
        EXPECT_EQ(writer.writeHand((dir.path() + "/p/").toUtf8().constData()), c.done);
        EXPECT_EQ(context.games().getGameInfo(hand.gameId()).m_handHistoryWritten, c.markWritten);
        EXPECT_EQ(QDir(dir.path() + "/p").entryList(QDir::Files).size(), c.file ? 1 : 0);
    }
}

TEST(HandHistoryGating, TheFolderOfTheHandIsTheOneWhenItsStartWasSeen)
{
    QTemporaryDir dir;
    TestContext context;
    HandBuilder hand = goldenFirstHand();
    hand.feed(context.games(), hand.stateCount() - 1);
    const std::string first = dir.path().toStdString() + "/first/";
    const std::string later = dir.path().toStdString() + "/later/";
    EXPECT_FALSE(Poker::cc::CHandHistoryTextWriter(context, sunsetTable(), {}, 777001).writeHand(first.c_str()));
    hand.feed(context.games(), SIZE_MAX, hand.stateCount() - 1);
    EXPECT_TRUE(Poker::cc::CHandHistoryTextWriter(context, sunsetTable(), {}, 777001).writeHand(later.c_str()));
    EXPECT_EQ(QDir(QString::fromStdString(first)).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(QDir(QString::fromStdString(later)).exists());
}
