#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/records/CTablePlayerInfo.h"
#include "protocol/records/CTableSpectatorInfo.h"

#include <gtest/gtest.h>

using namespace Poker;
using test::bytesOf;
using test::lowerHex;
using test::readBack;

namespace {

CTableSpectatorInfo spectator()
{
    CTableSpectatorInfo s;
    s.tableId = 4294967296 + 7;
    s.playerId = 127;
    s.avatarId = 128;
    s.nickName = "nick";
    s.displayName = "Nick Name";
    s.lastVisitStamp = "2024-02-29 23:59:59";
    s.playerCountryId = 300;
    return s;
}

TEST(Spectator, RoundTripsAtEveryVersionEdge)
{
    test::expectRoundTripAtEveryEdge(spectator(), CTableSpectatorInfo::versionEdges());
    EXPECT_EQ(CTableSpectatorInfo::versionEdges(), (std::vector<std::uint32_t>{292}));
}

TEST(Spectator, IdsAndCountryByVersion)
{
    EXPECT_EQ(CTableSpectatorInfo().size(458), 4u * 4 + 3 * 2);
    EXPECT_EQ(CTableSpectatorInfo().size(459), 4u + 3 * 2);
    EXPECT_EQ(CTableSpectatorInfo().size(291), 3u * 4 + 3 * 2);
    const CTableSpectatorInfo full = spectator();
    const CTableSpectatorInfo back = readBack<CTableSpectatorInfo>(bytesOf(full, 291), 291, full);
    EXPECT_EQ(back.playerCountryId, 0u);
    EXPECT_EQ(back.tableId, 7u);
}

TEST(Spectator, Text)
{
    EXPECT_EQ(spectator().toString(291).toStdString(),
              "CTableSpectatorInfo( tableId=4294967303, playerId=127, avatarId=128, nickName=nick, "
              "displayName=Nick Name, lastVisitStamp=2024-02-29 23:59:59)");
    EXPECT_EQ(spectator().toString(292).toStdString(),
              "CTableSpectatorInfo( tableId=4294967303, playerId=127, avatarId=128, nickName=nick, "
              "displayName=Nick Name, lastVisitStamp=2024-02-29 23:59:59, playerCountryId=300)");
}

TEST(Spectator, LatestVisitFirst)
{
    CTableSpectatorInfo beforeMidnight, midnight;
    beforeMidnight.lastVisitStamp = "2024-02-29 23:59:59";
    midnight.lastVisitStamp = "2024-03-01 00:00:00";
    EXPECT_FALSE(CTableSpectatorInfo::visitedLater(beforeMidnight, midnight));
    EXPECT_TRUE(CTableSpectatorInfo::visitedLater(midnight, beforeMidnight));
    EXPECT_FALSE(CTableSpectatorInfo::visitedLater(midnight, midnight));
    CTableSpectatorInfo prefix;
    prefix.lastVisitStamp = "2024-03-01";
    EXPECT_TRUE(CTableSpectatorInfo::visitedLater(midnight, prefix));
}

CTablePlayerInfo player()
{
    CTablePlayerInfo p;
    p.playerId = 4294967296 + 1;
    p.playerEntryIdx = 2;
    p.playerNick = "shark";
    p.cash = -123456789;
    p.playerRate = 7;
    p.playerAvatar = 300;
    p.playerLevel = 4294967296 + 5;
    p.pro = true;
    p.displayName = "The Shark";
    p.playerCountryId = 49;
    p.entryCnt = 3;
    p.extraEntryIdx = 2;
    p.playerName = "Jo";
    p.playerFamilyName = "Doe";
    p.entryState = -1;
    p.bounty = true;
    p.bntyKnockoutReward = 5000;
    p.leavedEntriesMask = 0x81;
    p.seatIdx = 4;
    p.isSeatReserved = true;
    p.skillLevel = 900;
    p.lastPlayerActivity = "2024-01-01 10:00:00";
    p.stickers = {17, 40};
    p.isRabbitHuntingPurchased = true;
    // One attribute: the map's own order is not part of the round trip.
    p.setAttribute("tag2", "blue");
    return p;
}

TEST(TablePlayer, RoundTripsAtEveryVersionEdge)
{
    test::expectRoundTripAtEveryEdge(player(), CTablePlayerInfo::versionEdges());
    test::expectRoundTripAtEveryEdge(CTablePlayerInfo(), CTablePlayerInfo::versionEdges());
    CTablePlayerInfoEx ex;
    static_cast<CTablePlayerInfo&>(ex) = player();
    ex.chatDisabled = true;
    test::expectRoundTripAtEveryEdge(ex, CTablePlayerInfo::versionEdges());
    EXPECT_EQ(ex.size(677), player().size(677) + 1);
}

TEST(TablePlayer, NarrowFieldsKeepTheirLowByte)
{
    CTablePlayerInfo p;
    p.seatIdx = 255;
    p.entryState = -1;
    p.entryCnt = 300;
    EXPECT_EQ(readBack<CTablePlayerInfo>(bytesOf(p, 677), 677).seatIdx, 255u);
    EXPECT_EQ(readBack<CTablePlayerInfo>(bytesOf(p, 677), 677).entryState, -1);
    EXPECT_EQ(readBack<CTablePlayerInfo>(bytesOf(p, 677), 677).entryCnt, 44u);
    p.seatIdx = 300;
    EXPECT_EQ(readBack<CTablePlayerInfo>(bytesOf(p, 677), 677).seatIdx, 44u);
    EXPECT_TRUE(CTablePlayerInfo().isPlayerEntryIdxValid());
    p.entryCnt = 0;
    EXPECT_FALSE(p.isPlayerEntryIdxValid());
}

TEST(TablePlayer, Tag2TravelsAsTextBefore299)
{
    CTablePlayerInfo p = player();
    p.setAttribute("vip", "1");
    CTablePlayerInfo empty;
    const CTablePlayerInfo old = readBack<CTablePlayerInfo>(bytesOf(p, 298), 298, empty);
    EXPECT_EQ(old.attributes().size(), 1u);
    EXPECT_EQ(old.attributeValue("tag2", "").toStdString(), "blue");
    const CTablePlayerInfo current = readBack<CTablePlayerInfo>(bytesOf(p, 299), 299, empty);
    EXPECT_EQ(current.attributes().size(), 2u);
    // At 298 the map goes as one text; at 299 the whole map follows the stickers.
    EXPECT_EQ(p.size(298) + p.attributesSize(299) - (2 + 4), p.size(299));
}

TEST(TablePlayer, LaterFieldsByVersion)
{
    const CTablePlayerInfo p = player();
    CTablePlayerInfo held;
    held.stickers = {1};
    held.skillLevel = 9;
    held.setAttribute("keep", "me");
    const CTablePlayerInfo at242 = readBack<CTablePlayerInfo>(bytesOf(p, 242), 242, held);
    EXPECT_EQ(at242.stickers, (std::vector<std::uint64_t>{1}));
    EXPECT_EQ(at242.skillLevel, 9u);
    EXPECT_TRUE(at242.hasAttribute("keep"));
    CTablePlayerInfo noStickers;
    EXPECT_EQ(noStickers.size(243) - noStickers.size(242), 4u);
    const std::string all = bytesOf(p, 0xFFFFFFFFu);
    EXPECT_EQ(lowerHex(all.substr(all.size() - 2)), "84 07"); // skill level 900 last
}

TEST(TablePlayer, StickerListLimits)
{
    CTablePlayerInfo p;
    p.stickers.assign(50001, 1);
    COutStream out(677);
    try {
        p.write(out);
        FAIL() << "no exception";
    } catch (const vex::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: write 50001 of 50000");
    }
    EXPECT_EQ(out.bytes().size(), 0u); // nothing of the record was written

    p.stickers.assign(50000, 1);
    std::string bytes = bytesOf(p, 677);
    EXPECT_EQ(readBack<CTablePlayerInfo>(bytes, 677).stickers.size(), 50000u);
    // Patch the count to 50001: refused before any element is read.
    const std::size_t countAt = bytes.size() - 50000 - 2 - 4; // one byte per id, then two empty tails
    ASSERT_EQ(static_cast<unsigned char>(bytes[countAt]), 0x50);
    bytes[countAt] = 0x51;
    CInStream in(bytes.data(), static_cast<int>(bytes.size()), 677);
    CTablePlayerInfo back;
    try {
        back.read(in);
        FAIL() << "no exception";
    } catch (const vex::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: read 50001 of 50000");
    }
    EXPECT_TRUE(back.stickers.empty());
}

TEST(TablePlayer, Text)
{
    CTablePlayerInfo p;
    p.stickers = {17, 40};
    const std::string text = p.toString(670).toStdString();
    EXPECT_EQ(text,
              "CTablePlayerInfo( playerId=0, playerNick=, cash=0, playerRate=0, playerAvatar=0, playerLevel=0, "
              "pro=false, proColor=16711680, displayName=, playerCountryId=0, bounty=false, bntyKnockoutReward=0, "
              "playerEntryIdx=0, entryState=0, leavedEntriesMask=0, entryCnt=1, extraEntryIdx=1, seatIdx=255, "
              "isSeatReserved=false, playerName=, playerFamilyName=, lastPlayerActivity=0000-00-00 00:00:00, "
              "is-rabbit-hunting-purchased=0, attributes=[], stickerListSize=2[17,40], skillLevel=0 )");
    EXPECT_EQ(p.toString(242).toStdString().find("sticker"), std::string::npos);
    CTablePlayerInfoEx ex;
    const std::string exText = ex.toString(243).toStdString();
    EXPECT_EQ(exText.rfind("CTablePlayerInfoEx( playerId=0", 0), 0u);
    EXPECT_NE(exText.find("stickerListSize=0[], chatDisabled=false )"), std::string::npos);
}

} // namespace
