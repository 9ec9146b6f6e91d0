#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/messages/SampleMessageTypes.h"
#include "protocol/serialization/CAsHolder.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CIdListHolder.h"
#include "protocol/serialization/CPasswordStringHolder.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

using vex::base::CStringUtf8;

namespace Poker {
namespace {

using test::bytes;
using test::hex;
using test::written;

void readFrom(CHolder& holder, const std::string& data, int version, std::uint64_t* consumed = nullptr)
{
    CInStream in(data.data(), static_cast<int>(data.size()), version);
    holder.read(in);
    if (consumed)
        *consumed = in.byteCount();
}

TEST(Presence, RuleComparesUnsigned)
{
    const struct { bool removed; std::uint32_t version; int protocol; bool present; } cases[] = {
        {false, 400, 399, false}, {false, 400, 400, true}, {false, 400, -1, true},
        {true, 450, 449, true},   {true, 450, 0, true},    {true, 450, 450, false}, {true, 450, -1, false},
        {false, 0, 0, true},      {false, 0, -1, true},    {true, 0, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isFieldPresent(c.removed, c.version, c.protocol), c.present)
            << c.removed << " " << c.version << " " << c.protocol;
    }
}

// Holder bytes at the versions where something changes, and at -1.
TEST(HolderWire, GoldenBytesByKindAndVersion)
{
    CVHolder<int> i(false, 0, -2);
    CVHolder<unsigned> u(false, 0, 7u);
    CVHolder<int64> f(false, 0, 1000);
    CVHolder<double> d(false, 0, 1.0);
    CVHolder<CStringUtf8> s(false, 0, CStringUtf8("abc"));
    CAsHolder<int, char> small(false, 0, 300);
    CAsHolder<bool, char> flag(false, 0, true);
    CIdHolder id(false, 0, 300);
    CIdHolder zeroId(false, 0, 0);
    CPasswordStringHolder password(false, 0);
    password = CStringUtf8("pw");
    CIdListHolder ids(false, 0);
    ids.add(300);
    CVecHolder<int> ints(false, 0);
    for (int v : {1, 2, 3})
        ints.add(v);
    CVecHolder<CStringUtf8> texts(false, 0);
    texts.add(CStringUtf8("x"));
    CVecHolder<int64> funds(false, 0);
    funds.add(-32);
    CVecHolder<double> doubles(false, 0);
    doubles.add(1.0);
    CVecHolder<unsigned> uints(false, 0);
    CSelfHolder<CSampleRecord> record(false, 0, 5);
    record.m_value.m_id = 300;
    record.m_value.m_name = CStringUtf8("n");
    record.m_value.m_amount = 32;
    CVecHolder<CSampleRecord> records(false, 0);
    records.add(record.m_value);

    // Every kind at every edge version: the bytes below 459 and from 459 on (the same for all
    // kinds but ids and records with an id).
    const struct { const CHolder* holder; const char* below459; const char* from459; } cases[] = {
        {&i, "FE FF FF FF", nullptr},
        {&u, "07 00 00 00", nullptr},
        {&f, "48 1F 00", nullptr},
        {&d, "00 00 00 00 00 00 F0 3F", nullptr},
        {&s, "03 00 61 62 63", nullptr},
        {&small, "2C", nullptr},
        {&flag, "01", nullptr},
        {&password, "02 00 70 77", nullptr},
        {&id, "2C 01 00 00", "AC 02"},
        {&zeroId, "00 00 00 00", "00"},
        {&ids, "01 00 2C 01 00 00 00 00 00 00", nullptr},
        {&ints, "03 00 01 00 00 00 02 00 00 00 03 00 00 00", nullptr},
        {&texts, "01 00 01 00 78", nullptr},
        {&funds, "01 00 60 01 00", nullptr},
        {&doubles, "01 00 00 00 00 00 00 00 F0 3F", nullptr},
        {&uints, "00 00", nullptr},
    };
    const int edges[] = {0, 458, 459, 571, 572, 656, 657, -1};
    for (const auto& c : cases) {
        for (int version : edges) {
            const bool varId = c.from459 && versionAtLeast(version, 459);
            EXPECT_EQ(hex(written(*c.holder, version)), hex(bytes(varId ? c.from459 : c.below459)))
                << c.below459 << " at " << version;
        }
    }

    // A record and a list of records follow the record's own gates (id 459, name 500, amount 600).
    const struct { const CHolder* holder; int version; const char* wire; } recordCases[] = {
        {&record, 0, "05 00 00 00 2C 01 00 00"},
        {&record, 458, "05 00 00 00 2C 01 00 00"},
        {&record, 459, "05 00 00 00 AC 02"},
        {&record, 571, "05 00 00 00 AC 02 01 00 6E"},
        {&record, 572, "05 00 00 00 AC 02 01 00 6E"},
        {&record, 656, "05 00 00 00 AC 02 01 00 6E 40 01 00"},
        {&record, -1, "05 00 00 00 AC 02 01 00 6E 40 01 00"},
        {&records, 0, "01 00 05 00 00 00 2C 01 00 00"},
        {&records, 657, "01 00 05 00 00 00 AC 02 01 00 6E 40 01 00"},
    };
    for (const auto& c : recordCases)
        EXPECT_EQ(hex(written(*c.holder, c.version)), hex(bytes(c.wire))) << c.wire;
}

TEST(HolderWire, AbsentFieldWritesNothingOfAnyKind)
{
    CVHolder<int> since400(false, 400, 9);
    CVecHolder<int> list400(false, 400);
    CIdHolder removed450(true, 450, 5);
    EXPECT_EQ(written(since400, 399), "");
    EXPECT_EQ(written(list400, 399), "");
    EXPECT_EQ(hex(written(list400, 400)), "00 00");
    EXPECT_EQ(written(removed450, 450), "");
    EXPECT_EQ(written(removed450, -1), "");
    EXPECT_EQ(hex(written(removed450, 449)), "05 00 00 00");
}

TEST(HolderRead, ScalarsAreSetWhetherPresentOrNot)
{
    CVHolder<int> field(false, 300, 17);
    readFrom(field, bytes("05 00 00 00"), 299);
    EXPECT_TRUE(field.isSet());
    EXPECT_EQ(field.m_value, 17);

    CVHolder<int> present(false, 300, 17);
    readFrom(present, bytes("05 00 00 00"), 300);
    EXPECT_EQ(present.m_value, 5);

    CIdHolder removed(true, 400, 1);
    std::uint64_t consumed = 9;
    readFrom(removed, bytes("05 00 00 00"), -1, &consumed);
    EXPECT_EQ(consumed, 0u);
    readFrom(removed, bytes("05 00 00 00"), 399);
    EXPECT_EQ(removed.m_value, 5u);
}

TEST(HolderRead, IdsSwitchAt459AndZeroExtend)
{
    CIdHolder id(false, 0, 0);
    readFrom(id, bytes("FF FF FF FF"), 458);
    EXPECT_EQ(id.m_value, 4294967295u);
    readFrom(id, bytes("AC 02"), 459);
    EXPECT_EQ(id.m_value, 300u);
    CIdListHolder ids(false, 0);
    readFrom(ids, bytes("01 00 2C 01 00 00 00 00 00 00"), 458);
    ASSERT_EQ(ids.m_value.size(), 1u);
    EXPECT_EQ(ids.m_value[0], 300u);
}

TEST(HolderRead, NarrowValuesExtendAsSigned)
{
    CAsHolder<int, char> small(false, 0, 0);
    readFrom(small, bytes("C8"), -1);
    EXPECT_EQ(small.m_value, -56);
    CAsHolder<bool, char> flag(false, 0, false);
    readFrom(flag, bytes("02"), -1);
    EXPECT_TRUE(flag.m_value);
}

TEST(HolderRead, ErrorLeavesScalarUnset)
{
    CVHolder<CStringUtf8> text(false, 0, CStringUtf8());
    EXPECT_THROW(readFrom(text, bytes("02 00 C3 28"), -1), vex::base::EUtf8EncodingException);
    EXPECT_FALSE(text.isSet());
}

TEST(ListHolder, ResizesInPlaceAndFlagsEveryElement)
{
    CVecHolder<CStringUtf8> list(false, 0);
    for (const char* t : {"a", "b", "c", "d", "e"})
        list.add(CStringUtf8(t));
    readFrom(list, bytes("03 00 01 00 78 01 00 79 01 00 7A"), -1);
    ASSERT_EQ(list.m_value.size(), 3u);
    EXPECT_EQ(list.m_value[2], CStringUtf8("z"));
    EXPECT_TRUE(list.isSet());

    CVecHolder<int> grow(false, 0);
    grow.add(1);
    std::string seven = bytes("07 00");
    for (int v = 10; v < 17; ++v)
        seven += std::string(reinterpret_cast<const char*>(&v), 4);
    readFrom(grow, seven, -1);
    ASSERT_EQ(grow.m_value.size(), 7u);
    EXPECT_EQ(grow.m_value[6], 16);
    EXPECT_TRUE(grow.isSet());

    readFrom(grow, bytes("00 00"), -1);
    EXPECT_TRUE(grow.m_value.empty());
    EXPECT_TRUE(grow.isSet());
}

// A list of records read again at a version without some field must not keep that field's value
// from the records of the read before.
TEST(ListHolder, RecordsReadAgainStartFromDefaults)
{
    CVecHolder<CSampleRecord> list(false, 0);
    // at 500: a (4 bytes), id (var-uint), name (16-bit length, bytes)
    readFrom(list, bytes("01 00 05 00 00 00 07 02 00 68 69"), 500);
    ASSERT_EQ(list.elements().size(), 1u);
    EXPECT_EQ(list.elements()[0].m_name, CStringUtf8("hi"));

    // at 470 the name does not travel
    readFrom(list, bytes("01 00 06 00 00 00 08"), 470);
    ASSERT_EQ(list.elements().size(), 1u);
    EXPECT_EQ(list.elements()[0].m_a, 6);
    EXPECT_EQ(list.elements()[0].m_id, 8u);
    EXPECT_TRUE(list.elements()[0].m_name.empty());
    EXPECT_TRUE(list.isSet());
}

TEST(ListHolder, AbsentListIsLeftAlone)
{
    CVecHolder<int> list(false, 500);
    list.add(4);
    readFrom(list, bytes("00 00"), 499);
    ASSERT_EQ(list.m_value.size(), 1u);
}

TEST(ListHolder, CountAboveLimitChangesNothing)
{
    CVecHolder<int> list(false, 0);
    list.add(4);
    std::uint64_t consumed = 0;
    try {
        readFrom(list, bytes("51 C3 00 00 00 00"), -1, &consumed); // 50001
        FAIL();
    } catch (const vex::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "ERROR: The maximum length of serialized vector exceed");
    }
    ASSERT_EQ(list.m_value.size(), 1u);
    EXPECT_EQ(list.m_value[0], 4);
}

TEST(ListHolder, CountAtLimitIsReadInFull)
{
    CVecHolder<int64> funds(false, 0);
    CVecHolder<int> ints(false, 0);
    for (int i = 0; i < 50000; ++i) {
        funds.add(int64{i} * 1000 - 7);
        ints.add(-i);
    }
    // Packed numbers take the run decoder, fixed-width ones the block copy.
    const auto roundTrip = [](const auto& list) {
        const std::string wire = written(list, -1);
        EXPECT_EQ(hex(wire.substr(0, 2)), "50 C3");
        std::decay_t<decltype(list)> back(false, 0);
        std::uint64_t consumed = 0;
        readFrom(back, wire, -1, &consumed);
        EXPECT_EQ(back.m_value, list.m_value);
        EXPECT_TRUE(back.isSet());
        EXPECT_EQ(consumed, wire.size());
    };
    roundTrip(funds);
    roundTrip(ints);
}

TEST(ListHolder, FailedElementLeavesListUnset)
{
    CVecHolder<CStringUtf8> list(false, 0);
    EXPECT_THROW(readFrom(list, bytes("03 00 01 00 61 02 00 C3 28 01 00 62"), -1),
                 vex::base::EUtf8EncodingException);
    EXPECT_EQ(list.m_value.size(), 3u);
    EXPECT_FALSE(list.isSet());
}

TEST(ListHolder, CountPastEndReadsAsEmpty)
{
    CVecHolder<int> list(false, 0);
    list.add(1);
    CInStream in(nullptr, 0, -1);
    list.read(in);
    EXPECT_TRUE(list.m_value.empty());
    EXPECT_TRUE(in.isFailed());
}

TEST(ListHolder, LimitOnAddAndOnWrite)
{
    CVecHolder<int> list(false, 0);
    list.m_value.resize(49999);
    list.m_elementSet.resize(49999);
    for (std::size_t i = 0; i < 49999; ++i)
        list.m_elementSet.set(i);
    list.add(1);
    EXPECT_EQ(list.m_value.size(), 50000u);
    EXPECT_TRUE(list.isSet());
    try {
        list.add(2);
        FAIL();
    } catch (const vex::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: write 50000 of 50000");
    }
    EXPECT_EQ(list.m_value.size(), 50000u);

    // Filled around `add`, a longer list is refused before its count is written.
    list.m_value.resize(65537);
    COutStream out(-1);
    EXPECT_THROW(list.write(out), vex::base::EVectorMaxSizeExceed);
    EXPECT_EQ(out.byteCount(), 0u);
}

TEST(ListHolder, ElementsAddedWithoutFlagsAreNotSet)
{
    // The element vector is open to callers; elements put there directly carry no flag.
    CVecHolder<int> list(false, 0);
    list.add(1);
    for (int i = 0; i < 40; ++i)
        list.m_value.push_back(i);
    EXPECT_FALSE(list.isSet());
    readFrom(list, bytes("01 00 05 00 00 00"), -1);
    EXPECT_TRUE(list.isSet());
}

TEST(HolderPlacement, BlockTakesWhatFitsAndDeleteWorksEitherWay)
{
    std::size_t perHolder = 0;
    {
        CHolderPlacement measure(nullptr, 0);
        const auto holder = std::make_unique<CVHolder<int>>(false, 0, 1);
        perHolder = measure.requested();
    }
    ASSERT_GE(perHolder, sizeof(CVHolder<int>));
    const auto block = std::make_unique_for_overwrite<std::byte[]>(perHolder);
    CHolderPlacement placement(block.get(), perHolder);
    std::unique_ptr<CHolder> inBlock = std::make_unique<CVHolder<int>>(false, 0, 1);
    std::unique_ptr<CHolder> onHeap = std::make_unique<CVHolder<CStringUtf8>>(false, 0, CStringUtf8("x"));
    const auto* at = reinterpret_cast<const std::byte*>(inBlock.get());
    EXPECT_TRUE(at > block.get() && at < block.get() + perHolder);
    const auto* heap = reinterpret_cast<const std::byte*>(onHeap.get());
    EXPECT_FALSE(heap >= block.get() && heap < block.get() + perHolder);
    EXPECT_GT(placement.requested(), 2 * perHolder - 1);
    inBlock.reset(); // leaves its memory to the block
    onHeap.reset();  // frees its own
}

TEST(HolderState, SetAndDefaultRules)
{
    EXPECT_FALSE(CVHolder<int>(false, 0, 0).isSet());
    CVecHolder<int> list(false, 0);
    EXPECT_TRUE(list.isSet());
    EXPECT_TRUE(list.isDefault());

    EXPECT_TRUE(CVHolder<int>(false, 0, 0).isDefault());
    EXPECT_FALSE(CVHolder<int>(false, 0, -1).isDefault());
    using Flag = CAsHolder<bool, char>;
    EXPECT_TRUE(Flag(false, 0, false).isDefault());
    EXPECT_FALSE(Flag(false, 0, true).isDefault());
    EXPECT_FALSE(CIdHolder(false, 0, 501).isDefault());
    EXPECT_TRUE(CVHolder<CStringUtf8>(false, 0, CStringUtf8()).isDefault());
    EXPECT_TRUE(CVHolder<double>(false, 0, -0.0).isDefault());
    EXPECT_FALSE(CVHolder<double>(false, 0, std::nan("")).isDefault());
    EXPECT_FALSE(CSelfHolder<CSampleRecord>(false, 0).isDefault());
    CPasswordStringHolder password(false, 0);
    EXPECT_TRUE(password.isDefault());
    EXPECT_FALSE(password.isSet());
    EXPECT_TRUE(CIdHolder(true, 10, 0).isRemoved());

    CVHolder<int> value(false, 0, 0);
    value = 5;
    EXPECT_TRUE(value.isSet());
}

TEST(HolderText, ValuesListsAndPasswords)
{
    CVecHolder<int> ints(false, 0);
    EXPECT_EQ(ints.toString(-1), CStringUtf8("array[ 0 ]"));
    ints.add(7);
    ints.add(-1);
    EXPECT_EQ(ints.toString(-1), CStringUtf8("array[ 2 ]\n      [0] => [int] 7\n      [1] => [int] -1"));

    CVecHolder<int> eleven(false, 0);
    for (int v = 0; v < 11; ++v)
        eleven.add(v);
    const CStringUtf8 text = eleven.toString(-1);
    EXPECT_TRUE(text.endsWith(CStringUtf8("\n      [10] => [int] 10")));

    CIdListHolder ids(false, 0);
    ids.add(5);
    EXPECT_EQ(ids.toString(-1), CStringUtf8("array[ 1 ]\n      [0] => [unsigned __int64] 5"));
    CVecHolder<double> doubles(false, 0);
    doubles.add(1.0 / 3);
    EXPECT_EQ(doubles.toString(-1), CStringUtf8("array[ 1 ]\n      [0] => [double] 0.3333333333333"));
    CVecHolder<CStringUtf8> texts(false, 0);
    texts.add(CStringUtf8("a\nb"));
    EXPECT_EQ(texts.toString(-1), CStringUtf8("array[ 1 ]\n      [0] => a\nb"));

    EXPECT_EQ(CVHolder<int64>(false, 0, -5).toString(-1), CStringUtf8("-5"));
    EXPECT_EQ(CIdHolder(false, 0, 0).toString(-1), CStringUtf8("0"));
    EXPECT_EQ(CIdHolder(false, 0, ~uint64{0}).toString(-1), CStringUtf8("-1"));
    using Small = CAsHolder<int, char>;
    using Flag = CAsHolder<bool, char>;
    EXPECT_EQ(Small(false, 0, 7).toString(-1), CStringUtf8("[int] 7"));
    EXPECT_EQ(Flag(false, 0, false).toString(-1), CStringUtf8("false"));

    // Passwords show nothing of their content or length.
    for (const char* secret : {"", "a", "abcd", "\xC3\xA9\xC3\xA9", "correct horse battery staple"}) {
        CPasswordStringHolder password(false, 0);
        password = CStringUtf8(secret);
        EXPECT_EQ(password.toString(-1), CStringUtf8("***")) << secret;
        EXPECT_EQ(hex(written(password, -1)).size(), (2 + std::strlen(secret)) * 3 - 1); // sent as is
    }
}

TEST(HolderText, RecordsAreEmbeddedUnchanged)
{
    CSelfHolder<CSampleRecord> record(false, 0, 3);
    EXPECT_EQ(record.toString(-1), record.m_value.toString(-1));
    CVecHolder<CSampleRecord> records(false, 0);
    records.add(record.m_value);
    EXPECT_EQ(records.toString(-1), CStringUtf8("array[ 1 ]\n      [0] => ") + record.m_value.toString(-1));
}

} // namespace
} // namespace Poker
