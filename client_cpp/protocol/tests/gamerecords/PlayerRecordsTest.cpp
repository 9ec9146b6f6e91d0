#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/converters/CValueTextConverter.h"
#include "protocol/records/CCashInfo.h"
#include "protocol/records/CConnectedPlayerInfo.h"
#include "protocol/records/CPlayerActionDelayInfo.h"
#include "protocol/records/CPlayerInfoLight.h"
#include "protocol/records/CReferalInfo.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using test::bytes;
using test::hex;
using test::readBack;

TEST(PlayerRecords, GoldenBytesAndTexts)
{
    CValueTextConverter::registerBuiltInTables();
    CCashInfo cash;
    cash.mt = 'R';
    cash.ma = -32;
    cash.bma = 7;
    EXPECT_EQ(hex(test::written(cash, 331)), "52 60 01 00 07");
    EXPECT_EQ(hex(test::written(cash, 330)), "52 60 01 00");
    EXPECT_EQ(readBack<CCashInfo>(bytes("52 60 01 00"), 330, cash).bma, 0);
    EXPECT_EQ(readBack<CCashInfo>(bytes("C8 1F"), 330).mt, -56);
    EXPECT_EQ(cash.toString(331).toStdString(), "cashInfo( mt=mt.money-01, ma=-32 bma=7 )");
    EXPECT_EQ(cash.toString(330).toStdString(), "cashInfo( mt=mt.money-01, ma=-32 )");

    CPlayerInfoLight light;
    light.id = 300;
    light.avatar = 300;
    light.nick = "a";
    EXPECT_EQ(hex(test::written(light, 458)), "2C 01 00 00 AC 02 01 00 61");
    EXPECT_EQ(test::written(light, 459).size(), 2u + 2u + 3u);
    EXPECT_EQ(light.toString(0).toStdString(), "CPlayerInfoLight( id=300, avatar=300, nick=a )");

    CConnectedPlayerInfo connected;
    connected.id = 5;
    connected.nick = "bob";
    connected.ip = "10.0.0.1";
    EXPECT_EQ(hex(test::written(connected, 459)), "05 03 00 62 6F 62 08 00 31 30 2E 30 2E 30 2E 31");
    EXPECT_EQ(connected.toString(0).toStdString(), "CConnectedPlayerInfo( id=5, nick=bob, ip=10.0.0.1 )");

    CReferalInfo referral;
    referral.rrplr = 1;
    referral.rlplr = 2;
    referral.iplr = 200;
    referral.rrplrn = "Ann";
    referral.rlplnr = "Bo";
    EXPECT_EQ(hex(test::written(referral, 459)), "01 02 C8 01 03 00 41 6E 6E 02 00 42 6F");
    EXPECT_EQ(referral.toString(0).toStdString(), "CReferalInfo( rrplr=1, rlplr=2, rrplrn=Ann, rlplnr=Bo, iplr=200 )");

    test::expectRoundTripAtEveryEdge(cash, CCashInfo::versionEdges());
    test::expectRoundTripAtEveryEdge(light, {459});
    test::expectRoundTripAtEveryEdge(connected, {459});
    test::expectRoundTripAtEveryEdge(referral, {459});
}

TEST(PlayerRecords, ActionDelays)
{
    CPlayerActionDelayInfo info;
    info.delays = {{1, 2, 300}, {2, -1, 1500}};
    const std::string wire = test::written(info, 0);
    EXPECT_EQ(hex(wire), "02 01 00 00 00 02 00 00 00 2C 01 00 00 02 00 00 00 FF FF FF FF DC 05 00 00");
    EXPECT_EQ(info.toString(0).toStdString(),
              "CPlayerActionDelayInfo(  [round=1, action=2, delayInMs=300], [round=2, action=-1, delayInMs=1500] )");
    EXPECT_EQ(CPlayerActionDelayInfo().toString(0).toStdString(), "CPlayerActionDelayInfo(  )");

    CPlayerActionDelayInfo into;
    into.delays = {{9, 9, 9}, {8, 8, 8}, {7, 7, 7}};
    EXPECT_EQ(readBack<CPlayerActionDelayInfo>(wire, 0, into).delays, info.delays);

    info.delays.resize(256);
    COutStream out(0);
    EXPECT_THROW(info.write(out), vex::base::EVectorMaxSizeExceed);
    EXPECT_EQ(out.bytes().size(), 0u);
}

} // namespace
} // namespace Poker
