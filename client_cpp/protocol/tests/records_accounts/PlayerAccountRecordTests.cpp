#include "protocol/tests/records_accounts/AccountTestSupport.h"

#include "base/Exceptions.h"
#include "protocol/converters/AccountTables.h"
#include "protocol/records/CCountryInfo.h"
#include "protocol/records/CPlayerFeatureInfo.h"
#include "protocol/records/CPlayerLevelInfo.h"
#include "protocol/records/CPlayerOptionInfo.h"

#include <gtest/gtest.h>

using namespace Poker;
using namespace Poker::test;

namespace {

CPlayerFeatureInfo feature()
{
    CPlayerFeatureInfo f;
    f.plr = 300;
    f.FT = 'R';
    f.on = true;
    f.exp = "2025-06-30 00:00:00";
    f.expc = 3;
    f.icon = "rh.png";
    f.param = 4294967296ull;
    return f;
}

CPlayerLevelInfo level()
{
    CPlayerLevelInfo l;
    l.id = 300;
    l.order = 2;
    l.flags = CPlayerLevelInfo::allowUseChat | CPlayerLevelInfo::allowChangeAvatar;
    l.minCashAmount = 100000;
    l.name = "Gold";
    return l;
}

CCountryInfo country()
{
    CCountryInfo c;
    c.id = 300;
    c.isoCode = "NO";
    c.phoneFormat = "+47 ########";
    c.name = "Norway";
    c.registrationEnabled = true;
    c.minAgeToPlay = 18;
    c.dialCode = 47;
    c.mainCurrency = "NOK";
    c.primaryDocumentFormat = "passport";
    c.isoCode3 = "NOR";
    c.tag = "local";
    return c;
}

} // namespace

TEST(PlayerAccountRecords, GoldenBytesAndRoundTrips)
{
    expectGoldenRows(feature(), {{458, "2c 01 00 00 52 01 13 00 32 30 32 35 2d 30 36 2d 33 30 20 30 30 3a 30 30 3a 30 30 "
                                       "03 00 00 00 06 00 72 68 2e 70 6e 67 00 00 00 00"},
                                 {459, "ac 02 52 01 13 00 32 30 32 35 2d 30 36 2d 33 30 20 30 30 3a 30 30 3a 30 30 03 00 "
                                       "00 00 06 00 72 68 2e 70 6e 67 80 80 80 80 10"}});
    // The level id is compact below 459 too: 300 takes 2 bytes either way.
    expectGoldenRows(level(), {{458, "ac 02 02 05 40 35 0c 04 00 47 6f 6c 64"}, {459, "ac 02 02 05 40 35 0c 04 00 47 6f 6c 64"}});
    expectGoldenRows(country(),
                     {{385, "2c 01 00 00 02 00 4e 4f 0c 00 2b 34 37 20 23 23 23 23 23 23 23 23 06 00 4e 6f 72 77 61 79 01 "
                            "00 12 00 00 00 2f 00 00 00"},
                      {506, "ac 02 02 00 4e 4f 0c 00 2b 34 37 20 23 23 23 23 23 23 23 23 06 00 4e 6f 72 77 61 79 01 00 12 "
                            "00 00 00 2f 00 00 00 03 00 4e 4f 4b 08 00 70 61 73 73 70 6f 72 74"},
                      {kAllVersions, "ac 02 02 00 4e 4f 0c 00 2b 34 37 20 23 23 23 23 23 23 23 23 06 00 4e 6f 72 77 61 79 "
                                     "01 00 12 00 00 00 2f 00 00 00 03 00 4e 4f 4b 08 00 70 61 73 73 70 6f 72 74 03 00 4e "
                                     "4f 52"}});
    expectGoldenRows(CPlayerOptionInfo("k", "v"), {{0, "01 00 6b 01 00 76"}});
    expectRoundTripAtEveryEdge(feature(), edgesWithIdSwitch<CPlayerFeatureInfo>());
    expectRoundTripAtEveryEdge(level(), edgesWithIdSwitch<CPlayerLevelInfo>());
    expectRoundTripAtEveryEdge(country(), edgesWithIdSwitch<CCountryInfo>());
    EXPECT_EQ(CCountryInfo::versionEdges(), (std::vector<std::uint32_t>{386, 506, 602}));
}

TEST(PlayerAccountRecords, CountryVersionsAndLocalTag)
{
    EXPECT_EQ(CCountryInfo().minAgeToPlay, 18u);
    struct Case {
        std::uint32_t version;
        const char* mainCurrency;
        const char* documentFormat;
        const char* isoCode3;
    };
    for (const Case& c : {Case{385, "", "", ""}, Case{506, "NOK", "passport", ""}, Case{602, "NOK", "passport", "NOR"}}) {
        CCountryInfo held = country();
        held.tag = "mine";
        const CCountryInfo back = readBack<CCountryInfo>(bytesOf(country(), c.version), c.version, held);
        EXPECT_EQ(back.mainCurrency.toStdString(), c.mainCurrency) << c.version;
        EXPECT_EQ(back.primaryDocumentFormat.toStdString(), c.documentFormat) << c.version;
        EXPECT_EQ(back.isoCode3.toStdString(), c.isoCode3) << c.version;
        EXPECT_EQ(back.tag.toStdString(), "mine") << "reading never touches the tag";
    }
    // The tag neither travels nor prints, but is copied.
    CCountryInfo tagged = country();
    tagged.tag = "another";
    EXPECT_EQ(bytesOf(tagged, kAllVersions), bytesOf(country(), kAllVersions));
    EXPECT_EQ(tagged.toString(0), country().toString(0));
    EXPECT_EQ(CCountryInfo(tagged).tag.toStdString(), "another");
}

TEST(PlayerAccountRecords, IdSizesAtTheSwitch)
{
    CPlayerLevelInfo l;
    l.id = 300;
    CCountryInfo c;
    c.id = 300;
    EXPECT_EQ(l.size(458) - CPlayerLevelInfo().size(458), 1u); // 2 bytes against 1
    EXPECT_EQ(c.size(458) - CCountryInfo().size(458), 0u);     // 4 bytes either way
    EXPECT_EQ(l.size(459) - CPlayerLevelInfo().size(459), 1u);
    EXPECT_EQ(c.size(459) - CCountryInfo().size(459), 1u);
}

TEST(PlayerAccountRecords, LongTextsUseTheFourByteLength)
{
    const CPlayerOptionInfo option(vex::base::CStringUtf8(std::string(0x8000, 'k').c_str()), "v");
    const std::string data = written(option, 0);
    EXPECT_EQ(data.size(), 4u + 0x8000 + 3);
    EXPECT_EQ(lowerHex(data.substr(0, 4)), "00 80 01 00");
    EXPECT_EQ(readBack<CPlayerOptionInfo>(data, 0).key.size(), 0x8000u);
}

TEST(PlayerAccountRecords, FeatureEqualityComparesEveryField)
{
    EXPECT_EQ(feature(), feature());
    CPlayerFeatureInfo icon = feature();
    icon.icon = "other.png";
    EXPECT_FALSE(icon == feature());
    CPlayerFeatureInfo lower = feature();
    lower.exp = "never";
    CPlayerFeatureInfo upper = feature();
    upper.exp = "Never";
    EXPECT_FALSE(lower == upper);
    CPlayerFeatureInfo param = feature();
    param.param = 0;
    EXPECT_FALSE(param == feature());
}

TEST(PlayerAccountRecords, LevelPermissionsAndMalformedCount)
{
    const CPlayerLevelInfo l = level(); // flags 5
    EXPECT_TRUE(l.isAllowUseChat());
    EXPECT_FALSE(l.isAllowChangeChatColor());
    EXPECT_TRUE(l.isAllowChangeAvatar());
    // A six-byte var-int where `order` is.
    const std::string data = bytes("01 80 80 80 80 80 01");
    CPlayerLevelInfo read;
    const std::string message = messageOf<vex::base::ELogicError>([&] {
        CInStream in(data.data(), static_cast<int>(data.size()), kAllVersions);
        read.read(in);
    });
    EXPECT_TRUE(message.starts_with("CVarUIntMSBSerializer::read: offset is too large:")) << message;
    EXPECT_EQ(read.id, 1u); // the fields before keep their new values
}

TEST(PlayerAccountRecords, Texts)
{
    registerPlayerFeatureTypeTable();
    EXPECT_EQ(CPlayerFeatureInfo().toString(0).toStdString(),
              "CPlayerFeatureInfo( plr=0, FT=pft.unknown, on=0, exp=0000-00-00 00:00:00, expc=0, icon=, param=0 )");
    CPlayerFeatureInfo f = feature();
    vex::base::CStringUtf8 fields;
    f.appendFields(fields, 0);
    EXPECT_EQ(fields.toStdString(),
              "plr=300, FT=pft.rabbit-hunting, on=1, exp=2025-06-30 00:00:00, expc=3, icon=rh.png, param=4294967296");
    for (char unknown : {'?', static_cast<char>(0xC8)}) {
        f.FT = unknown;
        EXPECT_NE(f.toString(0).toStdString().find(", FT=default, "), std::string::npos);
    }

    EXPECT_EQ(level().toString(0).toStdString(),
              "CPlayerLevelInfo( id = 300, order=2, name = Gold, minCashAmount = 100000, allowUseChat = 1, "
              "allowChangeChatColor = 0, allowChangeAvatar = 1 )");
    // Every country field prints, also at a version where it does not travel.
    EXPECT_EQ(country().toString(385).toStdString(),
              "CCountryInfo( id = 300, name = Norway, isoCode = NO, phoneFormat = +47 ########, "
              "registrationEnabled = 1, loginEnabled = 0, minAgeToPlay = 18, dialCode = 47, mainCurrency=NOK, "
              "primaryDocumentFormat=passport, isoCode3 = NOR )");
    EXPECT_EQ(CPlayerOptionInfo("sound", "off").toString(0).toStdString(), "CPlayerOptionInfo( key=sound, value=off )");
}
