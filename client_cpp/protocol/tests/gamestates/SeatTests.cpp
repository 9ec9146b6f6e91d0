#include "protocol/tests/TestSupport.h"
#include "protocol/tests/gamestates/GameStateFixtures.h"

#include "protocol/gamestates/CClientSeat.h"
#include "protocol/gamestates/ClientSeatList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace Poker;
using test::bytesOf;
using test::fullSeat;
using test::hex;
using test::readBack;

namespace {

TEST(Seat, RoundTripsAtEveryVersionEdge)
{
    test::expectRoundTripAtEveryEdge(fullSeat(), CClientSeat::versionEdges());
    EXPECT_EQ(readBack<CClientSeat>(bytesOf(fullSeat(), 0xFFFFFFFFu), 0xFFFFFFFFu), fullSeat());
}

TEST(Seat, EmptyUnchangedAndCompleteForms)
{
    // A default seat is the single byte 0 and reads back as a default seat.
    EXPECT_EQ(hex(test::written(CClientSeat(), 676)), "00");
    CClientSeat held = fullSeat();
    const CClientSeat emptied = readBack<CClientSeat>(bytesOf(CClientSeat(), 676), 676, held);
    EXPECT_EQ(emptied.m_callTime, -1);
    EXPECT_EQ(emptied.m_playerId, 0u);
    EXPECT_EQ(emptied.m_cards.size(), 0u);
    EXPECT_EQ(emptied.m_playerCountryId, 49u); // kept, as the empty form says

    // A seat with a player and no change is the byte 2; reading it only marks the player id.
    CClientSeat quiet = fullSeat();
    quiet.m_flags &= ~std::uint32_t{CBaseSeat::fChanged};
    EXPECT_EQ(hex(test::written(quiet, 676)), "02");
    const CClientSeat marked = readBack<CClientSeat>(test::bytes("02"), 676, fullSeat());
    EXPECT_EQ(marked.m_playerId, CClientSeat::kUnchangedPlayerId);
    EXPECT_EQ(marked.m_playerNick, "carol");
    EXPECT_EQ(readBack<CClientSeat>(test::bytes("07"), 676, fullSeat()).m_playerId, 1u);

    // Any change makes it travel completely again.
    quiet.addCard(30);
    EXPECT_EQ(hex(test::written(quiet, 676)).substr(0, 2), "01");
}

TEST(Seat, BountyTravelsWhereItsVersionPutsIt)
{
    const CClientSeat s = fullSeat();
    // 513: nowhere; 514..527: after ctf in the client part; from 528: inside the base part.
    EXPECT_EQ(s.size(514), s.size(513) + 3);
    EXPECT_EQ(s.size(528), s.size(527));
    EXPECT_EQ(readBack<CClientSeat>(bytesOf(s, 513), 513).m_bountyAmount, 0);
    for (std::uint32_t v : {514u, 520u, 527u, 528u})
        EXPECT_EQ(readBack<CClientSeat>(bytesOf(s, v), v).m_bountyAmount, 250) << v;
    const std::string at520 = hex(bytesOf(s, 520));
    // ctf (01) is followed by the packed 250 (5A 07 00).
    EXPECT_EQ(at520.substr(at520.size() - 11), "01 5A 07 00");
}

TEST(Seat, OlderVersionsFillTheirDefaults)
{
    CClientSeat s = fullSeat();
    const CClientSeat at332 = readBack<CClientSeat>(bytesOf(s, 332), 332);
    EXPECT_EQ(at332.m_auxNumber, CBaseSeat::kNoAuxNumber);
    EXPECT_NE(at332.toString(332).toStdString().find(" ?"), std::string::npos);
    EXPECT_EQ(readBack<CClientSeat>(bytesOf(s, 333), 333).m_auxNumber, 9u);
    const CClientSeat at270 = readBack<CClientSeat>(bytesOf(s, 270), 270, fullSeat());
    EXPECT_EQ(at270.m_winChancesOfLowerRows[0], -1.0f);
    EXPECT_EQ(at270.m_winChancesOfLowerRows[2], 1.0f); // rows 2 and 3 kept
    EXPECT_EQ(at270.m_callTime, 8);                    // 260 and later
    const CClientSeat at259 = readBack<CClientSeat>(bytesOf(s, 259), 259);
    EXPECT_EQ(at259.m_callTime, -1);
    EXPECT_EQ(at259.m_sharedPrizeType, 'S');
    EXPECT_EQ(readBack<CClientSeat>(bytesOf(s, 224), 224).m_sharedPrizeType, '_');
}

// "None" travels as the five bytes FF FF FF FF 0F. Every other form, another number, the
// same value spelled with spare high bits, or a stream that ends inside the number, reads
// as the var-int it is.
TEST(Seat, AuxNumberInEveryWireForm)
{
    for (const std::uint32_t aux : {CBaseSeat::kNoAuxNumber, 0xFFFFFFFEu, 0x7FFFFFFFu, 9u}) {
        CClientSeat s = fullSeat();
        s.m_auxNumber = aux;
        EXPECT_EQ(readBack<CClientSeat>(bytesOf(s, 676), 676).m_auxNumber, aux) << aux;
    }
    CClientSeat none = fullSeat();
    none.m_auxNumber = CBaseSeat::kNoAuxNumber;
    std::string bytes = bytesOf(none, 676);
    const std::size_t at = bytes.find(std::string("\xFF\xFF\xFF\xFF\x0F", 5));
    ASSERT_NE(at, std::string::npos);
    bytes[at + 4] = '\x7F';
    const CClientSeat spare = readBack<CClientSeat>(bytes, 676);
    EXPECT_EQ(spare.m_auxNumber, CBaseSeat::kNoAuxNumber);
    EXPECT_TRUE(spare == none);

    CInStream cut(bytes.data(), static_cast<int>(at + 3), 676);
    CClientSeat partial;
    EXPECT_ANY_THROW(partial.read(cut));
}

// Lower-row texts travel one after the other where their bits are set: before 472 only
// row 1 has names, from 472 every row, from 628 the mnemonics follow.
TEST(Seat, LowerRowTextsTravelByVersion)
{
    CClientSeat s = test::seatWithPlayer(5, "dave", 700);
    const char* const high[] = {"h1", "h2", "h3"};
    const char* const low[] = {"l1", "l2", "l3"};
    for (int row = 1; row <= 3; ++row) {
        s.setHighCombinationName(row, high[row - 1]);
        s.setLowCombinationName(row, low[row - 1]);
    }
    s.lowerRowTexts().lowMnemonics[2] = "m3";
    s.m_clientFlags |= CClientSeat::kLowMnemonicOfRow[2];

    // Each text is a two-byte length and its bytes; 472 also widens the row chances from
    // one to three doubles.
    EXPECT_EQ(s.size(472) - s.size(471), 4u * 4 + 2 * 8);
    EXPECT_EQ(s.size(628) - s.size(627), 4u);
    struct Case {
        std::uint32_t version;
        int rowsWithNames;
        const char* mnemonic;
    };
    for (const Case& c : {Case{471, 1, ""}, Case{472, 3, ""}, Case{627, 3, ""}, Case{628, 3, "m3"}}) {
        const CClientSeat back = readBack<CClientSeat>(bytesOf(s, c.version), c.version);
        for (int row = 1; row <= 3; ++row) {
            const bool sent = row <= c.rowsWithNames;
            EXPECT_EQ(back.highCombinationNameOfLowerRow(row), sent ? high[row - 1] : "") << c.version << ' ' << row;
            EXPECT_EQ(back.lowCombinationNameOfLowerRow(row), sent ? low[row - 1] : "") << c.version << ' ' << row;
        }
        EXPECT_EQ(back.lowerRowTexts().lowMnemonics[2], c.mnemonic) << c.version;
        EXPECT_EQ(bytesOf(back, c.version), bytesOf(s, c.version)) << c.version;
    }
}

TEST(Seat, RemoveCardsAtCountsPositionsOfTheOriginalList)
{
    struct Case {
        std::vector<int> cards;
        std::vector<std::size_t> positions;
        std::vector<int> left;
    };
    const Case cases[] = {
        {{10, 20, 30, 40}, {1, 2}, {10, 40}},
        {{10, 20, 30, 40}, {2, 1}, {10, 40}},
        {{10, 20, 30, 40}, {3, 9, 0}, {20, 30}},
        {{10, 20}, {5}, {10, 20}},
    };
    for (const Case& c : cases) {
        CClientSeat s;
        s.m_cards.setCards(c.cards);
        s.removeCardsAt(c.positions);
        EXPECT_EQ(s.m_cards.cards(), c.left);
        EXPECT_TRUE(s.isChanged());
    }
    CClientSeat s;
    EXPECT_THROW(s.setCard(0, 5), std::out_of_range);
}

TEST(Seat, IsInGame)
{
    struct Case {
        const char* name;
        std::uint32_t flags;
        std::uint32_t flags2;
        Funds cash;
        bool ignoreAway;
        bool expected;
    };
    const Case cases[] = {
        {"playing", CBaseSeat::fInDeal, 0, 100, false, true},
        {"short of cash", 0, 0, 5, false, false},
        {"waiting for the big blind", CBaseSeat::fWaitingBB, 0, 100, false, false},
        {"away", CBaseSeat::fAway, 0, 100, false, false},
        {"away, flag set", CBaseSeat::fAway, 0, 100, true, true},
        {"away, pending stand-up", CBaseSeat::fAway, CBaseSeat::f2PendingStandup, 100, false, true},
        {"away, pending stand-up, reserved", CBaseSeat::fAway | CBaseSeat::fReserved, CBaseSeat::f2PendingStandup,
         100, false, false},
    };
    for (const Case& c : cases) {
        CClientSeat s = test::seatWithPlayer(5, "p", c.cash);
        s.m_flags = c.flags;
        s.m_flags2 = c.flags2;
        EXPECT_EQ(s.isInGame(c.ignoreAway, 10), c.expected) << c.name;
    }
    EXPECT_FALSE(CClientSeat().isInGame(true, 0));
}

TEST(Seat, TextForm)
{
    CClientSeat s = test::seatWithPlayer(1002, "bob", 4900);
    s.m_flags |= CBaseSeat::fHasBet | CBaseSeat::fPro | (2u << 22);
    s.m_flags2 = CBaseSeat::f2ManualAway | 0x40000;
    s.m_betAmount = 100;
    s.m_lvl = 3;
    s.m_cards.setCards({48, 49});
    s.setHighCombinationName(0, "a pair of Aces");
    s.setHighCombinationName(2, "two pair");
    s.m_winChance = 0.75f;
    s.m_winChancesOfLowerRows[1] = 0.5f;
    EXPECT_EQ(s.toString(676).toStdString(),
              "[_DB________O___L__a_____G 3    4900     100 0 {Ac Ad} _ 0 ? 0 0 ba=0 sqbef=0 sqnm=0]"
              " id=1002 nk=bob gnd=M avt=0 lvl=3 pr=0 dn=BOB pei=0 ec=1 hcnu='a pair of Aces'hcnl2=two pair"
              " wc=0.75wcLow2=0.5 insFee=0 insClaim=0 playerCountryId=0 ct=-1 ctp=0 ctf=0 [_0]");
    EXPECT_EQ(CClientSeat().toString(676), "--EMPTY--");
    s.m_flags &= ~std::uint32_t{CBaseSeat::fChanged};
    EXPECT_EQ(s.toString(676), "--UNCHANGED--");
}

TEST(Seat, TextFormNeverThrowsOnOddCodes)
{
    for (std::int32_t code : {0, 7, 200, 300, -1}) {
        CClientSeat s = test::seatWithPlayer(1, "x", 1);
        s.m_sharedPrizeType = code;
        EXPECT_NO_THROW(s.toString(676)) << code;
    }
    CClientSeat s = test::seatWithPlayer(1, "x", 1);
    s.m_sharedPrizeType = 0;
    EXPECT_NE(s.toString(676).toStdString().find(" \\0 "), std::string::npos);
    s.m_sharedPrizeType = 300;
    EXPECT_NE(s.toString(676).toStdString().find(" \\x12C "), std::string::npos);
}

TEST(Seat, Equality)
{
    CClientSeat a = fullSeat();
    CClientSeat b = a;
    b.m_auxNumber = 1; // not compared
    EXPECT_EQ(a, b);
    b.lowerRowTexts().lowMnemonics[1] = "L.9";
    EXPECT_FALSE(a == b);
    a.m_winChance = std::nanf("");
    EXPECT_FALSE(a == a);
}

// A seat list keeps the seats it drops for the next ones: a seat read afresh must hold
// nothing of what its storage held before (texts of lower rows, attributes, discarded cards).
TEST(Seat, AssignmentReplacesTheAttributes)
{
    CClientSeat with = fullSeat();
    with.setAttribute("zeta", "1");
    CClientSeat target = fullSeat();
    target.setAttribute("other", "x");

    target = test::seatWithPlayer(5, "dave", 700);
    EXPECT_TRUE(target.attributesEmpty());
    EXPECT_TRUE(target.m_order.empty());
    target.setAttribute("late", "y");
    EXPECT_EQ(target.m_order, std::vector<vex::base::CStringUtf8>{"late"});

    target = with;
    EXPECT_TRUE(target.attributesEqual(with));
    EXPECT_EQ(target.m_order, (std::vector<vex::base::CStringUtf8>{"badge", "zeta"}));
    EXPECT_EQ(target.attributesToString(676), with.attributesToString(676));
}

TEST(SeatList, ASeatReadAfreshHoldsNothingOfARecycledSeat)
{
    // At 300 the lower-row chances and every unflagged text keep what the seat held, so a
    // recycled seat must come back with a new seat's values before it is read.
    for (const std::uint32_t version : {676u, 300u}) {
        const std::string bytes = bytesOf(test::seatWithPlayer(5, "dave", 700), version);
        const CClientSeat expected = readBack<CClientSeat>(bytes, version);
        for (int round = 0; round < 2; ++round) {
            {
                ClientSeatList rich(3);
                for (auto& s : rich) {
                    s = fullSeat();
                    s.m_cards.setGroupingMode(CCardsSet::kFreeGroups);
                }
                ClientSeatList copy = rich;
                copy[1].addCash(1);
            }
            ClientSeatList read(3);
            for (std::size_t i = 0; i < read.size(); ++i) {
                CInStream in(bytes.data(), static_cast<int>(bytes.size()), static_cast<int>(version));
                read.readSeat(i, in);
                const CClientSeat& seat = std::as_const(read)[i];
                EXPECT_TRUE(seat == expected) << version << ' ' << round << ' ' << i;
                EXPECT_EQ(seat.toString(version), expected.toString(version));
                EXPECT_EQ(seat.m_auxNumber, expected.m_auxNumber);
                EXPECT_EQ(seat.m_cards.groupingMode(), CCardsSet::kNoGrouping);
                EXPECT_TRUE(seat.attributesEmpty());
                EXPECT_EQ(seat.m_discardedCards.size(), 0u);
            }
        }
    }
}

// Everything a seat holds, also what equality leaves out (auxNumber, grouping modes,
// auxiliary cards, the order of the attributes).
std::string everything(const CClientSeat& s)
{
    std::string out = s.toString(0xFFFFFFFFu).toStdString();
    out += " aux=" + std::to_string(s.m_auxNumber);
    for (const CCardsSet* set : {&s.m_cards, &s.m_discardedCards}) {
        out += " mode=" + std::to_string(set->groupingMode()) + " auxCards=";
        for (int c : set->auxiliaryCards())
            out += std::to_string(c) + ',';
    }
    for (const auto& key : s.m_order)
        out += " key=" + key.toStdString();
    for (const auto* texts : {&s.lowerRowTexts().highNames, &s.lowerRowTexts().lowMnemonics})
        for (const auto& t : *texts)
            out += " row=" + t.toStdString();
    return out;
}

// A seat with every field away from a new seat's value, grouping modes and auxiliary cards
// included, to be dropped so that its node is reused.
CClientSeat dirtySeat()
{
    CClientSeat s = fullSeat();
    s.m_cards.setGroupingMode(CCardsSet::kFreeGroups);
    s.m_cards.appendAuxiliaryCard(3);
    s.m_discardedCards.setGroupingMode(CCardsSet::kChineseHands);
    s.m_discardedCards.appendAuxiliaryCard(4);
    return s;
}

// A seat read complete onto a reused node ends exactly as one read onto a new seat, at every
// version (where fields are missing, everything is restored first; at the newest ones only
// what the read does not set), and also when the bytes stop short at any point. A read that
// throws on a cut value leaves a new seat.
TEST(SeatList, ASeatReadOntoAReusedNodeEqualsOneReadOntoANewSeat)
{
    CClientSeat source = test::seatWithPlayer(5, "dave", 700);
    source.m_cards.setCards({10, 11});
    std::vector<std::uint32_t> versions = test::versionsAround(CClientSeat::versionEdges());
    versions.push_back(676);
    int throwing = 0;
    for (const std::uint32_t version : versions) {
        const std::string bytes = bytesOf(source, version);
        const std::size_t shortest = version == 676 || version == 300 ? 1 : bytes.size();
        for (std::size_t length = shortest; length <= bytes.size(); ++length) {
            const auto stream = [&] {
                return CInStream(bytes.data(), static_cast<int>(length), static_cast<int>(version));
            };
            CClientSeat expected;
            bool threw = false;
            try {
                CInStream in = stream();
                expected.read(in);
            } catch (const std::exception&) {
                threw = true;
                expected = CClientSeat();
                ++throwing;
            }
            {
                ClientSeatList dirty(4);
                for (auto& seat : dirty)
                    seat = dirtySeat();
            }
            ClientSeatList list(1);
            CInStream in = stream();
            if (threw)
                EXPECT_ANY_THROW(list.readSeat(0, in)) << version << " length " << length;
            else
                list.readSeat(0, in);
            const CClientSeat& seat = std::as_const(list)[0];
            EXPECT_EQ(everything(seat), everything(expected)) << version << " length " << length;
            EXPECT_TRUE(seat == expected) << version << " length " << length;
        }
    }
    EXPECT_GT(throwing, 0) << "a cut var-uint throws somewhere";
}

// Reading a run of seats does what resizing and reading each seat does, onto seats the list
// owns, shares or holds empty, and stops where the stream fails.
TEST(SeatList, ReadingARunOfSeatsMatchesReadingEachSeat)
{
    COutStream out(676);
    for (const CClientSeat& seat : {fullSeat(), CClientSeat(), test::seatWithPlayer(5, "dave", 700)})
        seat.write(out);
    out.writeByte(CClientSeat::kUnchanged);
    const std::string bytes(out.bytes());
    const ClientSeatList stored = [] {
        ClientSeatList list(5);
        list[0] = dirtySeat();
        list[1] = dirtySeat();
        list[3] = dirtySeat(); // kept where the stream fails first
        return list;
    }();
    for (const std::size_t length : {bytes.size(), bytes.size() - 3}) {
        ClientSeatList each = stored;
        each[1].addCash(1); // owned by this list alone; seat 0 stays shared
        ClientSeatList run = each;
        run[1].addCash(0);
        CInStream eachIn(bytes.data(), static_cast<int>(length), 676);
        each.resize(4);
        for (std::size_t i = 0; i < each.size() && !eachIn.isFailed(); ++i)
            each.readSeat(i, eachIn);
        CInStream runIn(bytes.data(), static_cast<int>(length), 676);
        run.readSeats(4, runIn);
        ASSERT_EQ(run.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(everything(std::as_const(run)[i]), everything(std::as_const(each)[i])) << length << ' ' << i;
        EXPECT_EQ(runIn.byteCount(), eachIn.byteCount());
    }
    EXPECT_EQ(everything(std::as_const(stored)[0]), everything(dirtySeat())) << "the stored list keeps its seats";
}

// A seat received as unchanged is the shared mark; a seat of the list's own may carry the
// mark's player id too (sent complete with it). Both become the stored seat, and the own
// seat's other holder keeps it.
TEST(SeatList, SharingByPlayerIdTakesMarkedSeatsOfEitherKind)
{
    ClientSeatList stored(3);
    for (std::size_t i = 0; i < 3; ++i)
        stored[i] = test::seatWithPlayer(100 + i, "stored", 10 * (i + 1));
    const std::string unchanged(1, static_cast<char>(CClientSeat::kUnchanged));
    ClientSeatList received(3);
    CInStream in(unchanged.data(), 1, 676);
    received.readSeat(0, in);
    received[1] = test::seatWithPlayer(CClientSeat::kUnchangedPlayerId, "own", 5);
    received[2] = test::seatWithPlayer(7, "other", 6);
    const ClientSeatList otherHolder = received;

    received.shareSeatsWithPlayerId(CClientSeat::kUnchangedPlayerId, stored);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(&std::as_const(received)[i], &std::as_const(stored)[i]) << i;
    EXPECT_EQ(std::as_const(received)[2].m_playerNick, "other");
    EXPECT_EQ(std::as_const(otherHolder)[1].m_playerNick, "own");
    // Still shared: a change copies the seat and leaves the stored one alone.
    received[1].addCash(1);
    EXPECT_EQ(std::as_const(received)[1].m_cashAmount, 21);
    EXPECT_EQ(std::as_const(stored)[1].m_cashAmount, 20);
}

TEST(SeatList, GrowsPastTheInlineRoomAndBackKeepingItsSeats)
{
    ClientSeatList seats(3);
    for (std::size_t i = 0; i < 3; ++i)
        seats[i].m_cashAmount = static_cast<Funds>(i + 1);
    seats.resize(12);
    seats[11].m_cashAmount = 11;
    ClientSeatList copy = seats;
    copy[0].m_cashAmount = 98;
    copy[11].m_cashAmount = 99;
    const auto cash = [](const ClientSeatList& list) {
        std::vector<Funds> out;
        for (const CClientSeat& s : list)
            out.push_back(s.m_cashAmount);
        return out;
    };
    EXPECT_EQ(cash(seats), (std::vector<Funds>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 11}));
    EXPECT_EQ(cash(copy), (std::vector<Funds>{98, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 99}));
    seats.resize(2);
    EXPECT_EQ(cash(seats), (std::vector<Funds>{1, 2}));
    seats.resize(12);
    EXPECT_EQ(cash(seats), (std::vector<Funds>{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(std::as_const(seats)[11].isEmpty());
    // A list moved from is empty and usable.
    ClientSeatList moved = std::move(copy);
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(std::as_const(moved)[11].m_cashAmount, 99);
    copy.resize(1);
    EXPECT_TRUE(std::as_const(copy)[0].isEmpty());
}

// Every pair of sizes, inline (up to 10) or on the heap: the seats in front keep their
// values, new ones are empty (never a seat dropped earlier), and a copy taken before is
// untouched.
TEST(SeatList, ResizingKeepsTheSeatsInFrontAndAddsEmptyOnes)
{
    const auto cash = [](const ClientSeatList& list) {
        std::vector<Funds> out;
        for (const CClientSeat& s : list)
            out.push_back(s.m_cashAmount);
        return out;
    };
    const auto numbered = [](std::size_t n) {
        std::vector<Funds> out;
        for (std::size_t i = 0; i < n; ++i)
            out.push_back(static_cast<Funds>(i + 1));
        return out;
    };
    const std::pair<std::size_t, std::size_t> sizes[] = {{9, 3}, {3, 12}, {12, 3}, {12, 14}, {14, 12}, {11, 10}};
    for (const auto& [from, to] : sizes) {
        ClientSeatList seats(from);
        for (std::size_t i = 0; i < from; ++i)
            seats[i].m_cashAmount = static_cast<Funds>(i + 1);
        const ClientSeatList before = seats;
        seats.resize(to);
        std::vector<Funds> expected = numbered(std::min(from, to));
        expected.resize(to, 0);
        EXPECT_EQ(cash(seats), expected) << from << " to " << to;
        // Back to the first size: the seats dropped on the way come back empty.
        seats.resize(from);
        expected.resize(from, 0);
        EXPECT_EQ(cash(seats), expected) << from << " to " << to << " and back";
        EXPECT_EQ(cash(before), numbered(from)) << from << " to " << to;
    }
}

// Lists of either storage trade their seats by move assignment; each side then holds the
// other's seats alone (a change stays in place) and drops them once (the sanitizer builds
// see a leak or a double release).
TEST(SeatList, MoveAssignmentTradesInlineAndHeapSeats)
{
    const std::pair<std::size_t, std::size_t> sizes[] = {{3, 12}, {12, 3}, {2, 9}};
    for (const auto& [left, right] : sizes) {
        ClientSeatList a(left);
        ClientSeatList b(right);
        a[left - 1].m_cashAmount = 1;
        b[right - 1].m_cashAmount = 2;
        a = std::move(b);
        ASSERT_EQ(a.size(), right) << left << "/" << right;
        const CClientSeat* seat = &std::as_const(a)[right - 1];
        EXPECT_EQ(&a[right - 1], seat) << left << "/" << right;
        EXPECT_EQ(seat->m_cashAmount, 2) << left << "/" << right;
        b.clear();
        b.resize(4);
        for (const CClientSeat& s : std::as_const(b))
            EXPECT_TRUE(s.isEmpty()) << left << "/" << right;
    }
}

// A list assigned from another by move holds the other's seats; the list moved from, once
// cleared and grown again, holds nothing of what either held before: a seat the assigned
// list shared is then held by its other sharer alone, which changes it in place (a hold
// lost on the way would make it copy the seat, and leak it).
TEST(SeatList, MoveAssignmentLeavesNoHoldBehind)
{
    for (const std::size_t count : {std::size_t{3}, std::size_t{12}}) {
        ClientSeatList source(count);
        source[0].m_cashAmount = 7;
        ClientSeatList replaced(count);
        replaced[0].m_cashAmount = 5;
        ClientSeatList sharer = replaced;
        const CClientSeat* sharedSeat = &std::as_const(sharer)[0];
        replaced = std::move(source);
        EXPECT_EQ(std::as_const(replaced)[0].m_cashAmount, 7) << count;
        source.clear();
        source.resize(count);
        EXPECT_TRUE(std::as_const(source)[0].isEmpty()) << count;
        EXPECT_EQ(&sharer[0], sharedSeat) << count;
        EXPECT_EQ(sharer[0].m_cashAmount, 5) << count;
        EXPECT_EQ(std::as_const(replaced)[0].m_cashAmount, 7) << count;
    }
}

// More seats dropped at once than a thread keeps for reuse: the rest are freed (the
// sanitizer builds see a leak or a double free), and the kept ones come back clean.
TEST(SeatList, DroppingMoreSeatsThanAreKeptFreesTheRest)
{
    for (int round = 0; round < 3; ++round) {
        {
            ClientSeatList many(150);
            for (auto& seat : many)
                seat = dirtySeat();
        }
        ClientSeatList again(150);
        for (auto& seat : again)
            seat.addCash(5);
        for (const CClientSeat& seat : std::as_const(again)) {
            EXPECT_EQ(seat.m_cashAmount, 5);
            EXPECT_EQ(seat.m_playerNick, "");
        }
    }
}

// States sharing seats are changed and dropped on two threads at once; every seat is
// released exactly once (the sanitizer builds see a double release or a race).
TEST(SeatList, CopiesDroppedOnTwoThreadsReleaseEachSeatOnce)
{
    const CClientGameState stored = test::midHandPokerState();
    std::vector<CClientGameState> copies(16, stored);
    const auto work = [&copies](std::size_t first) {
        for (std::size_t i = first; i < copies.size(); i += 2) {
            copies[i].m_seats[1].addCash(1);
            copies[i] = CClientGameState();
        }
    };
    std::thread other(work, 0);
    work(1);
    other.join();
    CClientGameState again = stored;
    again.m_seats[0].addCash(1);
    EXPECT_TRUE(stored.equals(test::midHandPokerState()));
    EXPECT_EQ(std::as_const(again.m_seats)[0].m_cashAmount, std::as_const(stored.m_seats)[0].m_cashAmount + 1);
}

} // namespace
