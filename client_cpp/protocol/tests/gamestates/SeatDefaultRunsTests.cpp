#include "protocol/tests/TestSupport.h"
#include "protocol/tests/gamestates/GameStateFixtures.h"

#include "protocol/gamestates/CClientSeat.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Poker;

namespace {

// A complete seat of player 5 "dave" (display name "DAVE"), 700 in cash, cards 10 and 11,
// everything else at its default, written by hand field by field.
const std::string kFront = "01"             // complete
                           " 02 80 00 00"    // flags: in deal, changed
                           " 00 00 00 00"    // flags2
                           " 5C 15 00"       // cash 700: class 1, low bits 28, rest 21
                           " 00";            // bet
// From 333: no ante, no points, aux number "none", no time taken.
const std::string kQuiet = " 00 00 00 FF FF FF FF 0F 00 00";
const std::string kLevel = " 00";
const std::string kCards = " 02 0A 0B 00 00"; // two cards, no groups, no auxiliary cards
const std::string kCardsBefore567 = " 02 0A 0B 00";
// From 655: no discarded cards, shared prize '_', no attributes, no banks, cut position,
// bounty, squid fee, squid wins and la all zero.
const std::string kBaseTail = " 00 00 00 5F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
const std::string kNoClientFlags = " 00 00 00 00";
const std::string kClientRest = " 05 04 00 64 61 76 65"         // player 5 (a var-int from 459), "dave"
                                " 00 00 00 00 00"               // avatar, rate
                                " 04 00 44 41 56 45 00 01";     // "DAVE", entry 0, count 1
const std::string kUnknown = " 00 00 00 00 00 00 F0 BF"; // -1.0
// From 472: the win chance and three lower-row chances unknown, no insurance.
const std::string kChances = kUnknown + kUnknown + kUnknown + kUnknown + " 00 00";
const std::string kCountry = " 00";
// Below 459 the player and the country are four bytes each.
const std::string kClientRestBefore459 = " 05 00 00 00 04 00 64 61 76 65 00 00 00 00 00 04 00 44 41 56 45 00 01";
const std::string kCountryBefore459 = " 00 00 00 00";
const std::string kCallTime = " 01 00 00"; // -1 zigzagged, ctp 0, ctf 0

CClientSeat expectedSeat()
{
    CClientSeat s = test::seatWithPlayer(5, "dave", 700);
    s.m_cards.setCards({10, 11});
    return s;
}

struct Row {
    const char* what;
    std::uint32_t version;
    std::string quiet;
    std::string baseTail;
    std::string clientFlags;
    std::string chances;
    std::string callTime;
    std::function<void(CClientSeat&)> change;
};

// Each run of a complete seat in its default form (taken in one step at the newest versions,
// read field by field below them) and with one value off its default (always read field by
// field), read over a seat that holds other values everywhere. The result is the seat the
// bytes describe, and the read ends at the seat's last byte.
TEST(SeatDefaultRuns, EachRunAtItsDefaultsAndWithOneValueOff)
{
    const std::string& noFlags = kNoClientFlags;
    const std::vector<Row> rows = {
        {"defaults", 676, kQuiet, kBaseTail, noFlags, kChances, kCallTime, [](CClientSeat&) {}},
        {"shared prize S", 676, kQuiet, " 00 00 00 53 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", noFlags,
         kChances, kCallTime, [](CClientSeat& s) { s.m_sharedPrizeType = 'S'; }},
        {"la 6", 676, kQuiet, " 00 00 00 5F 00 00 00 00 00 00 00 00 00 00 00 00 06 00 00 00", noFlags, kChances,
         kCallTime, [](CClientSeat& s) { s.m_la = 6; }},
        {"one discarded card", 676, kQuiet, " 01 07 00 00 5F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", noFlags,
         kChances, kCallTime, [](CClientSeat& s) { s.m_discardedCards.setCards({7}); }},
        {"third lower-row chance 1.0", 676, kQuiet, kBaseTail, noFlags,
         kUnknown + kUnknown + kUnknown + " 00 00 00 00 00 00 F0 3F 00 00", kCallTime,
         [](CClientSeat& s) { s.m_winChancesOfLowerRows[2] = 1.0f; }},
        {"insurance claim 30", 676, kQuiet, kBaseTail, noFlags, kUnknown + kUnknown + kUnknown + kUnknown + " 00 1E",
         kCallTime, [](CClientSeat& s) { s.m_insuranceClaim = 30; }},
        {"high name KK", 676, kQuiet, kBaseTail, " 01 00 00 00",
         kUnknown + kUnknown + kUnknown + kUnknown + " 02 00 4B 4B 00 00", kCallTime,
         [](CClientSeat& s) {
             s.m_clientFlags = CClientSeat::cfHighName;
             s.m_highCombinationName = "KK";
         }},
        {"call time 8", 676, kQuiet, kBaseTail, noFlags, kChances, " 10 00 00",
         [](CClientSeat& s) { s.m_callTime = 8; }},
        {"ctf", 676, kQuiet, kBaseTail, noFlags, kChances, " 01 00 01", [](CClientSeat& s) { s.m_ctf = true; }},
        {"high mnemonic H.", 676, kQuiet, kBaseTail, " 00 10 00 00", kChances, kCallTime + " 02 00 48 2E",
         [](CClientSeat& s) {
             s.m_clientFlags = CClientSeat::cfHighMnemonic;
             s.m_highCombinationMnemonic = "H.";
         }},
        // Below the base run's version la is not on the wire: four zero bytes of the client
        // flags must not be taken for it.
        {"defaults before la", 654, kQuiet, " 00 00 00 5F 00 00 00 00 00 00 00 00 00 00 00 00", noFlags, kChances,
         kCallTime, [](CClientSeat&) {}},
        {"squid wins 1 before la", 654, kQuiet, " 00 00 00 5F 00 00 00 00 00 00 00 00 01 00 00 00", noFlags, kChances,
         kCallTime, [](CClientSeat& s) { s.m_squidNumWins = 1; }},
        // Below 528 the bounty follows ctf in the client part.
        {"defaults with the old bounty", 527, kQuiet, " 00 00 5F 00 00 00 00 00 00", noFlags, kChances,
         kCallTime + " 00", [](CClientSeat&) {}},
        {"ctf with the old bounty", 527, kQuiet, " 00 00 5F 00 00 00 00 00 00", noFlags, kChances, " 01 00 01 00",
         [](CClientSeat& s) { s.m_ctf = true; }},
        // Below 472 one lower-row chance travels.
        {"defaults with one row chance", 471, kQuiet, " 00 00 5F 00 00", noFlags, kUnknown + kUnknown + " 00 00",
         kCallTime, [](CClientSeat&) {}},
        {"fee 12 with one row chance", 471, kQuiet, " 00 00 5F 00 00", noFlags, kUnknown + kUnknown + " 0C 00",
         kCallTime, [](CClientSeat& s) { s.m_insuranceTotalFee = 12; }},
        {"ante 5", 676, " 05 00 00 FF FF FF FF 0F 00 00", kBaseTail, noFlags, kChances, kCallTime,
         [](CClientSeat& s) { s.m_anteAmount = 5; }},
        {"aux number 9", 676, " 00 00 00 09 00 00", kBaseTail, noFlags, kChances, kCallTime,
         [](CClientSeat& s) { s.m_auxNumber = 9; }},
        {"11 seconds taken", 676, " 00 00 00 FF FF FF FF 0F 0B 00", kBaseTail, noFlags, kChances, kCallTime,
         [](CClientSeat& s) { s.m_elapsedTurnSeconds = 11; }},
        // Below 333 the aux number is not on the wire.
        {"defaults before the aux number", 332, " 00 00 00 00 00", " 00 00 5F 00", noFlags,
         kUnknown + kUnknown + " 00 00", kCallTime, [](CClientSeat&) {}},
        {"11 seconds taken before the aux number", 332, " 00 00 00 0B 00", " 00 00 5F 00", noFlags,
         kUnknown + kUnknown + " 00 00", kCallTime, [](CClientSeat& s) { s.m_elapsedTurnSeconds = 11; }},
    };
    for (const Row& row : rows) {
        const std::string cards = row.version < CCardsSet::kAuxiliaryCardsVersion ? kCardsBefore567 : kCards;
        const bool varIds = row.version >= 459;
        const std::string bytes =
            test::bytes(kFront + row.quiet + kLevel + cards + row.baseTail + row.clientFlags +
                        (varIds ? kClientRest : kClientRestBefore459) + row.chances +
                        (varIds ? kCountry : kCountryBefore459) + row.callTime);
        CClientSeat expected = expectedSeat();
        row.change(expected);

        CClientSeat seat = test::fullSeat(); // every field of the runs away from its default
        CInStream in(bytes.data(), static_cast<int>(bytes.size()), static_cast<int>(row.version));
        const std::uint8_t status = CClientSeat::readStatus(in);
        seat.prepareCompleteRead(row.version);
        seat.readAfterStatus(status, in);

        EXPECT_FALSE(in.isFailed()) << row.what;
        EXPECT_EQ(in.byteCount(), bytes.size()) << row.what;
        EXPECT_EQ(seat.toString(row.version), expected.toString(row.version)) << row.what;
        EXPECT_TRUE(seat == expected) << row.what;
        EXPECT_EQ(seat.m_discardedCards.cards(), expected.m_discardedCards.cards()) << row.what;
        // The writer agrees with the hand-made bytes.
        EXPECT_EQ(test::hex(test::bytesOf(expected, row.version)), test::hex(bytes)) << row.what;
    }
}

// A seat whose bytes stop inside a run never takes the run: the read fails at the cut (or
// throws on a cut number) as the fields read one by one do, and never reads past it.
TEST(SeatDefaultRuns, ACutRunIsNeverTaken)
{
    const std::string bytes =
        test::bytes(kFront + kQuiet + kLevel + kCards + kBaseTail + kNoClientFlags + kClientRest + kChances + kCountry +
                    kCallTime);
    const std::size_t tailStart = test::bytes(kFront).size();
    for (std::size_t length = tailStart; length < bytes.size(); ++length) {
        CClientSeat seat = test::fullSeat(); // every field of the runs away from its default
        CInStream in(bytes.data(), static_cast<int>(length), 676);
        const std::uint8_t status = CClientSeat::readStatus(in);
        seat.prepareCompleteRead(676);
        try {
            seat.readAfterStatus(status, in);
        } catch (const std::exception&) {
            continue;
        }
        EXPECT_TRUE(in.isFailed()) << length;
        EXPECT_EQ(in.byteCount(), length) << length;
    }
}

} // namespace
