#include "protocol/tests/TestSupport.h"

#include "protocol/serialization/DefaultRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace Poker;

namespace {

// A record with one run of every kind of entry: a packed amount, a field whose gate closes
// below the run's versions, a fixed-width "none" marker, a text sent only on a flag and a
// field that only the newest versions carry.
struct Small {
    std::uint32_t flags = 0;
    std::int64_t amount = 0;
    std::uint8_t old = 0;
    std::int32_t marker = -1;
    vex::base::CStringUtf8 note;
    std::uint8_t last = 0;

    bool operator==(const Small&) const = default;
};

bool hasNote(const Small& s) { return (s.flags & 1) != 0; }

using F = rec::FieldsOf<Small>;
using Run = rec::RunOf<Small>;

constexpr rec::Field<Small> kHead[] = {F::field<&Small::flags, rec::Raw>("flags")};
constexpr rec::RunField<Small> kRun[] = {
    Run::field<&Small::amount, rec::Packed, rec::zero>("amount", rec::always, {0x00}),
    Run::off(F::field<&Small::old, rec::U8, rec::zero>("old", rec::between(1, 99))),
    Run::field<&Small::marker, rec::Raw, -1>("marker", rec::always, {0xFF, 0xFF, 0xFF, 0xFF}),
    Run::off(F::field<&Small::note, rec::Text>("note").onlyIf(&hasNote)),
    Run::field<&Small::last, rec::U8, rec::zero>("last", rec::from(200), {0x00}),
};
using Tail = rec::DefaultRun<Small, kRun>;
constexpr auto kAll = rec::joinFields<Small>(kHead, Tail::kFields);

Small dirty()
{
    return {.flags = 0, .amount = 5, .old = 9, .marker = 3, .note = "kept", .last = 4};
}

struct Outcome {
    Small record;
    std::uint64_t consumed;
    bool failed;
    bool operator==(const Outcome&) const = default;
};

// `bytes` (the head then the run) read at `version`: through the run, or field by field.
Outcome read(const std::string& bytes, std::uint32_t version, bool throughRun, Small into = dirty())
{
    CInStream in(bytes.data(), static_cast<int>(bytes.size()), static_cast<int>(version));
    if (throughRun) {
        rec::readFieldsInline<Small, kHead>(into, in);
        Tail::read(into, in);
    } else {
        rec::readFields<Small>(kAll, into, in);
    }
    return {into, in.byteCount(), in.isFailed()};
}

std::ostream& operator<<(std::ostream& os, const Outcome& o)
{
    return os << "amount=" << o.record.amount << " old=" << int(o.record.old) << " marker=" << o.record.marker
              << " note=" << o.record.note.toStdString() << " last=" << int(o.record.last)
              << " consumed=" << o.consumed << " failed=" << o.failed;
}

const std::string kFlagsZero = "00 00 00 00";
const std::string kDefaults = "00 FF FF FF FF 00";

TEST(DefaultRun, TakesTheDefaultsInOneStepWhereEveryFieldTravels)
{
    EXPECT_EQ(Tail::kFrom, 200u); // "last" opens at 200; "old" is closed from 100 on
    EXPECT_EQ(test::hex({reinterpret_cast<const char*>(Tail::kBytes.data()), Tail::kSize}), kDefaults);

    const std::string bytes = test::bytes(kFlagsZero + kDefaults);
    for (const std::uint32_t version : {200u, 676u, 0xFFFFFFFFu}) {
        CInStream in(bytes.data(), static_cast<int>(bytes.size()), static_cast<int>(version));
        Small s = dirty();
        in.advance(4);
        ASSERT_TRUE(Tail::take(s, in)) << version;
        // Every field at its default, the closed one as its gate says, the flagged text kept.
        EXPECT_EQ(s, (Small{.flags = 0, .amount = 0, .old = 0, .marker = -1, .note = "kept", .last = 0}));
        EXPECT_EQ(in.byteCount(), bytes.size());
        EXPECT_EQ(read(bytes, version, true), read(bytes, version, false)) << version;
    }
}

// Every way the run can differ from its defaults leaves it to the walk, with the walk's
// result: any byte changed, a version below the run's, a flag that puts the text on the
// wire, the stream cut anywhere, a wrapped stream.
TEST(DefaultRun, AnythingElseReadsAsTheWalkReadsIt)
{
    const std::string defaults = test::bytes(kFlagsZero + kDefaults);
    struct Case {
        const char* what;
        std::string bytes;
        std::uint32_t version;
    };
    std::vector<Case> cases;
    for (std::size_t i = 4; i < defaults.size(); ++i) {
        std::string changed = defaults;
        changed[i] = static_cast<char>(changed[i] ^ 0x01);
        cases.push_back({"one byte changed", changed, 676});
    }
    cases.push_back({"last not on the wire", test::bytes(kFlagsZero + "00 FF FF FF FF"), 199});
    cases.push_back({"old on the wire", test::bytes(kFlagsZero + "00 07 FF FF FF FF"), 50});
    cases.push_back({"the text on its flag", test::bytes("01 00 00 00 00 FF FF FF FF 02 00 68 69 00"), 676});
    for (std::size_t length = 0; length < defaults.size(); ++length)
        cases.push_back({"cut", defaults.substr(0, length), 676});

    for (const Case& c : cases) {
        const Outcome walked = read(c.bytes, c.version, false);
        CInStream in(c.bytes.data(), static_cast<int>(c.bytes.size()), static_cast<int>(c.version));
        Small s = dirty();
        rec::readFieldsInline<Small, kHead>(s, in);
        const std::uint64_t before = in.byteCount();
        EXPECT_FALSE(Tail::take(s, in)) << c.what << ' ' << test::hex(c.bytes);
        EXPECT_EQ(in.byteCount(), before) << c.what;
        EXPECT_EQ(read(c.bytes, c.version, true), walked) << c.what << ' ' << test::hex(c.bytes);
    }
    // Sample outcomes by hand: a changed amount byte, and "last" kept below its version.
    EXPECT_EQ(read(cases[0].bytes, 676, true).record.amount, 1);
    EXPECT_EQ(read(test::bytes(kFlagsZero + "00 FF FF FF FF"), 199, true).record.last, 4);
    EXPECT_EQ(read(test::bytes(kFlagsZero + "00 07 FF FF FF FF"), 50, true).record.old, 7);
    EXPECT_EQ(read(cases[0].bytes.substr(0, 7), 676, true).failed, true);

    // A wrapped stream has nothing to look at in place: the walk reads it.
    std::istringstream wrapped(defaults);
    CInStream in(&wrapped, 676);
    Small s = dirty();
    rec::readFieldsInline<Small, kHead>(s, in);
    EXPECT_FALSE(Tail::take(s, in));
    Tail::read(s, in);
    EXPECT_EQ(s, read(defaults, 676, false).record);
    EXPECT_FALSE(in.isFailed());
}

} // namespace
