#include "protocol/tests/records_accounts/AccountTestSupport.h"

#include "base/Exceptions.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/records/CPlayerStatisticBaseInfo.h"
#include "protocol/records/CPlayerStatisticInfo.h"

#include <gtest/gtest.h>

using namespace Poker;
using namespace Poker::test;

namespace {

CPlayerStatisticInfo statistic()
{
    CPlayerStatisticInfo s;
    s.plr1 = 300;
    s.GT = 'H';
    s.statisticType = 'A';
    s.BB = 32;
    s.numHands = 1000;
    s.vpip = 21;
    s.pfr = 17;
    s.bet3 = 6;
    s.foldToBet3 = 45;
    s.afq = 3;
    s.cbet = 60;
    s.wtsd = 27;
    s.wsd = 52;
    s.wwsf = 48;
    s.ats = 33;
    s.hw = 1;
    s.tfs = 2;
    s.tfsSb = 3;
    s.tfsBb = 4;
    s.tfsO = 5;
    s.checkRaise = 8;
    s.foldToCbet = 40;
    s.openLimp = 9;
    s.openRaise = 10;
    s.openLimpTrashHand = 11;
    s.openRaiseTrashHand = 12;
    s.bet3TrashHand = 13;
    return s;
}

} // namespace

TEST(PlayerStatistic, GoldenBytesAndRoundTrips)
{
    const char* const counters = "e8 03 00 00 15 00 00 00 11 00 00 00 06 00 00 00 2d 00 00 00 03 00 00 00 3c 00 00 00 1b "
                                 "00 00 00 34 00 00 00";
    const std::string upTo668 = std::string("ac 02 00 48 41 40 01 00 ") + counters +
                                " 30 00 00 00 21 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00"
                                " 08 00 00 00 28 00 00 00 09 00 00 00";
    const std::string at185 = std::string("2c 01 00 00 00 00 00 00 48 41 ") + counters;
    const std::string all = upTo668 + " 0a 00 00 00 0b 00 00 00 0c 00 00 00 0d 00 00 00";
    expectGoldenRows(statistic(), {{185, at185.c_str()}, {668, upTo668.c_str()}, {kAllVersions, all.c_str()}});
    expectRoundTripAtEveryEdge(statistic(), edgesWithIdSwitch<CPlayerStatisticInfo>());
    EXPECT_EQ(CPlayerStatisticInfo::versionEdges(), (std::vector<std::uint32_t>{186, 374, 398, 428, 667, 669}));

    CPlayerStatisticBaseInfo pair;
    pair.plr1 = 300;
    pair.plr2 = 7;
    pair.numHands = 128;
    expectGoldenRows(pair, {{458, "2c 01 00 00 07 00 00 00 80 01"}, {459, "ac 02 07 80 01"}});
}

TEST(PlayerStatistic, SizesByVersion)
{
    EXPECT_EQ(CPlayerStatisticInfo().size(669), 97u);
    CPlayerStatisticBaseInfo base;
    base.numHands = 127;
    EXPECT_EQ(base.size(459), 3u);
    base.numHands = 128;
    EXPECT_EQ(base.size(459), 4u);
    CPlayerStatisticInfo s;
    s.BB = 31;
    EXPECT_EQ(s.size(186) - s.size(185), 1u);
    s.BB = 32;
    EXPECT_EQ(s.size(186) - s.size(185), 3u);
}

TEST(PlayerStatistic, AbsentCountersReadAsZero)
{
    struct Case {
        std::uint32_t version;
        bool bb, checkRaise, openLimp, openRaise;
    };
    for (const Case& c : {Case{185, false, false, false, false}, Case{427, true, false, false, false},
                          Case{666, true, true, false, false}, Case{668, true, true, true, false},
                          Case{669, true, true, true, true}}) {
        const CPlayerStatisticInfo back =
            readBack<CPlayerStatisticInfo>(bytesOf(statistic(), c.version), c.version, statistic());
        EXPECT_EQ(back.BB, c.bb ? 32 : 0) << c.version;
        EXPECT_EQ(back.checkRaise, c.checkRaise ? 8u : 0u) << c.version;
        EXPECT_EQ(back.foldToCbet, c.checkRaise ? 40u : 0u) << c.version;
        EXPECT_EQ(back.openLimp, c.openLimp ? 9u : 0u) << c.version;
        EXPECT_EQ(back.bet3TrashHand, c.openRaise ? 13u : 0u) << c.version;
    }
}

TEST(PlayerStatistic, GameTypeByteAndMalformedHandCount)
{
    CPlayerStatisticInfo s;
    s.GT = 200;
    const std::string data = bytesOf(s, kAllVersions);
    EXPECT_EQ(static_cast<unsigned char>(data[2]), 0xC8);
    EXPECT_EQ(readBack<CPlayerStatisticInfo>(data, kAllVersions).GT, -56);

    const std::string bad = bytes("05 06 80 80 80 80 80 01");
    CPlayerStatisticBaseInfo base;
    const std::string message = messageOf<vex::base::ELogicError>([&] {
        CInStream in(bad.data(), static_cast<int>(bad.size()), kAllVersions);
        base.read(in);
    });
    EXPECT_EQ(message, "CVarUIntMSBSerializer::read: offset is too large: offset=35, value=0");
    EXPECT_EQ(base.plr1, 5u);
    EXPECT_EQ(base.plr2, 6u);
}

TEST(PlayerStatistic, Texts)
{
    registerGameTypeTable();
    const CPlayerStatisticInfo s = statistic();
    // Every field but hw and the tfs family, also where it does not travel; the fold to a
    // continuation bet before the check-raise.
    EXPECT_EQ(s.toString(185).toStdString(),
              "CPlayerStatisticInfo( plr1=300, plr2=0, GT=gt.holdem, statisticType=A, BB=32, numHands=1000, vpip=21, "
              "pfr=17, bet3=6, foldToBet3=45, afq=3, cbet=60, wtsd=27, wsd=52, wwsf=48, ats=33, foldToCbet=40, "
              "checkRaise=8, openLimp=9, openRaise=10, openLimpTrashHand=11, openRaiseTrashHand=12, "
              "bet3TrashHand=13 )");
    CPlayerStatisticInfo odd;
    odd.GT = -56;
    odd.statisticType = 0;
    const std::string text = odd.toString(0).toStdString();
    EXPECT_NE(text.find(", GT=default, statisticType=\\0, "), std::string::npos) << text;

    CPlayerStatisticBaseInfo base;
    base.plr1 = 1;
    base.plr2 = 2;
    base.numHands = 3;
    EXPECT_EQ(base.toString(0).toStdString(), "CPlayerStatisticBaseInfo( plr1=1, plr2=2, numHands=3 )");
    vex::base::CStringUtf8 fields;
    s.appendFields(fields, 0);
    EXPECT_TRUE(fields.toStdString().starts_with("plr1=300, plr2=0, GT=gt.holdem,"));
}
