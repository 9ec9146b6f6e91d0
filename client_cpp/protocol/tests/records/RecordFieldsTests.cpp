#include "protocol/tests/TestSupport.h"

#include "protocol/serialization/RecordSchema.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Poker;
using test::lowerHex;

namespace {

// A small record declared the way the protocol records are, to pin the shared rules.
struct Sample {
    std::uint64_t id = 0;
    std::uint64_t compactId = 0;
    bool flag = false;
    vex::base::CStringUtf8 text;
    double share = 0;
    std::int32_t kind = 0;
    std::uint32_t late = 7;
    std::uint32_t old = 5;
    vex::base::CStringUtf8 onlyForKindOne;

    void write(COutStream& out) const;
    void read(CInStream& in);
    std::uint64_t size(std::uint32_t pv) const;
};

using F = rec::FieldsOf<Sample>;
bool kindOne(const Sample& s)
{
    return s.kind == 1;
}
constexpr rec::Field<Sample> kSampleFields[] = {
    F::field<&Sample::id, rec::Id>("id"),
    F::field<&Sample::compactId, rec::VarId>("compactId"),
    F::field<&Sample::flag, rec::Bool8>("flag"),
    F::field<&Sample::text, rec::Text>("text"),
    F::field<&Sample::share, rec::PartTimes100>("share"),
    F::field<&Sample::kind, rec::I8>("kind"),
    F::field<&Sample::late, rec::VarU32, 9>("late", rec::from(300)),
    F::field<&Sample::old, rec::Raw>("old", rec::between(100, 199)),
    F::field<&Sample::onlyForKindOne, rec::Text, rec::zero>("onlyForKindOne", rec::from(200)).onlyIf(&kindOne),
};

void Sample::write(COutStream& out) const
{
    rec::writeFields<Sample>(kSampleFields, *this, out);
}
void Sample::read(CInStream& in)
{
    rec::readFields<Sample>(kSampleFields, *this, in);
}
std::uint64_t Sample::size(std::uint32_t pv) const
{
    return rec::sizeFields<Sample>(kSampleFields, *this, pv);
}

TEST(RecordFields, EdgesComeFromTheDeclaration)
{
    EXPECT_EQ(rec::gateEdges<Sample>(kSampleFields), (std::vector<std::uint32_t>{100, 200, 300}));
    Sample s;
    s.id = 4294967296 + 300;
    s.compactId = 127;
    s.text = "x";
    s.kind = 1;
    s.onlyForKindOne = "k";
    test::expectRoundTripAtEveryEdge(s, rec::gateEdges<Sample>(kSampleFields));
}

TEST(RecordFields, IdEncodings)
{
    Sample s;
    s.id = 300;
    s.compactId = 300;
    // id: 4 bytes below 459; compact id: var-u32 below 459; both var-u64 from 459.
    EXPECT_EQ(lowerHex(test::bytesOf(s, 458)).substr(0, 17), "2c 01 00 00 ac 02");
    EXPECT_EQ(lowerHex(test::bytesOf(s, 459)).substr(0, 11), "ac 02 ac 02");
    s.id = 4294967296 + 5;
    s.compactId = 4294967296 + 5;
    const Sample old = test::readBack<Sample>(test::bytesOf(s, 458), 458);
    EXPECT_EQ(old.id, 5u);
    EXPECT_EQ(old.compactId, 5u);
    const Sample current = test::readBack<Sample>(test::bytesOf(s, 459), 459);
    EXPECT_EQ(current.id, s.id);
    EXPECT_EQ(current.compactId, s.compactId);
    for (std::uint64_t id : {127u, 128u}) {
        s.id = id;
        EXPECT_EQ(s.size(677), test::bytesOf(s, 677).size()) << id;
    }
    s.text = vex::base::CStringUtf8(std::string(0x8000, 'a').c_str());
    EXPECT_EQ(s.size(677), test::bytesOf(s, 677).size());
}

TEST(RecordFields, GatesDefaultsAndPredicates)
{
    Sample held;
    held.late = 1;
    held.old = 2;
    held.onlyForKindOne = "held";
    Sample sent;
    sent.kind = 2;
    // Below 300 `late` takes its declared default; outside 100..199 `old` keeps its value.
    const Sample at250 = test::readBack<Sample>(test::bytesOf(sent, 250), 250, held);
    EXPECT_EQ(at250.late, 9u);
    EXPECT_EQ(at250.old, 2u);
    // A field its predicate rules out is left alone, whatever the gate says.
    EXPECT_EQ(at250.onlyForKindOne.toStdString(), "held");
    sent.kind = 1;
    EXPECT_EQ(test::readBack<Sample>(test::bytesOf(sent, 150), 150, held).onlyForKindOne.toStdString(), "");
    EXPECT_EQ(test::readBack<Sample>(test::bytesOf(sent, 150), 150, held).old, 5u);
}

TEST(RecordFields, FlagsAndShares)
{
    Sample s;
    s.share = 0.29; // 28.999999999999996 hundredths in binary
    std::string bytes = test::bytesOf(s, 677);
    // id, compact id, flag, text(2), then the share as four bytes.
    EXPECT_EQ(lowerHex(bytes.substr(5, 4)), "1d 00 00 00");
    EXPECT_DOUBLE_EQ(test::readBack<Sample>(bytes, 677).share, 0.29);
    bytes[2] = 2; // any non-zero flag byte is true ...
    const Sample back = test::readBack<Sample>(bytes, 677);
    EXPECT_TRUE(back.flag);
    EXPECT_EQ(test::bytesOf(back, 677)[2], 1); // ... and goes back as 1
}

TEST(RecordFields, SharesTravelAsWholeHundredths)
{
    // The rest below a hundredth is dropped, but not the product's binary error.
    const struct {
        double share;
        std::uint32_t wire;
    } cases[] = {
        {0.29, 29}, {0.57, 57}, {0.255, 25}, {0.999, 99}, {1.0, 100}, {0.0, 0}, {-0.1, 0},
    };
    for (const auto& c : cases) {
        Sample s;
        s.share = c.share;
        const std::string bytes = test::bytesOf(s, 677);
        std::uint32_t wire = 0;
        std::memcpy(&wire, bytes.data() + 5, 4);
        EXPECT_EQ(wire, c.wire) << c.share;
        EXPECT_DOUBLE_EQ(test::readBack<Sample>(bytes, 677).share, c.wire / 100.0) << c.share;
    }
}

} // namespace

// ---- the record shape -----------------------------------------------------------------

namespace Poker {
// A part with a gated member, a record over it, and a record that extends that one.
struct ShapePart {
    std::uint32_t early = 1;
    std::uint32_t late = 2;
};
class ShapeRecord : public Record<ShapeRecord>, public ShapePart {
public:
    vex::base::CStringUtf8 name{"n"};
};
class ShapeExtended : public Record<ShapeExtended, ShapeRecord> {
public:
    bool extra = true;
};

template <>
struct RecordSchema<ShapePart> {
    static constexpr rec::Field<ShapePart> kFields[] = {
        rec::FieldsOf<ShapePart>::field<&ShapePart::early, rec::Raw>("early"),
        rec::FieldsOf<ShapePart>::field<&ShapePart::late, rec::VarU32, rec::zero>("late", rec::from(500)),
    };
    static constexpr rec::Show<ShapePart> kText[] = {
        rec::TextOf<ShapePart>::show<&ShapePart::early>(" early="),
        rec::TextOf<ShapePart>::show<&ShapePart::late>(" late="),
    };
};
template struct RecordCodec<ShapePart>;

template <>
struct RecordSchema<ShapeRecord> {
    static constexpr const char* kName = "Shape";
    static constexpr const char* kListName = "Shapes";
    static constexpr rec::Field<ShapeRecord> kFields[] = {
        rec::FieldsOf<ShapeRecord>::field<&ShapeRecord::name, rec::Text>("name"),
        rec::FieldsOf<ShapeRecord>::part<ShapePart>(),
    };
    static constexpr const char* kTextOpen = "Shape(";
    static constexpr rec::Show<ShapeRecord> kText[] = {
        rec::TextOf<ShapeRecord>::show<&ShapeRecord::name>("name="),
        rec::TextOf<ShapeRecord>::part<ShapePart>(),
    };
    static constexpr const char* kTextClose = ")";
};
template struct RecordCodec<ShapeRecord>;

template <>
struct RecordSchema<ShapeExtended> {
    static constexpr rec::Field<ShapeExtended> kFields[] = {
        rec::FieldsOf<ShapeExtended>::base<ShapeRecord>(),
        rec::FieldsOf<ShapeExtended>::field<&ShapeExtended::extra, rec::Bool8>("extra", rec::from(600)),
    };
};
template struct RecordCodec<ShapeExtended>;
} // namespace Poker

namespace {

TEST(RecordShape, TextPiecesFollowTheirWireEntries)
{
    const ShapeRecord r;
    // name "n" (01 00 6e), early (4 bytes), late from 500 (var-u32).
    EXPECT_EQ(lowerHex(test::bytesOf(r, 499)), "01 00 6e 01 00 00 00");
    EXPECT_EQ(lowerHex(test::bytesOf(r, 500)), "01 00 6e 01 00 00 00 02");
    EXPECT_EQ(r.toString(499).toStdString(), "Shape(name=n early=1)");
    EXPECT_EQ(r.toString(500).toStdString(), "Shape(name=n early=1 late=2)");
    // Parts and bases bring their edges; the plain text of a schema without one is label=value.
    EXPECT_EQ(ShapeRecord::versionEdges(), (std::vector<std::uint32_t>{500}));
    EXPECT_EQ(ShapeExtended::versionEdges(), (std::vector<std::uint32_t>{500, 600}));
    const ShapeExtended x;
    EXPECT_EQ(lowerHex(test::bytesOf(x, 600)), "01 00 6e 01 00 00 00 02 01");
    EXPECT_EQ(x.size(600), 9u);
    EXPECT_EQ(RecordCodec<ShapeRecord>::name(), std::string_view("Shape"));
    EXPECT_EQ(RecordCodec<ShapeRecord>::listName(), std::string_view("Shapes"));
    EXPECT_EQ(RecordCodec<ShapeExtended>::name(), nullptr);
    test::expectRoundTripAtEveryEdge(x, ShapeExtended::versionEdges());
}

} // namespace
