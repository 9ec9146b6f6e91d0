#include "protocol/cards/CCardsSet.h"
#include "protocol/tests/TestSupport.h"

#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"

#include "base/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker {
namespace {

using test::readBack;
using test::written;

TEST(CardsSetWire, BytesAtTheVersionBoundary)
{
    const CCardsSet plain({0, 51, -1});
    EXPECT_EQ(written(plain, 566), std::string("\x03\x00\x33\xFF\x00", 5));
    EXPECT_EQ(written(plain, 567), std::string("\x03\x00\x33\xFF\x00\x00", 6));
    EXPECT_EQ(written(plain, -1), written(plain, 567));

    CCardsSet full({12, -1, 40});
    full.appendGroup(2);
    full.appendGroup(200);
    full.appendAuxiliaryCard(5);
    EXPECT_EQ(written(full, 677), std::string("\x03\x0C\xFF\x28\x02\x02\xC8\x01\x05", 9));
}

TEST(CardsSetWire, ReadsSignedCardsAndUnsignedSizes)
{
    CCardsSet full({12, -1, 40});
    full.appendGroup(2);
    full.appendGroup(200);
    full.appendAuxiliaryCard(5);
    const CCardsSet back = readBack<CCardsSet>(written(full, 677), 677);
    EXPECT_EQ(back, full);
    EXPECT_EQ(back.cards()[1], -1);
    EXPECT_EQ(back.groupSizes()[1], 200u);
    EXPECT_EQ(back.auxiliaryCards(), std::vector<int>{5});
    EXPECT_EQ(back.groupCards(std::size_t{1}), std::vector<int>{40}) << "a size beyond the cards stops at the end";

    // Below 567 the auxiliary list is not on the wire and keeps what the record held.
    CCardsSet target;
    target.appendAuxiliaryCard(9);
    EXPECT_EQ(readBack<CCardsSet>(written(full, 566), 566, target).auxiliaryCards(), std::vector<int>{9});
}

// A set read again reuses its lists' buffers where they are large enough and grows them
// where not; either way it holds exactly what the bytes say.
TEST(CardsSetWire, ReadingOntoAFilledSetReplacesEveryList)
{
    // cards {-1, 7}, groups {1}, auxiliary {3}
    const std::string bytes("\x02\xFF\x07\x01\x01\x01\x03", 7);
    CCardsSet larger({1, 2, 3, 4, 5, 6, 7, 8});
    larger.appendGroup(4);
    larger.appendGroup(4);
    for (int code : {1, 2, 3, 4})
        larger.appendAuxiliaryCard(code);
    for (const CCardsSet& before : {CCardsSet(), CCardsSet({9}), larger}) {
        CCardsSet set = before;
        CInStream in(bytes.data(), bytes.size(), 677);
        set.read(in);
        EXPECT_FALSE(in.isFailed());
        EXPECT_EQ(in.byteCount(), 7u) << before.size();
        EXPECT_EQ(set.cards(), (std::vector<int>{-1, 7})) << before.size();
        EXPECT_EQ(set.groupSizes(), std::vector<std::uint64_t>{1}) << before.size();
        EXPECT_EQ(set.auxiliaryCards(), std::vector<int>{3}) << before.size();
    }

    // An empty set: a zero count per list, the auxiliary one only from 567 (below it the
    // auxiliary cards are kept).
    struct Case {
        int version;
        std::string bytes;
        std::vector<int> auxiliary;
    };
    for (const Case& c : {Case{567, std::string(3, '\0'), {}}, Case{566, std::string(2, '\0'), {1, 2, 3, 4}}}) {
        CCardsSet set = larger;
        const std::string wire = c.bytes + "\x07"; // a byte of whatever follows
        CInStream in(wire.data(), wire.size(), c.version);
        set.read(in);
        EXPECT_EQ(in.byteCount(), c.bytes.size()) << c.version;
        EXPECT_TRUE(set.cards().empty()) << c.version;
        EXPECT_TRUE(set.groupSizes().empty()) << c.version;
        EXPECT_EQ(set.auxiliaryCards(), c.auxiliary) << c.version;
    }
}

// Cards without groups or auxiliary cards are taken in one step; every other form, and a
// set cut before its last count, is read list by list. Each is read over a set holding
// every list.
TEST(CardsSetWire, UngroupedCardsAndEveryOtherForm)
{
    CCardsSet larger({1, 2, 3, 4, 5, 6, 7, 8});
    larger.appendGroup(4);
    for (int code : {1, 2, 3, 4})
        larger.appendAuxiliaryCard(code);
    struct Case {
        const char* what;
        int version;
        std::string bytes;
        std::vector<int> cards;
        std::vector<std::uint64_t> groups;
        std::vector<int> auxiliary;
        std::size_t consumed;
        bool failed;
    };
    const Case cases[] = {
        {"ungrouped", 677, test::bytes("02 FF 07 00 00 07"), {-1, 7}, {}, {}, 5, false},
        {"ungrouped before 567", 566, test::bytes("02 FF 07 00 07"), {-1, 7}, {}, {1, 2, 3, 4}, 4, false},
        {"an auxiliary card", 677, test::bytes("02 FF 07 00 01 03"), {-1, 7}, {}, {3}, 6, false},
        {"a group", 677, test::bytes("02 FF 07 01 02 00"), {-1, 7}, {2}, {}, 6, false},
        {"cut before the auxiliary count", 677, test::bytes("02 FF 07 00"), {-1, 7}, {}, {}, 4, true},
    };
    for (const Case& c : cases) {
        CCardsSet set = larger;
        CInStream in(c.bytes.data(), c.bytes.size(), c.version);
        set.read(in);
        EXPECT_EQ(in.isFailed(), c.failed) << c.what;
        EXPECT_EQ(in.byteCount(), c.consumed) << c.what;
        EXPECT_EQ(set.cards(), c.cards) << c.what;
        EXPECT_EQ(set.groupSizes(), c.groups) << c.what;
        EXPECT_EQ(set.auxiliaryCards(), c.auxiliary) << c.what;
    }
}

TEST(CardsSetWire, TruncatedInputFailsTheStream)
{
    const std::string bytes("\x05\x01\x02", 3);
    CInStream in(bytes.data(), bytes.size(), 677);
    CCardsSet set;
    set.read(in);
    EXPECT_TRUE(in.isFailed());
    // The cards that came are kept; the missing ones read as 0.
    EXPECT_EQ(set.cards(), (std::vector<int>{1, 2, 0, 0, 0}));
}

TEST(CardsSetWire, CountsAboveOneByteAreRefusedBeforeWriting)
{
    const struct {
        std::size_t cards, groups, auxiliary;
        int version;
        bool ok;
    } cases[] = {{255, 0, 0, 677, true},  {256, 0, 0, 677, false}, {1, 256, 0, 677, false},
                 {1, 0, 256, 677, false}, {1, 0, 256, 566, true}};
    for (const auto& c : cases) {
        CCardsSet set(std::vector<int>(c.cards, 1));
        for (std::size_t g = 0; g < c.groups; ++g)
            set.appendGroup(0);
        for (std::size_t a = 0; a < c.auxiliary; ++a)
            set.appendAuxiliaryCard(2);
        COutStream out(c.version);
        if (c.ok) {
            set.write(out);
            EXPECT_EQ(out.bytes().size(), set.size(static_cast<std::uint32_t>(c.version)));
            continue;
        }
        EXPECT_THROW(set.write(out), vex::base::EVectorMaxSizeExceed);
        EXPECT_EQ(out.bytes().size(), 0u);
    }
}

TEST(CardsSetWire, TextForm)
{
    CCardsSet set({50, 45});
    EXPECT_EQ(set.toString(677), "CCardsSet( {Ah Kd})");
}

} // namespace
} // namespace Poker
