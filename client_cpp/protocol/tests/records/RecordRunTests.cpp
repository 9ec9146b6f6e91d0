// The compiled walk decodes runs of short values in place: with one bounds check where the
// data holds the run at its longest, with a check per group near the end of the data, and
// entry by entry below the run's version or on a wrapped stream. Every path must read what
// the plain table walk reads, take as many bytes and fail where it fails.
#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/records/CAnimationEvent.h"
#include "protocol/serialization/RecordSchema.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

using namespace Poker;
using test::bytes;

namespace {

struct Row {
    std::int32_t count = 0;
    std::int32_t kind = 0;
    Funds amount = 0;
    std::uint32_t legacy = 9;
    std::uint32_t late = 0;
    std::uint64_t id = 0;
    bool flag = false;
    double rate = 0;

    bool operator==(const Row&) const = default;
};

using F = rec::FieldsOf<Row>;
// One run from 500 on: `legacy` is gone there (and zeroed), `late` has come, the id is a var-int.
constexpr rec::Field<Row> kRowFields[] = {
    F::field<&Row::count, rec::Raw>("count"),
    F::field<&Row::kind, rec::I8>("kind"),
    F::field<&Row::amount, rec::Packed>("amount"),
    F::field<&Row::legacy, rec::U8, rec::zero>("legacy", rec::below(500)),
    F::field<&Row::late, rec::VarU32>("late", rec::from(500)),
    F::field<&Row::id, rec::Id>("id"),
    F::field<&Row::flag, rec::Bool8>("flag"),
    F::field<&Row::rate, rec::F64>("rate"),
};

struct Outcome {
    Row row;
    std::uint64_t consumed = 0;
    bool failed = false;
};

template <class Walk>
Outcome readWith(const std::string& data, std::uint32_t version, Walk walk)
{
    CInStream in(data.data(), static_cast<int>(data.size()), static_cast<int>(version));
    Outcome o;
    walk(o.row, in);
    o.consumed = in.byteCount();
    o.failed = in.isFailed();
    return o;
}
Outcome compiled(const std::string& data, std::uint32_t version)
{
    return readWith(data, version, [](Row& r, CInStream& in) { rec::readFieldsInline<Row, kRowFields>(r, in); });
}
Outcome plain(const std::string& data, std::uint32_t version)
{
    return readWith(data, version, [](Row& r, CInStream& in) { rec::readFields<Row>(kRowFields, r, in); });
}

void expectSame(const Outcome& got, const Outcome& want, const std::string& where)
{
    EXPECT_EQ(got.row, want.row) << where;
    EXPECT_EQ(got.consumed, want.consumed) << where;
    EXPECT_EQ(got.failed, want.failed) << where;
}

// count 0x01020304, kind -2, amount 1000 (head 0x48, rest 31), late 70000 (three bytes),
// id 2^40 + 5 (six bytes), flag, rate 0.5.
const std::string kAt676 = bytes("04 03 02 01  FE  48 1F 00  F0 A2 04  85 80 80 80 80 20  01  00 00 00 00 00 00 E0 3F");
// The same at 480: legacy 7 in place of late.
const std::string kAt480 = bytes("04 03 02 01  FE  48 1F 00  07  85 80 80 80 80 20  01  00 00 00 00 00 00 E0 3F");

TEST(RecordRuns, EveryPathReadsTheHandWrittenRow)
{
    Row at676;
    at676.count = 0x01020304;
    at676.kind = -2;
    at676.amount = 1000;
    at676.legacy = 0;
    at676.late = 70000;
    at676.id = (std::uint64_t{1} << 40) + 5;
    at676.flag = true;
    at676.rate = 0.5;
    Row at480 = at676;
    at480.legacy = 7;
    at480.late = 0;
    // late 300 in two bytes, id 5 in one, amount -7 in its head alone.
    Row shortNumbers = at676;
    shortNumbers.amount = -7;
    shortNumbers.late = 300;
    shortNumbers.id = 5;
    const std::string shortWire = bytes("04 03 02 01  FE  27  AC 02  05  01  00 00 00 00 00 00 E0 3F");

    const std::string room(40, '\x80'); // past the row: never taken
    const struct {
        const char* name;
        std::string data;
        std::uint32_t version;
        Row want;
        std::uint64_t consumed;
    } cases[] = {
        {"whole run in the data", kAt676 + room, 676, at676, kAt676.size()},
        {"short numbers", shortWire + room, 676, shortNumbers, shortWire.size()},
        {"short numbers ending the data", shortWire, 676, shortNumbers, shortWire.size()},
        {"run ends the data", kAt676, 676, at676, kAt676.size()},
        {"below the run's version", kAt480 + room, 480, at480, kAt480.size()},
        {"below it, ending the data", kAt480, 480, at480, kAt480.size()},
    };
    for (const auto& c : cases) {
        const Outcome got = compiled(c.data, c.version);
        EXPECT_EQ(got.row, c.want) << c.name;
        EXPECT_EQ(got.consumed, c.consumed) << c.name;
        EXPECT_FALSE(got.failed) << c.name;
        expectSame(got, plain(c.data, c.version), c.name);
    }
}

// A var-int cut short ends in the length error; anything else cut reads as a failed stream.
std::optional<Outcome> unlessRefused(Outcome (*read)(const std::string&, std::uint32_t), const std::string& data,
                                     std::uint32_t version)
{
    try {
        return read(data, version);
    } catch (const vex::base::ELogicError&) {
        return std::nullopt;
    }
}

TEST(RecordRuns, CutDataFailsWhereTheTableWalkFails)
{
    int refused = 0;
    for (const auto& [wire, version] : {std::pair{kAt676, 676u}, std::pair{kAt480, 480u}})
        for (std::size_t n = 0; n < wire.size(); ++n) {
            const std::string cut = wire.substr(0, n);
            const std::string where = std::to_string(version) + " cut at " + std::to_string(n);
            const auto got = unlessRefused(&compiled, cut, version);
            const auto want = unlessRefused(&plain, cut, version);
            ASSERT_EQ(got.has_value(), want.has_value()) << where;
            if (!got) {
                ++refused;
                continue;
            }
            EXPECT_TRUE(got->failed) << where;
            expectSame(*got, *want, where);
        }
    // The cuts inside `late` and the id (2 + 5 at 676, 5 at 480).
    EXPECT_EQ(refused, 12);
}

TEST(RecordRuns, WrappedStreamAndLongVarIntTakeTheSlowerPaths)
{
    std::istringstream source(kAt676);
    CInStream wrapped(&source, 676);
    Row row;
    rec::readFieldsInline<Row, kRowFields>(row, wrapped);
    EXPECT_EQ(row, compiled(kAt676, 676).row);
    EXPECT_FALSE(wrapped.isFailed());

    // `late` with six continuation bytes: refused in the run as by the entry's own reader.
    const std::string tooLong = bytes("04 03 02 01  FE  00  80 80 80 80 80 01") + std::string(40, '\0');
    EXPECT_THROW(compiled(tooLong, 676), vex::base::ELogicError);
    EXPECT_THROW(plain(tooLong, 676), vex::base::ELogicError);
}

// A codec derived from an in-place one with a read of its own: the walk must call that read.
struct AllOnesIsSeven : rec::VarU32 {
    static void read(CInStream& in, std::uint32_t& value)
    {
        rec::VarU32::read(in, value);
        if (value == 0xFFFFFFFFu)
            value = 7;
    }
};
struct Pair {
    std::int32_t first = 0;
    std::uint32_t marked = 0;
    std::int32_t last = 0;
};
using G = rec::FieldsOf<Pair>;
constexpr rec::Field<Pair> kPairFields[] = {
    G::field<&Pair::first, rec::Raw>("first"),
    G::field<&Pair::marked, AllOnesIsSeven>("marked"),
    G::field<&Pair::last, rec::Raw>("last"),
};

TEST(RecordRuns, DerivedCodecKeepsItsOwnRead)
{
    const std::string data = bytes("01 00 00 00  FF FF FF FF 0F  02 00 00 00") + std::string(32, '\0');
    CInStream in(data.data(), static_cast<int>(data.size()), 676);
    Pair p;
    rec::readFieldsInline<Pair, kPairFields>(p, in);
    EXPECT_EQ(p.first, 1);
    EXPECT_EQ(p.marked, 7u);
    EXPECT_EQ(p.last, 2);
    EXPECT_EQ(in.byteCount(), 13u);
}

// A hand event usually ends its message; the others are followed by more events.
TEST(HandEventRead, LastEventAndFollowedEventReadAlike)
{
    // change bet, action 0, funds 150 (head 0x56, rest 4), extra 0, seat 3, no text, player 77
    const std::string wire = bytes("04 00 56 04 00 00 03 00 00 4D");
    for (const std::string& data : {wire, wire + bytes("04 00 00 00 01 00 00 00") + std::string(24, '\0')}) {
        CInStream in(data.data(), static_cast<int>(data.size()), 676);
        CAnimationEvent e;
        e.read(in);
        EXPECT_EQ(e.m_type, CAnimationEvent::atChangeBet);
        EXPECT_EQ(e.m_funds, 150);
        EXPECT_EQ(e.m_extraFunds, 0);
        EXPECT_EQ(e.m_seatIndex, 3u);
        EXPECT_EQ(e.m_playerId, 77u);
        EXPECT_EQ(in.byteCount(), wire.size());
        EXPECT_FALSE(in.isFailed());
    }
}

} // namespace
