#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/serialization/CAttributesInfo.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"

#include <gtest/gtest.h>

using vex::base::CStringUtf8;

namespace Poker {
namespace {

using test::bytes;
using test::hex;

TEST(Attributes, CaseInsensitiveKeysAndTypedValues)
{
    CAttributesInfo set;
    set.setAttribute(CStringUtf8("Vip"), CStringUtf8("1"));
    EXPECT_TRUE(set.attributeAsBool(CStringUtf8("vip"), false));
    EXPECT_TRUE(set.hasAttribute(CStringUtf8("VIP")));
    const struct { const char* value; bool asBool; } bools[] = {
        {"true", true}, {"TrUe", true}, {"1", true}, {" 1", false}, {"yes", false}, {"0", false}};
    for (const auto& c : bools) {
        set.setAttribute(CStringUtf8("b"), CStringUtf8(c.value));
        EXPECT_EQ(set.attributeAsBool(CStringUtf8("b"), !c.asBool), c.asBool) << c.value;
    }
    set.setAttribute(CStringUtf8("n"), CStringUtf8("12x"));
    EXPECT_EQ(set.attributeAsInt(CStringUtf8("n"), 9), 9);
    set.setAttribute(CStringUtf8("n"), CStringUtf8("99999999999"));
    EXPECT_EQ(set.attributeAsInt(CStringUtf8("n"), 9), 9);
    EXPECT_EQ(set.attributeAsFunds(CStringUtf8("n"), 9), 99999999999);
    set.setAttribute(CStringUtf8("n"), CStringUtf8("-5"));
    EXPECT_EQ(set.attributeAsInt(CStringUtf8("n"), 9), -5);
    EXPECT_EQ(set.attributeValue(CStringUtf8("none"), CStringUtf8("dflt")), CStringUtf8("dflt"));
}

TEST(Attributes, IdTravelsByVersion)
{
    // No id below 376; the low 32 bits as a var-uint up to 458; all 64 bits from 459.
    const uint64 id = (uint64{1} << 40) + 7;
    CAttributesInfo set;
    set.m_attributes.emplace(CStringUtf8("a"), CAttributeInfo(id, CStringUtf8("a"), CStringUtf8("b")));
    const char* const wide = "01 01 00 61 01 00 62 87 80 80 80 80 20";
    const struct { int version; const char* wire; uint64 idBack; } cases[] = {
        {0, "01 01 00 61 01 00 62", 0},      {375, "01 01 00 61 01 00 62", 0},
        {376, "01 01 00 61 01 00 62 07", 7}, {458, "01 01 00 61 01 00 62 07", 7},
        {459, wide, id},                     {657, wide, id},
        {-1, wide, id},
    };
    for (const auto& c : cases) {
        COutStream out(c.version);
        set.write(out);
        EXPECT_EQ(hex(out.bytes()), c.wire) << c.version;
        EXPECT_EQ(set.size(c.version), out.byteCount());
        CAttributesInfo back;
        CInStream in(out.bytes().data(), static_cast<int>(out.byteCount()), c.version);
        back.read(in);
        EXPECT_EQ(back.m_attributes.at(CStringUtf8("A")).id, c.idBack);
    }
}

TEST(Attributes, LaterDuplicateKeyWins)
{
    const std::string wire = bytes("02 04 00 4C 6F 67 6F 01 00 31 01 04 00 6C 6F 67 6F 01 00 32 02");
    CAttributesInfo set;
    CInStream in(wire.data(), static_cast<int>(wire.size()), 677);
    set.read(in);
    ASSERT_EQ(set.m_attributes.size(), 1u);
    const CAttributeInfo& entry = set.m_attributes.begin()->second;
    EXPECT_EQ(entry.name, CStringUtf8("logo"));
    EXPECT_EQ(entry.value, CStringUtf8("2"));
    EXPECT_EQ(entry.id, 2u);
}

TEST(Attributes, CountLimit)
{
    const std::string wire = bytes("D1 86 03");
    CAttributesInfo set;
    set.setAttribute(CStringUtf8("old"), CStringUtf8("x"));
    CInStream in(wire.data(), 3, 677);
    EXPECT_THROW(set.read(in), vex::base::EVectorMaxSizeExceed);
    EXPECT_TRUE(set.attributesEmpty()); // emptied before the count was refused
    for (int i = 0; i < 50001; ++i)
        set.setAttribute(CStringUtf8::fromInt32(i), CStringUtf8());
    COutStream out(677);
    EXPECT_THROW(set.write(out), vex::base::EVectorMaxSizeExceed);
    EXPECT_EQ(out.byteCount(), 0u);
}

TEST(Attributes, EqualityAndText)
{
    CAttributesInfo a;
    CAttributesInfo b;
    EXPECT_EQ(a.toString(-1), CStringUtf8("[]"));
    a.m_attributes.emplace(CStringUtf8("Key"), CAttributeInfo(1, CStringUtf8("Key"), CStringUtf8("v")));
    b.m_attributes.emplace(CStringUtf8("key"), CAttributeInfo(2, CStringUtf8("key"), CStringUtf8("v")));
    EXPECT_TRUE(a.attributesEqual(b));
    b.setAttribute(CStringUtf8("KEY"), CStringUtf8("V"));
    EXPECT_FALSE(a.attributesEqual(b));
    EXPECT_EQ(a.toString(-1), CStringUtf8("[[1] 'Key':'v']"));
}

} // namespace
} // namespace Poker
