#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/records/CInsuranceOffer.h"
#include "protocol/records/CRunItTwiceOffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Poker {
namespace {

using test::bytes;
using test::bytesOf;
using test::hex;
using test::readBack;

CInsuranceOffer outsAndOddsOffer()
{
    CInsuranceOffer o;
    o.type = 1;
    o.favSeatIdx = 3;
    o.potIdx = 2;
    o.pot = 1000;
    o.timeout = 15;
    o.turn = 100;
    o.bet = 500;
    o.maxPotPart = 0.5;
    o.outs = {-1, 51};
    o.seats = {COfferSeat(4, 9, 0.1f)};
    return o;
}

CRunItTwiceOffer runItTwiceOffer()
{
    CRunItTwiceOffer o;
    o.favSeatIdx = 1;
    o.pot = -5;
    o.timeout = 20;
    o.outs = {12};
    o.seats = {COfferSeat(0, 3, 0.75f)};
    o.lowerRowsNumber = 3;
    return o;
}

TEST(InsuranceOffer, GoldenBytesOfBothForms)
{
    // Encoded independently: type, seat, pot index, packed pot, var-u32 time-out, packed
    // turn and bet, f64 share, one-byte counted outs and seats (win as the float's f64).
    const std::string full = "03 02 48 1F 00 0F 44 03 00 54 0F 00 00 00 00 00 00 00 E0 3F 02 FF 33 01 04 00 00 00 "
                             "A0 99 99 B9 3F 09";
    const CInsuranceOffer offer = outsAndOddsOffer();
    EXPECT_EQ(hex(test::written(offer, 354)), "01 " + full);
    EXPECT_EQ(hex(test::written(offer, 353)), full);

    CInsuranceOffer cashOut;
    cashOut.type = 2;
    cashOut.favSeatIdx = 3;
    cashOut.pot = 70000;
    cashOut.timeout = 300;
    cashOut.outs = {1, 2, 3}; // not part of the cash-out form
    EXPECT_EQ(hex(test::written(cashOut, 354)), "02 03 50 8B 08 AC 02");
    EXPECT_EQ(CInsuranceOffer{}.size(354), 1u); // type 0: the type byte alone
    CInsuranceOffer zeroCashOut;
    zeroCashOut.type = 2;
    zeroCashOut.favSeatIdx = 0;
    EXPECT_EQ(test::written(zeroCashOut, 354).size(), 4u);

    const auto back = readBack<CInsuranceOffer>(bytes("01 " + full), 354);
    EXPECT_EQ(back.outs, (std::vector<std::int32_t>{-1, 51}));
    ASSERT_EQ(back.seats.size(), 1u);
    EXPECT_EQ(back.seats[0].win, 0.1f);
    EXPECT_EQ(back.maxPotPart, 0.5);
    // Untyped versions always read the full form and leave the type at 0.
    CInsuranceOffer into;
    into.type = 2;
    EXPECT_EQ(readBack<CInsuranceOffer>(bytes(full), 353, into).type, 0u);
}

TEST(InsuranceOffer, RoundTripsAtEveryVersionEdge)
{
    for (std::uint32_t type : {0u, 1u, 2u, 7u}) {
        CInsuranceOffer offer = outsAndOddsOffer();
        offer.type = type;
        test::expectRoundTripAtEveryEdge(offer, CInsuranceOffer::versionEdges());
    }
    test::expectRoundTripAtEveryEdge(runItTwiceOffer(), CRunItTwiceOffer::versionEdges());
    EXPECT_EQ(CRunItTwiceOffer::versionEdges(), (std::vector<std::uint32_t>{628}));
}

TEST(RunItTwiceOffer, GoldenBytesAndRowsByVersion)
{
    const std::string body = "01 25 14 01 0C 01 00 00 00 00 00 00 00 E8 3F 03";
    EXPECT_EQ(hex(test::written(runItTwiceOffer(), 628)), body + " 03");
    EXPECT_EQ(hex(test::written(runItTwiceOffer(), 627)), body);
    CRunItTwiceOffer into;
    into.lowerRowsNumber = 5;
    EXPECT_EQ(readBack<CRunItTwiceOffer>(bytes(body), 627, into).lowerRowsNumber, 1u);
    EXPECT_EQ(readBack<CRunItTwiceOffer>(bytes(body + " 03"), 628).lowerRowsNumber, 3u);
}

TEST(Offers, ListsAboveOneByteAreRefusedBeforeAnythingIsWritten)
{
    CInsuranceOffer insurance = outsAndOddsOffer();
    insurance.seats.resize(256);
    CRunItTwiceOffer runItTwice = runItTwiceOffer();
    runItTwice.outs.resize(256, 0);
    for (const ISerializable* record : {static_cast<const ISerializable*>(&insurance),
                                        static_cast<const ISerializable*>(&runItTwice)}) {
        COutStream out(700);
        EXPECT_THROW(record->write(out), vex::base::EVectorMaxSizeExceed);
        EXPECT_EQ(out.bytes().size(), 0u);
    }
    insurance.seats.resize(255);
    EXPECT_EQ(test::written(insurance, 700).size(), 35u - 10u + 255u * 10u);
}

TEST(Offers, TextForms)
{
    CInsuranceOffer example;
    example.type = 1;
    example.favSeatIdx = 3;
    example.pot = 1000;
    example.timeout = 15;
    example.bet = 500;
    example.maxPotPart = 1;
    EXPECT_EQ(example.toString(700).toStdString(),
              "InsuranceOffer( type=1, favSeatIdx=3, potIdx=0, pot=1000, timeout=15, turn=0, bet=500, "
              "maxPotPart=1, outs=, seats=[]");
    EXPECT_EQ(runItTwiceOffer().toString(700).toStdString(),
              "RunItTwiceOffer( favSeatIdx=1, pot=-5, timeout=20, outs=5c, seats=[( idx=0, win=0.75, outs=3) ], "
              "lowerRowsNumber=3");
}

TEST(InsuranceAmounts, Rounding)
{
    constexpr Funds kMax = std::numeric_limits<Funds>::max();
    constexpr Funds kMin = std::numeric_limits<Funds>::min();
    const struct {
        double value;
        bool roundUp;
        Funds expected;
    } cases[] = {
        {10.1, true, 10}, // 10.1 - 10 is just below 0.1 in doubles
        {10.2, true, 11},  {0.15, true, 1},   {-2.5, true, -2},  {10.9, false, 10}, {10.0, true, 10},
        {-0.5, false, 0},  {std::nan(""), true, 0}, {INFINITY, true, 0}, {-INFINITY, false, 0},
        {1e300, true, kMax}, {-1e300, true, kMin}, {9223372036854775807.0, true, kMax},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundInsuranceAmount(c.value, c.roundUp), c.expected) << c.value << " " << c.roundUp;
}

TEST(InsuranceAmounts, DialogAmounts)
{
    CInsuranceOffer o;
    o.pot = 1000;
    o.maxPotPart = 0.5;
    o.turn = 100;
    o.bet = 500;
    const double nan = std::nan("");
    const struct {
        const char* what;
        Funds actual;
        Funds expected;
    } cases[] = {
        {"max, odds 2: the smaller of 400 and 500", o.maxInsuranceAmount(2.0), 400},
        {"max, odds 4: pot / odds", o.maxInsuranceAmount(4.0), 250},
        {"max, no odds", o.maxInsuranceAmount(0.0), 0},
        {"max, negative odds", o.maxInsuranceAmount(-1.0), 0},
        {"max, NaN odds", o.maxInsuranceAmount(nan), 0},
        {"min, all outs, odds 4", o.minInsuranceAmount(true, 4.0, 2.0), 25},
        {"min, all outs, odds 3 rounds up", o.minInsuranceAmount(true, 3.0, -1.0), 34},
        {"min, some outs: 3 * 100 / 4 / 2", o.minInsuranceAmount(false, 4.0, 2.0), 38},
        {"min, rest odds -1", o.minInsuranceAmount(false, 4.0, -1.0), 0},
        {"min, rest odds 0", o.minInsuranceAmount(false, 4.0, 0.0), 0},
        {"min, odds 0", o.minInsuranceAmount(true, 0.0, 2.0), 0},
        {"secure, odds 2", o.secureAmount(2.0), 250},
        {"secure, odds 3 rounds up", o.secureAmount(3.0), 167},
        {"secure, no odds", o.secureAmount(0.0), 0},
        {"sub, all outs", o.subAmount(true, 1000, 2.0), 0},
        {"sub, (100 + 1000) / 2", o.subAmount(false, 1000, 2.0), 550},
        {"sub, (100 + 1000) / 3 rounds up", o.subAmount(false, 1000, 3.0), 367},
        {"sub, rest odds 0", o.subAmount(false, 1000, 0.0), 0},
        {"sub, rest odds -1", o.subAmount(false, 1000, -1.0), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

} // namespace
} // namespace Poker
