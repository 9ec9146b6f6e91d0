#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/records/CPlayerInfo.h"
#include "protocol/records/CServerInfo.h"
#include "protocol/records/ServerCallbackEventNames.h"
#include "protocol/serialization/FieldCodecs.h"

#include <gtest/gtest.h>

using namespace Poker;
using test::bytes;
using test::bytesOf;
using test::lowerHex;
using test::readBack;

namespace {

constexpr std::uint32_t kAll = 0xFFFFFFFFu;

CServerInfo server()
{
    CServerInfo s;
    s.id = 4294967296ull + 5;
    s.slot = "s1";
    s.terminating = true;
    s.upTime = 3600;
    s.gameTypes = {72, 79, 200};
    s.host = "h";
    s.port = 8080;
    s.wsURI = "/ws";
    s.type = 'G';
    s.numActiveTables = 1;
    s.numActiveTournaments = 2;
    s.numTablesEffective = 300;
    s.numSessionsEffective = 4;
    s.numPlayingPlayersEffective = 5;
    s.readyForMaintenanceMode1 = true;
    s.readyForPauseTablesMaintenanceMode2 = true;
    s.readyForTestMode = true;
    return s;
}

CPlayerInfo player()
{
    CPlayerInfo p;
    p.id = 300;
    p.firstName = "Ann";
    p.middleName = "Lee";
    p.nick = "ann";
    p.city = "Oslo";
    p.extraText = "x";
    p.chatDisabled = true;
    p.upTime = 7;
    p.avatar = 300;
    p.gender = 'F';
    p.lvl = 2;
    p.needApprove = true;
    p.rate = 1500;
    p.affiliate = true;
    p.tag = "t";
    p.pro = true;
    p.proColor = 0x00FF00;
    p.displayName = "A";
    p.blockingReason = 'N';
    p.preferedCurrencyId = 300;
    p.irhp = true;
    p.skinId = 4294967296ull + 5;
    p.playerCountryId = 49;
    p.numRegSteps = 200;
    p.firstLoginDate = "2024-01-02 03:04:05";
    p.lastLoginDate = "2024-02-03 04:05:06";
    p.itbpp = true;
    p.playerstateId = 128;
    p.testUser = true;
    p.matchScore = 0.5;
    p.skillLevels = {{3, 2}, {5, 9}};
    return p;
}

// Bytes from an independent encoder written from the wire layout.
struct Golden {
    std::uint32_t version;
    const char* hex;
};

constexpr Golden kServerGolden[] = {
    {458, "05 00 00 00 02 00 73 31 01 00 10 0e 00 00 01 00 68 90 1f 00 00 03 00 2f 77 73 47 03 00 00 00 48 4f c8 "
          "01 02 ac 02 04 05 01 00 01 00"},
    {459, "85 80 80 80 10 02 00 73 31 01 00 10 0e 00 00 01 00 68 90 1f 00 00 03 00 2f 77 73 47 03 00 00 00 48 4f "
          "c8 01 02 ac 02 04 05 01 00 01 00"},
    {kAll, "85 80 80 80 10 02 00 73 31 01 00 10 0e 00 00 01 00 68 90 1f 00 00 03 00 2f 77 73 47 03 00 00 00 48 4f "
           "c8 01 02 ac 02 04 05 01 00 01 00 01"},
};

constexpr const char* kPlayerHead458 =
    "2c 01 00 00 03 00 41 6e 6e 00 00 03 00 4c 65 65 03 00 61 6e 6e 04 00 4f 73 6c 6f 01 00 78 01 00 07 00 00 00 ";
constexpr const char* kPlayerHead459 =
    "ac 02 03 00 41 6e 6e 00 00 03 00 4c 65 65 03 00 61 6e 6e 04 00 4f 73 6c 6f 01 00 78 01 00 07 00 00 00 ";
constexpr const char* kPlayerMiddle =
    "ac 02 46 02 01 dc 05 00 00 00 00 00 01 01 00 74 01 00 ff 00 00 01 00 41 4e ";
constexpr const char* kPlayerDates =
    "c8 01 00 13 00 32 30 32 34 2d 30 31 2d 30 32 20 30 33 3a 30 34 3a 30 35 13 00 32 30 32 34 2d 30 32 2d 30 33 20 "
    "30 34 3a 30 35 3a 30 36 01 00";

std::string playerGolden(std::uint32_t version)
{
    if (version == 458)
        return bytes(std::string(kPlayerHead458) + kPlayerMiddle + "2c 01 00 00 01 05 00 00 00 31 00 00 00 " +
                     kPlayerDates);
    std::string hex = std::string(kPlayerHead459) + kPlayerMiddle + "ac 02 01 85 80 80 80 10 31 " + kPlayerDates;
    if (version == kAll)
        hex += " 80 01 01 00 00 00 00 00 00 e0 3f 02 00 00 00 03 02 05 09";
    return bytes(hex);
}

} // namespace

TEST(ServerInfo, GoldenBytesAndRoundTrips)
{
    for (const auto& g : kServerGolden) {
        EXPECT_EQ(lowerHex(test::written(server(), static_cast<int>(g.version))), lowerHex(bytes(g.hex)))
            << g.version;
    }
    test::expectRoundTripAtEveryEdge(server(), CServerInfo::versionEdges());
    EXPECT_EQ(CServerInfo::versionEdges(), (std::vector<std::uint32_t>{246, 254, 427, 496}));
}

TEST(ServerInfo, AbsentFieldsTakeTheirDefaults)
{
    const CServerInfo full = server();
    const CServerInfo at245 = readBack<CServerInfo>(bytesOf(full, 245), 245, full);
    EXPECT_TRUE(at245.wsURI.empty());
    EXPECT_EQ(at245.type, ' ');
    EXPECT_EQ(at245.numTablesEffective, 0u);
    EXPECT_FALSE(at245.readyForMaintenanceMode1);
    EXPECT_FALSE(at245.readyForTestMode);
    EXPECT_EQ(full.size(254) - full.size(253), 1u);
    // The counters and flags follow the game types from 427 on: 1+1+2+1+1 counter bytes, 4 flags.
    EXPECT_EQ(full.size(427) - full.size(426), 10u);
    EXPECT_EQ(readBack<CServerInfo>(bytesOf(full, 495), 495, full).readyForTestMode, false);
}

TEST(ServerInfo, GameTypeLettersDoNotSignExtendIntoOtherValues)
{
    // A byte above 127 comes back as the signed byte, the form every reader of the list sees.
    const CServerInfo back = readBack<CServerInfo>(bytesOf(server(), kAll), kAll);
    EXPECT_EQ(back.gameTypes, (std::vector<std::int32_t>{72, 79, -56}));
}

TEST(ServerInfo, GameTypeCountLimit)
{
    // Count 50001, no elements: refused before anything is read or allocated.
    std::string data = bytes("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 51 c3 00 00");
    CInStream in(data.data(), static_cast<int>(data.size()), 245);
    CServerInfo s;
    try {
        s.read(in);
        FAIL() << "no exception";
    } catch (const vex::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: read 50001 of 50000");
    }
    s.gameTypes.assign(50001, 72);
    COutStream out(kAll);
    EXPECT_THROW(s.write(out), vex::base::EVectorMaxSizeExceed);
    EXPECT_EQ(out.bytes().size(), 0u);
}

TEST(ServerInfo, GameTypeCountIsNotTakenOnTrust)
{
    // A count of 40000 followed by two letters: room is made for what the bytes can hold,
    // not for what the count claims, and the read stops at the end of the data.
    const std::string data = bytes("40 9c 00 00 48 4f");
    CInStream in(data.data(), static_cast<int>(data.size()), kAll);
    std::vector<std::int32_t> gameTypes;
    rec::List<rec::I8, rec::CountU32>::read(in, gameTypes);
    EXPECT_TRUE(in.isFailed());
    EXPECT_LT(gameTypes.capacity(), 64u);
    EXPECT_EQ(gameTypes[0], 'H');
    EXPECT_EQ(gameTypes[1], 'O');
}

TEST(ServerInfo, Text)
{
    registerGameTypeTable();
    const std::string head =
        "CServerInfo( id=0, slot=, terminating=no, upTime=0, isAppServer=no, host=, port=0, wsURI=, type= , "
        "numActiveTables=0, numActiveTournaments=0, numTablesEffective=0, numSessionsEffective=0, "
        "numPlayingPlayersEffective=0, readyForMaintenanceMode1=0, readyForPauseTournamentsMaintenanceMode2=0, "
        "readyForPauseTablesMaintenanceMode2=0, readyForPauseNewConnectionsMaintenanceMode2=0";
    EXPECT_EQ(CServerInfo().toString(496).toStdString(), head + ", readyForTestMode=0, gameTypes= )");
    EXPECT_EQ(CServerInfo().toString(495).toStdString(), head + ", gameTypes= )");

    CServerInfo s;
    s.terminating = true;
    s.type = 0;
    s.gameTypes = {72, 79, 1000};
    const std::string text = s.toString(kAll).toStdString();
    EXPECT_NE(text.find("terminating=yes,"), std::string::npos);
    EXPECT_NE(text.find(", type=\\0, "), std::string::npos);
    EXPECT_NE(text.find(", gameTypes=gt.holdem,gt.omaha,default )"), std::string::npos) << text;
}

TEST(ServerCallbackEventNames, BothDirections)
{
    const auto& names = serverCallbackEventNames();
    EXPECT_EQ(names.nameById.size(), 99u);
    EXPECT_EQ(names.idByName.size(), 99u);
    EXPECT_EQ(names.nameById.at(63).toStdString(), "onGameDoneRaw");
    EXPECT_EQ(names.nameById.at(201).toStdString(), "onGameDone");
    EXPECT_EQ(names.nameById.at(232).toStdString(), "onPlayerBalanceChanged");
    EXPECT_EQ(names.idByName.at("onClubChipsWithdrawRequest"), 1009);
    for (const auto& [id, name] : names.nameById)
        EXPECT_EQ(names.idByName.at(name), id) << name;
}

TEST(PlayerInfo, GoldenBytesAndRoundTrips)
{
    for (std::uint32_t v : {458u, 459u, kAll})
        EXPECT_EQ(lowerHex(test::written(player(), static_cast<int>(v))), lowerHex(playerGolden(v))) << v;
    CPlayerInfo p = player();
    p.setAttribute("vip", "1");
    test::expectRoundTripAtEveryEdge(p, CPlayerInfo::versionEdges());
    EXPECT_EQ(CPlayerInfo::versionEdges(),
              (std::vector<std::uint32_t>{299, 328, 435, 457, 482, 496, 525, 670}));
}

TEST(PlayerInfo, Tag2TravelsAsTextBefore299)
{
    CPlayerInfo p;
    p.setAttribute("tag2", "blue");
    p.setAttribute("a", "1");
    p.setAttribute("b", "2");
    const CPlayerInfo old = readBack<CPlayerInfo>(bytesOf(p, 298), 298);
    EXPECT_EQ(old.attributes().size(), 1u);
    EXPECT_EQ(old.attributeValue("tag2", "").toStdString(), "blue");
    // Without the key the text is empty.
    const CPlayerInfo none;
    const std::string at298 = bytesOf(none, 298);
    EXPECT_EQ(readBack<CPlayerInfo>(at298, 298).attributeValue("tag2", "-").toStdString(), "");
    EXPECT_EQ(readBack<CPlayerInfo>(bytesOf(p, 299), 299).attributes().size(), 3u);
}

TEST(PlayerInfo, AbsentFieldsKeepOrReset)
{
    CPlayerInfo held = player();
    held.itbpp = true;
    held.isogsp = true;
    held.playerstateId = 77;
    const CPlayerInfo back = readBack<CPlayerInfo>(bytesOf(CPlayerInfo(), 434), 434, held);
    EXPECT_TRUE(back.itbpp);
    EXPECT_TRUE(back.isogsp);
    EXPECT_EQ(back.playerstateId, 77u);
    EXPECT_FALSE(back.testUser);
    EXPECT_EQ(back.matchScore, 0.0);
    EXPECT_EQ(back.skillLevels.size(), 2u); // below 670 the map stays
}

TEST(PlayerInfo, SkillPairsReplaceTheMapAndALaterKeyWins)
{
    // Default record at -1, then the skill list patched to (5,1), (3,2), (5,9).
    CPlayerInfo held;
    held.skillLevels = {{8, 8}};
    std::string data = bytesOf(CPlayerInfo(), kAll);
    data.resize(data.size() - 4);
    data += bytes("03 00 00 00 05 01 03 02 05 09");
    const CPlayerInfo back = readBack<CPlayerInfo>(data, kAll, held);
    EXPECT_EQ(back.skillLevels, (CPlayerInfo::SkillLevels{{3, 2}, {5, 9}}));
    EXPECT_EQ(lowerHex(bytesOf(back, kAll).substr(data.size() - 10)), "02 00 00 00 03 02 05 09");
}

TEST(PlayerInfo, Text)
{
    struct Case {
        const char* first;
        const char* family;
        const char* middle;
        const char* name;
    };
    for (const Case& c : {Case{"Ann", "", "Lee", "Ann Lee"}, Case{"", "", "", ""}, Case{"A", "B", "C", "A B C"}}) {
        CPlayerInfo p;
        p.firstName = c.first;
        p.familyName = c.family;
        p.middleName = c.middle;
        const std::string text = p.toString(kAll).toStdString();
        EXPECT_NE(text.find(std::string(", name=") + c.name + ", nick="), std::string::npos) << text;
    }
    CPlayerInfo p = player();
    p.extraText = "secret-extra";
    EXPECT_EQ(p.toString(670).toStdString(),
              "CPlayerInfo( id=300, name=Ann Lee, nick=ann, city=Oslo, chatDisabled=true, blocked=false, upTime=7, "
              "gender=F, avatar=300, lvl=2, needApprove=1, rate=1500, chatBanned=false, chatBanningLimit=, "
              "affiliate=true, tag=t, pro=true, proColor=65280, displayName=A, playerCountryId=49, "
              "playerstateId=128, blocking-reason=N, prefered-currency-id=300, irhp=1, skinId=4294967301, "
              "numRegSteps=200, firstLoginDate=2024-01-02 03:04:05, lastLoginDate=2024-02-03 04:05:06, itbpp=1, "
              "isogsp=0, matchScore=0.5, attributes=[], testUser=1 skillLevels=[ { sl=3, mp=2 }, { sl=5, mp=9 } ] )");
    const std::string at669 = p.toString(669).toStdString();
    EXPECT_TRUE(at669.ends_with(", attributes=[], testUser=1 )")) << at669;
    EXPECT_NE(CPlayerInfo().toString(670).toStdString().find(" skillLevels=[  ] )"), std::string::npos);
}
