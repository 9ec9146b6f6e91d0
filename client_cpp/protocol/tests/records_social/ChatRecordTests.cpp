#include "protocol/records/CChatMessageInfo.h"
#include "protocol/records/CFastMessageInfo.h"
#include "protocol/tests/TestSupport.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using test::bytes;
using test::hex;
using test::readBack;
using test::written;

CChatMessageInfo fullLine()
{
    CChatMessageInfo m;
    m.level = -2;
    m.creationTime = "2024-05-01 10:00:05";
    m.authorId = 300;
    m.author = "Ann";
    m.message = "hi";
    m.messageType = CChatMessageInfo::kFastMessage;
    m.color = "#FF8000";
    m.avatarId = 7;
    return m;
}

CFastMessageInfo fastMessage()
{
    CFastMessageInfo f;
    f.id = 300;
    f.message_name = "wave";
    f.translated_name = "Winken";
    return f;
}

// Expected bytes from an independent little-endian encoder (2-byte text lengths, var-uint ids
// from 459, 4-byte ids below, avatar from 283).
TEST(ChatRecords, GoldenBytesByVersion)
{
    const char* kPrefix = "FE FF FF FF 13 00 32 30 32 34 2D 30 35 2D 30 31 20 31 30 3A 30 30 3A 30 35 ";
    const char* kMiddle = " 03 00 41 6E 6E 02 00 68 69 1C 07 00 23 46 46 38 30 30 30";
    const struct {
        std::uint32_t version;
        std::string tail;
    } cases[] = {
        {282, std::string(kPrefix) + "2C 01 00 00" + kMiddle},
        {458, std::string(kPrefix) + "2C 01 00 00" + kMiddle + " 07 00 00 00"},
        {459, std::string(kPrefix) + "AC 02" + kMiddle + " 07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hex(written(fullLine(), static_cast<int>(c.version))), hex(bytes(c.tail))) << c.version;
        // Read back at the same version: everything returns, the avatar only where it travels.
        CChatMessageInfo expected = fullLine();
        if (c.version < 283)
            expected.avatarId = 0;
        CChatMessageInfo stale = fullLine(); // read sets the avatar to 0 even over a used record
        EXPECT_EQ(readBack<CChatMessageInfo>(bytes(c.tail), c.version, stale), expected) << c.version;
    }
    for (std::uint32_t v : {458u, 459u})
        EXPECT_EQ(hex(written(fastMessage(), static_cast<int>(v))),
                  "AC 02 04 00 77 61 76 65 06 00 57 69 6E 6B 65 6E")
            << v;
    const CFastMessageInfo back = readBack<CFastMessageInfo>(bytes("AC 02 04 00 77 61 76 65 06 00 57 69 6E 6B 65 6E"), 459);
    EXPECT_EQ(back.id, 300u);
    EXPECT_EQ(back.translated_name, "Winken");
}

TEST(ChatRecords, RoundTripsAtEveryVersionEdge)
{
    EXPECT_EQ(CChatMessageInfo::versionEdges(), (std::vector<std::uint32_t>{283}));
    // 459 changes the id encoding inside the codecs: walked as an edge of its own.
    test::expectRoundTripAtEveryEdge(fullLine(), {283, 459});
    test::expectRoundTripAtEveryEdge(CChatMessageInfo(), {283, 459});
    test::expectRoundTripAtEveryEdge(fastMessage(), {459});
}

TEST(ChatRecords, TextForms)
{
    // Every member prints at every version; the type as its signed number.
    const char* kLine = "CChatMessageInfo( level=-2, creationTime=2024-05-01 10:00:05, authorId=300, author=Ann, "
                        "messageType=28, message=hi, m-color=#FF8000, avatarId=7)";
    EXPECT_EQ(fullLine().toString(459), kLine);
    EXPECT_EQ(fullLine().toString(100), kLine);
    EXPECT_EQ(fastMessage().toString(459), "CFastMessageInfo( id = 300, message_name = wave, translated_name = Winken )");
}

TEST(ChatRecords, EqualityComparesAllEightFields)
{
    const CChatMessageInfo base = fullLine();
    EXPECT_EQ(base, fullLine());
    void (*const changes[])(CChatMessageInfo&) = {
        [](CChatMessageInfo& m) { m.level = 3; },        [](CChatMessageInfo& m) { m.creationTime = "x"; },
        [](CChatMessageInfo& m) { m.authorId = 1; },     [](CChatMessageInfo& m) { m.author = "Bo"; },
        [](CChatMessageInfo& m) { m.messageType = 1; },  [](CChatMessageInfo& m) { m.message = "ho"; },
        [](CChatMessageInfo& m) { m.color = "#000000"; }, [](CChatMessageInfo& m) { m.avatarId = 8; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        CChatMessageInfo other = base;
        changes[i](other);
        EXPECT_FALSE(other == base) << "change " << i;
    }
}

} // namespace
} // namespace Poker
