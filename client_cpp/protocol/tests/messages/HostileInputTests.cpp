// Inputs found by fuzzing the decoders: each one once made a decoder misbehave.

#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/serialization/CAttributesInfo.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/messages/EShortMessage.h"
#include "protocol/messages/SampleMessageTypes.h"
#include "protocol/money/CCurrencyInfo.h"
#include "protocol/records/CTableInfo.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <limits>

namespace Poker {
namespace {

using test::bytes;
using test::lowerHex;

std::shared_ptr<CMessage> decode(const CMessageFactory& factory, const std::string& data, int version)
{
    CInStream in(data.data(), static_cast<int>(data.size()), version);
    return factory.createFromStream(nullptr, in);
}

class ShortMessages : public ::testing::Test {
protected:
    ShortMessages() { registerSampleMessageTypes(m_factory); }
    CMessageFactory m_factory{0};
};

TEST_F(ShortMessages, AreReportedAtTheMessageWithTypeAndOffset)
{
    // Type 1501 (DD 05), id 1, an empty deadline: the metadata count is missing.
    try {
        decode(m_factory, bytes("DD 05 01 00 00"), 677);
        FAIL() << "a short message was read";
    } catch (const EShortMessage& e) {
        EXPECT_EQ(e.type(), 1501);
        EXPECT_EQ(e.offset(), 5u);
        EXPECT_NE(std::string(e.what()).find("SampleEmpty"), std::string::npos) << e.what();
    }
}

TEST_F(ShortMessages, ListsStopAtTheEndOfTheData)
{
    // A wide message with lists, cut after 24 bytes, once read into lists of 50000 elements.
    const auto full = m_factory.createInstance(kSampleWide, {}, 7, {});
    const std::string bytesOfFull = test::written(*full, 677);
    ASSERT_GT(bytesOfFull.size(), 24u);
    for (std::size_t cut : {std::size_t{3}, std::size_t{24}, bytesOfFull.size() - 1}) {
        try {
            decode(m_factory, bytesOfFull.substr(0, cut), 677);
            FAIL() << "cut at " << cut;
        } catch (const EShortMessage& e) {
            EXPECT_EQ(e.offset(), cut);
        }
    }
    EXPECT_NO_THROW(decode(m_factory, bytesOfFull, 677));
}

TEST(HostileRecords, AttributeMapsKeepTheReceivedOrder)
{
    // Three entries (count 03) as name and value texts, at 300 (no ids): zeta=1, alpha=2, mid=3.
    const std::string wire = bytes("03 04 00 7a 65 74 61 01 00 31 05 00 61 6c 70 68 61 01 00 32 "
                                   "03 00 6d 69 64 01 00 33");
    CAttributesInfo a;
    CInStream in(wire.data(), static_cast<int>(wire.size()), 300);
    a.read(in);
    ASSERT_FALSE(in.isFailed());
    EXPECT_EQ(lowerHex(test::written(a, 300)), lowerHex(wire));
    const std::string text = a.toString(300).toStdString();
    EXPECT_LT(text.find("zeta"), text.find("alpha")) << text;
    EXPECT_LT(text.find("alpha"), text.find("mid")) << text;
}

TEST(HostileRecords, HouseEdgeBeyondTheFloatRangeIsClamped)
{
    // The house edge travels as a double and is kept as a float: find its bytes by a marker value.
    CTableInfo probe;
    probe.houseEdge = 0.75f;
    const std::string marked = test::bytesOf(probe, 677);
    std::size_t at = std::string::npos;
    for (std::size_t i = 0; i + 8 <= marked.size(); ++i) {
        double d;
        std::memcpy(&d, marked.data() + i, 8);
        if (d == 0.75)
            at = i;
    }
    ASSERT_NE(at, std::string::npos);
    std::string hostile = marked;
    for (double value : {1e300, -1e300}) {
        std::memcpy(hostile.data() + at, &value, 8);
        const CTableInfo back = test::readBack<CTableInfo>(hostile, 677);
        EXPECT_EQ(back.houseEdge, value > 0 ? FLT_MAX : -FLT_MAX);
    }
}

TEST(HostileRecords, CurrencyPrecisionsOutsideTheirRangeAreRefused)
{
    CCurrencyInfo c;
    c.precision = 2;
    const std::string good = test::bytesOf(c, 677);
    const std::string marked = [] {
        CCurrencyInfo m;
        m.precision = 0x11223344;
        return test::bytesOf(m, 677);
    }();
    const std::size_t at = marked.find(bytes("44 33 22 11"));
    ASSERT_NE(at, std::string::npos);
    for (std::int32_t precision : {19, -1, std::numeric_limits<std::int32_t>::min()}) {
        std::string hostile = good;
        std::memcpy(hostile.data() + at, &precision, 4);
        CCurrencyInfo back;
        CInStream in(hostile.data(), static_cast<int>(hostile.size()), 677);
        EXPECT_THROW(back.read(in), vex::base::ELogicError) << precision;
    }
    // Extreme precisions set in memory format without overflow: no scaling applies.
    c.precision = std::numeric_limits<std::int32_t>::min();
    c.precisionForShow = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(c.formatAmount(1234, {.applyFormat = false, .shortThreshold = 0}).toStdString().rfind("1234", 0), 0u);
}

} // namespace
} // namespace Poker
