#include "protocol/tests/records_accounts/AccountTestSupport.h"

#include "protocol/money/MoneyTables.h"
#include "protocol/records/CFinancialLimitsInfo.h"
#include "protocol/records/CIPGeoManualInfo.h"
#include "protocol/records/CPairUIntInfo.h"
#include "protocol/records/CPlayerGroupAssignment.h"
#include "protocol/records/CPlayerNotificationInfo.h"
#include "protocol/records/CTermsOfUseInfo.h"
#include "protocol/tests/money/FakeCurrencySource.h"

#include <gtest/gtest.h>

using namespace Poker;
using namespace Poker::test;

namespace {

CFinancialLimitsInfo limits()
{
    CFinancialLimitsInfo l;
    l.mt = 'R';
    l.lcsh = 10000;
    l.lsng = 5000;
    l.lmtt = 0;
    l.lp2p = 31;
    l.lwd = 32;
    l.la = 70000;
    l.tranml = 4294967296ll * 32;
    l.tournml = -1;
    l.isBonusBalanceLimit = true;
    return l;
}

CIPGeoManualInfo geo()
{
    CIPGeoManualInfo g;
    g.id = 300;
    g.flags = 0x85;
    g.ipFrom = "10.0.0.1";
    g.ipTo = "10.0.0.255";
    g.comment = "office";
    g.started = "2025-01-01 00:00:00";
    g.expired = "2026-01-01 00:00:00";
    return g;
}

CPlayerNotificationInfo notification()
{
    CPlayerNotificationInfo n;
    n.playerId = 300;
    n.externalId = "ext-9";
    n.externalSystemCode = "SYS";
    n.skinId = 2;
    n.externalSessionId = "sess-abc";
    return n;
}

CTermsOfUseInfo terms()
{
    CTermsOfUseInfo t;
    t.id = 300;
    t.status = 2;
    t.contentRef = "terms/v3";
    t.dateCreated = "2025-01-01 00:00:00";
    t.majorChanges = "fees";
    return t;
}

CPlayerGroupAssignment group()
{
    CPlayerGroupAssignment g;
    g.playerId = 300;
    g.objectId = 4294967297ull;
    g.canObserve = true;
    return g;
}

} // namespace

TEST(AccountSideRecords, GoldenBytesAndRoundTrips)
{
    expectGoldenRows(limits(), {{304, "52 50 38 01 48 9c 00 00 1f 40 01 00 50 8b 08 c0 00 00 00 00 01 00 00 00 21"},
                                {305, "52 50 38 01 48 9c 00 00 1f 40 01 00 50 8b 08 c0 00 00 00 00 01 00 00 00 21 01"}});
    expectGoldenRows(geo(), {{458, "2c 01 00 00 85 01 08 00 31 30 2e 30 2e 30 2e 31 0a 00 31 30 2e 30 2e 30 2e 32 35 35 06 "
                                   "00 6f 66 66 69 63 65"},
                             {488, "ac 02 85 01 08 00 31 30 2e 30 2e 30 2e 31 0a 00 31 30 2e 30 2e 30 2e 32 35 35 06 00 "
                                   "6f 66 66 69 63 65"},
                             {kAllVersions, "ac 02 85 01 08 00 31 30 2e 30 2e 30 2e 31 0a 00 31 30 2e 30 2e 30 2e 32 35 35 "
                                            "06 00 6f 66 66 69 63 65 13 00 32 30 32 35 2d 30 31 2d 30 31 20 30 30 3a 30 30 "
                                            "3a 30 30 13 00 32 30 32 36 2d 30 31 2d 30 31 20 30 30 3a 30 30 3a 30 30"}});
    expectGoldenRows(notification(), {{416, "2c 01 00 00 05 00 65 78 74 2d 39 03 00 53 59 53 02 00 00 00"},
                                      {kAllVersions, "ac 02 05 00 65 78 74 2d 39 03 00 53 59 53 02 08 00 73 65 73 73 2d 61 "
                                                     "62 63"}});
    expectGoldenRows(terms(), {{458, "2c 01 00 00 02 00 00 00 08 00 74 65 72 6d 73 2f 76 33 13 00 32 30 32 35 2d 30 31 2d "
                                     "30 31 20 30 30 3a 30 30 3a 30 30 04 00 66 65 65 73"},
                               {kAllVersions, "ac 02 02 00 00 00 08 00 74 65 72 6d 73 2f 76 33 13 00 32 30 32 35 2d 30 31 "
                                              "2d 30 31 20 30 30 3a 30 30 3a 30 30 04 00 66 65 65 73"}});
    expectGoldenRows(group(), {{458, "2c 01 00 00 01 00 00 00 01 00"}, {kAllVersions, "ac 02 81 80 80 80 10 01 00"}});
    expectGoldenRows(CPairUIntInfo(3, 300), {{0, "03 ac 02"}});

    expectRoundTripAtEveryEdge(limits(), edgesWithIdSwitch<CFinancialLimitsInfo>());
    expectRoundTripAtEveryEdge(geo(), edgesWithIdSwitch<CIPGeoManualInfo>());
    expectRoundTripAtEveryEdge(notification(), edgesWithIdSwitch<CPlayerNotificationInfo>());
    expectRoundTripAtEveryEdge(terms(), edgesWithIdSwitch<CTermsOfUseInfo>());
    expectRoundTripAtEveryEdge(group(), edgesWithIdSwitch<CPlayerGroupAssignment>());
}

TEST(AccountSideRecords, AbsentFieldsTakeTheirDefaults)
{
    EXPECT_EQ(CFinancialLimitsInfo().size(304), 9u);
    EXPECT_EQ(CFinancialLimitsInfo().size(305), 10u);
    EXPECT_FALSE(readBack<CFinancialLimitsInfo>(bytesOf(limits(), 304), 304, limits()).isBonusBalanceLimit);
    EXPECT_EQ(readBack<CPlayerNotificationInfo>(bytesOf(notification(), 416), 416, notification()).externalSessionId.size(),
              0u);
    const CIPGeoManualInfo at488 = readBack<CIPGeoManualInfo>(bytesOf(geo(), 488), 488, geo());
    EXPECT_TRUE(at488.started.empty());
    EXPECT_TRUE(at488.expired.empty());
    // A flag byte of 2 reads as true and goes back as 1.
    const CPlayerGroupAssignment back = readBack<CPlayerGroupAssignment>(bytes("01 02 00 02"), kAllVersions);
    EXPECT_TRUE(back.canPlay);
    EXPECT_FALSE(back.canObserve);
    EXPECT_EQ(lowerHex(bytesOf(back, kAllVersions)), "01 02 00 01");
}

TEST(AccountSideRecords, FinancialLimitsText)
{
    registerMoneyTypeTable();
    FakeCurrencySource source;
    source.add(dollars('R', 1));
    // Each limit in its currency's format, a zero fraction left out ("$%1" around the number).
    const std::string head = "finLimInfo( mt=mt.money-01, lcsh=$100, lsng=$50, lmtt=$0, lp2p=$0.31, lwd=$0.32, "
                             "la=$700, tranml=$1,374,389,534.72, tournml=$-0.01";
    EXPECT_EQ(limits().toString(304).toStdString(), head + " )");
    EXPECT_EQ(limits().toString(305).toStdString(), head + ", isBonusBalanceLimit=1 )");
    EXPECT_EQ(limits().toString(kAllVersions).toStdString(), head + ", isBonusBalanceLimit=1 )");
    CFinancialLimitsInfo unknown;
    unknown.mt = 'Q';
    EXPECT_TRUE(unknown.toString(0).toStdString().starts_with("finLimInfo( mt=default, lcsh=0,"));
}

TEST(AccountSideRecords, Texts)
{
    EXPECT_EQ(terms().toString(0).toStdString(),
              "TermsOfUseInfo( id=300, status=2, contentRef=terms/v3, dateCreated=2025-01-01 00:00:00, "
              "majorChanges=fees )");
    // The external session is a token: the log shows only that there is one.
    EXPECT_EQ(notification().toString(0).toStdString(),
              "CPlayerNotificationInfo( playerId=300 externalId=ext-9 externalSystemCode=SYS, externalSessionId=*** "
              "skinId=2)");
    EXPECT_EQ(CPlayerNotificationInfo().toString(0).toStdString(),
              "CPlayerNotificationInfo( playerId=0 externalId= externalSystemCode=, externalSessionId= skinId=0)");
    EXPECT_EQ(geo().toString(0).toStdString(),
              "IPGeoManual( id=300, ipFrom=10.0.0.1, ipTo=10.0.0.255, started=2025-01-01 00:00:00, "
              "expired=2026-01-01 00:00:00, flags=[L_V], comment=office)");
    CIPGeoManualInfo high;
    high.flags = 0x80;
    EXPECT_EQ(lowerHex(bytesOf(high, kAllVersions).substr(1, 2)), "80 01");
    EXPECT_NE(high.toString(0).toStdString().find(", flags=[___], comment="), std::string::npos);
    EXPECT_EQ(group().toString(0).toStdString(),
              "CPlayerGroupAssignment( playerId=300 objectId=4294967297 canObserve=1 canPlay=0 )");
    EXPECT_EQ(CPairUIntInfo(3, 300).toString(0).toStdString(), "'3':'300'");
}
