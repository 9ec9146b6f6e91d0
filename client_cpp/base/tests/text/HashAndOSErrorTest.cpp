// CRC-32, the 64-bit text hash with its case-insensitive variant, and OS error texts.
#include "base/CCrc32.h"
#include "base/CStringUtf8Hash.h"
#include "base/OSErrorText.h"

#include "base/tests/LocaleGuard.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <unordered_map>

using vex::base::CCrc32;
using vex::base::CStringUtf8;
using vex::base::CStringUtf8Hash;
namespace vb = vex::base;

namespace {

TEST(Crc32, CheckValueAndIncrementalUpdates)
{
    EXPECT_EQ(CCrc32::compute("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(CCrc32::compute("", 0), 0u);
    EXPECT_EQ(CCrc32::compute("a", 1), 0xE8B7BE43u);

    CCrc32 crc;
    EXPECT_EQ(crc.update("1234", 4), CCrc32::compute("1234", 4));
    EXPECT_EQ(crc.update("", 0), CCrc32::compute("1234", 4)); // nothing fed: same value
    EXPECT_EQ(crc.update("56789", 5), 0xCBF43926u);

    const unsigned char high[] = {0xFF, 0x80, 0x00, 0x7F};
    EXPECT_EQ(CCrc32::compute(high, sizeof(high)), 0xDECEAEC0u); // bytes with the high bit set (reference: zlib)
}

TEST(StringHash, HalvesAndCaseFolding)
{
    EXPECT_EQ(CStringUtf8Hash::hash(CStringUtf8()), 0u);
    EXPECT_EQ(CStringUtf8Hash::hash(CStringUtf8("a")), std::uint64_t{CCrc32::compute("a", 1)});
    EXPECT_EQ(CStringUtf8Hash::hash(CStringUtf8("abc")),
              (std::uint64_t{CCrc32::compute("a", 1)} << 32) | CCrc32::compute("abc", 3));
    EXPECT_EQ(CStringUtf8Hash::hash(CStringUtf8("abcd")),
              (std::uint64_t{CCrc32::compute("ab", 2)} << 32) | CCrc32::compute("abcd", 4));
    // Embedded NUL bytes take part in the hash.
    EXPECT_NE(CStringUtf8Hash::hash(CStringUtf8("a\0b", 3)), CStringUtf8Hash::hash(CStringUtf8("a")));

    EXPECT_EQ(vb::CStringUtf8NoCaseHash()(CStringUtf8("ABC")), CStringUtf8Hash()(CStringUtf8("abc")));
    EXPECT_TRUE(vb::CStringUtf8NoCaseEqual()(CStringUtf8("Vex.Config"), CStringUtf8("vex.CONFIG")));
    EXPECT_FALSE(vb::CStringUtf8NoCaseEqual()(CStringUtf8("\xC3\x84"), CStringUtf8("\xC3\xA4")));

    std::unordered_map<CStringUtf8, int, vb::CStringUtf8NoCaseHash, vb::CStringUtf8NoCaseEqual> map;
    map[CStringUtf8("Logging")] = 1;
    EXPECT_EQ(map.count(CStringUtf8("LOGGING")), 1u);
    std::unordered_map<CStringUtf8, int> exact{{CStringUtf8("Logging"), 1}};
    EXPECT_EQ(exact.count(CStringUtf8("logging")), 0u);
}

TEST(OSErrorText, KnownUnknownAndNegativeCodes)
{
    const std::string known = vb::osErrorText(ENOENT).toStdString();
    EXPECT_EQ(known.rfind("[errorCode=2] ", 0), 0u);
    EXPECT_GT(known.size(), 14u);
    EXPECT_NE(known.find("No such file"), std::string::npos) << known;

    EXPECT_EQ(vb::osErrorText(987654), "[errorCode=987654] no description");
    EXPECT_EQ(vb::osErrorText(-5), "[errorCode=-5] no description");
}

TEST(OSErrorText, StaysValidUtf8UnderAnotherLocale)
{
    vb::test::LocaleGuard guard;
    if (!guard.useCommaDecimalLocale()) GTEST_SKIP() << "no comma-decimal locale installed";
    const CStringUtf8 text = vb::osErrorText(EACCES);
    EXPECT_EQ(text.toStdString().rfind("[errorCode=13] ", 0), 0u);
    EXPECT_NO_THROW(CStringUtf8(text.c_str())); // valid UTF-8 whatever the message language
}

} // namespace
