#include "protocol/tests/TestSupport.h"

#include "protocol/money/CCurrencyExchangeRateInfo.h"
#include "protocol/money/CCurrencyInfo.h"
#include "protocol/money/MoneyTables.h"

#include <gtest/gtest.h>

using namespace Poker;
using test::bytesOf;
using test::lowerHex;

namespace {

CCurrencyInfo filledCurrency()
{
    CCurrencyInfo info;
    info.id = 4294967296 + 300;
    info.alias = "usd";
    info.moneyType = 'R';
    info.name = "Dollar";
    info.isoCode = "USD";
    info.activateDate = "2020-01-01 00:00:00";
    info.fullName = "US Dollar";
    info.format = "$%1";
    info.precision = 2;
    info.precisionForShow = 2;
    info.extendedPrecision = 6;
    info.roundingType = 1;
    info.digitGroupSeparator = ",";
    info.digitGroupingType = 'A';
    info.type = 3;
    info.flags = 0x00F20001;
    return info;
}

TEST(CurrencyRecord, RoundTripsAtEveryVersionEdge)
{
    test::expectRoundTripAtEveryEdge(filledCurrency(), CCurrencyInfo::versionEdges());
    test::expectRoundTripAtEveryEdge(CCurrencyInfo(), CCurrencyInfo::versionEdges());
    EXPECT_EQ(CCurrencyInfo::versionEdges(), (std::vector<std::uint32_t>{280, 378}));
}

TEST(CurrencyRecord, DefaultRecordBytes)
{
    EXPECT_EQ(lowerHex(bytesOf(CCurrencyInfo(), 677)),
              "00 00 00 5f 00 00 00 00 3e 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
              "02 00 25 31 01 00 2e 00 00 5f 00 00 00 00");
    // Below 459 the id takes four bytes; below 378 there is no type, below 280 no extended precision.
    EXPECT_EQ(CCurrencyInfo().size(458), 49u);
    EXPECT_EQ(CCurrencyInfo().size(377), 45u);
    EXPECT_EQ(CCurrencyInfo().size(279), 41u);
}

TEST(CurrencyRecord, AbsentGatedFieldsReadAsZero)
{
    const CCurrencyInfo filled = filledCurrency();
    const CCurrencyInfo back = test::readBack<CCurrencyInfo>(bytesOf(filled, 279), 279, filled);
    EXPECT_EQ(back.extendedPrecision, 0);
    EXPECT_EQ(back.type, 0);
    EXPECT_EQ(back.id, 300u); // the low 32 bits below 459
    EXPECT_EQ(back.precision, 2);
}

TEST(CurrencyRecord, Text)
{
    EXPECT_EQ(CCurrencyInfo().toString(677).toStdString(),
              "CurrencyInfo( id=0, alias=, mt=_, name=, fullName=, iso-code=, format=%1, active-flag=0, default=0, "
              "activate-date=, prec=0, prec-show=0, ext-prec=0, round=0, allw-tbl-crtn=1, allw-trn-crtn=1, "
              "allw-deposit=1, allw-p2p=1, use-rake=1, use-ratepoint=0, use-casino=0, act-afflt=1, real-mt=1, "
              "allowed-mt=0, play-mt=0, custom-mt=0, allw-cnv-pref=0, allw-pl-rej-lim=0, scnd-prz-mt=0, "
              "use-sys-locale=0, decimal-sep=., digit-group-sep=, digit-group-type=_, only-for-exchange=0, "
              "display-money-type=0, sys=0, cont-play-money=0, type=0 )");
    const std::string old = CCurrencyInfo().toString(279).toStdString();
    EXPECT_EQ(old.find("ext-prec"), std::string::npos);
    EXPECT_EQ(old.find("type=0 )"), std::string::npos);
}

TEST(CurrencyRecord, TextNeverThrowsOnOddLetters)
{
    CCurrencyInfo info;
    info.moneyType = 0;
    info.digitGroupingType = static_cast<char>(0xE9);
    std::string text;
    EXPECT_NO_THROW(text = info.toString(677).toStdString());
    EXPECT_NE(text.find("mt=\\0,"), std::string::npos);
    EXPECT_NE(text.find("digit-group-type=\\xE9,"), std::string::npos);
}

TEST(ExchangeRateRecord, RoundTripAndText)
{
    registerMoneyTypeTable();
    CCurrencyExchangeRateInfo rate;
    rate.id = 7;
    rate.cf = 1;
    rate.ct = 2;
    rate.mtf = 'T';
    rate.mtt = 'P';
    rate.er = -3000000;
    rate.cdt = "2024-05-01 10:00:00";
    rate.clubId = 99;
    test::expectRoundTripAtEveryEdge(rate, CCurrencyExchangeRateInfo::versionEdges());

    const CCurrencyExchangeRateInfo back = test::readBack<CCurrencyExchangeRateInfo>(bytesOf(rate, 517), 517, rate);
    EXPECT_EQ(back.clubId, 0u);
    EXPECT_EQ(back.er, -3000000);

    EXPECT_EQ(CCurrencyExchangeRateInfo().toString(517).toStdString(),
              "CurrencyExchangeRateInfo( id=0, cf=0, ct=0, mtf=mt.unknown, mtt=mt.unknown, er=100000, cdt=, prec=5 )");
    EXPECT_EQ(rate.toString(518).toStdString(),
              "CurrencyExchangeRateInfo( id=7, cf=1, ct=2, mtf=mt.tour, mtt=mt.money-17, er=-3000000, "
              "cdt=2024-05-01 10:00:00, prec=5, clubId=99 )");
}

} // namespace
