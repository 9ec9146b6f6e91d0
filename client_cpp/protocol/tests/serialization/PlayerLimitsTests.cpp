#include "protocol/tests/TestSupport.h"

#include "base/Exceptions.h"
#include "protocol/records/CPlayerLimitsInfo.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"

#include <gtest/gtest.h>

using vex::base::CStringUtf8;

namespace Poker {
namespace {

using test::bytes;
using test::hex;
using test::readBack;
using test::written;

TEST(PlayerLimits, DefaultRecordInEveryFormat)
{
    const CPlayerLimitsInfo info;
    EXPECT_EQ(hex(written(info, 677)), "00 50 00 00");
    EXPECT_EQ(hex(written(info, 458)), "00 00 00 00 50 00");
    EXPECT_EQ(hex(written(info, 300)),
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 50");
    EXPECT_EQ(info.size(300), 30u);
}

TEST(PlayerLimits, GoldenBytesOfEveryFormat)
{
    CPlayerLimitsInfo info;
    info.m_playerId = 300;
    info.m_moneyType = 'R';
    info.m_forceChange = true;
    info.m_limits[1] = {CStringUtf8("s"), CStringUtf8("e"), 0, 0, 0};
    info.m_limits[6] = {CStringUtf8("d"), CStringUtf8(), 1000, 0, 0};
    // old format: six presence bytes with their entries (type 6 first, type 1 with both dates);
    // list format: count, then type, start, end, amount, param and from 314 futureAmount.
    const char* const oldFormat = "2C 01 00 00 01 48 1F 00 01 00 64 01 01 00 73 01 00 65 "
                                  "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 52";
    const char* const list458 = "2C 01 00 00 52 02 01 01 00 73 01 00 65 00 00 00 06 01 00 64 00 00 48 1F 00 00 00";
    const char* const list544 = "AC 02 52 02 01 01 00 73 01 00 65 00 00 00 06 01 00 64 00 00 48 1F 00 00 00";
    const char* const listAll = "AC 02 52 02 01 01 00 73 01 00 65 00 00 00 06 01 00 64 00 00 48 1F 00 00 00 01";
    const struct { int version; const char* wire; } cases[] = {
        {0, oldFormat},
        {303, oldFormat},
        {304, "2C 01 00 00 52 02 01 01 00 73 01 00 65 00 00 06 01 00 64 00 00 48 1F 00 00"},
        {458, list458},
        {459, list544},
        {544, list544},
        {545, listAll},
        {657, listAll},
        {-1, listAll},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string wire = written(info, c.version);
        EXPECT_EQ(hex(wire), hex(bytes(c.wire)));
        const CPlayerLimitsInfo back = readBack<CPlayerLimitsInfo>(wire, c.version);
        EXPECT_EQ(back.getLimit(6).m_amount, 1000);
        EXPECT_EQ(back.getLimit(1).m_end, CStringUtf8("e"));
    }
}

TEST(PlayerLimits, RoundTripAtFormatEdges)
{
    CPlayerLimitsInfo info;
    info.m_playerId = 0x1'0000'0001;
    info.m_moneyType = 'R';
    info.m_forceChange = true;
    info.m_limits[6] = {CStringUtf8("2024-01-01"), CStringUtf8(), 1000, 0, 0};
    info.m_limits[1] = {CStringUtf8("s"), CStringUtf8("e"), 0, 0, 0};
    info.m_limits[17] = {CStringUtf8(), CStringUtf8(), 5, 6, 7};

    for (int version : {303, 304, 313, 314, 458, 459, 544, 545, -1}) {
        SCOPED_TRACE(version);
        const CPlayerLimitsInfo back = readBack<CPlayerLimitsInfo>(written(info, version), version);
        EXPECT_EQ(back.m_moneyType, 'R');
        EXPECT_EQ(back.m_forceChange, version == -1 || version >= 545);
        EXPECT_EQ(back.m_playerId, version == -1 || version >= 459 ? info.m_playerId : 1u);
        EXPECT_EQ(back.getLimit(6).m_amount, 1000);
        EXPECT_EQ(back.getLimit(6).m_start, CStringUtf8("2024-01-01"));
        EXPECT_EQ(back.getLimit(1).m_end, CStringUtf8("e"));
        // The old format knows types 1-6 only; the list format carries all, futureAmount from 314.
        EXPECT_EQ(back.hasLimit(17), version == -1 || version >= 304);
        if (back.hasLimit(17)) {
            EXPECT_EQ(back.getLimit(17).m_futureAmount, version == -1 || version >= 314 ? 7 : 0);
        }
    }
}

TEST(PlayerLimits, LaterDuplicateWinsAndMissingLimitIsEmpty)
{
    // playerId 0, 'P', two entries of type 8, forceChange 0
    const std::string wire = bytes("00 50 02 08 00 00 00 00 02 00 00 08 00 00 00 00 04 00 00 00");
    const CPlayerLimitsInfo info = readBack<CPlayerLimitsInfo>(wire, 545);
    EXPECT_EQ(info.getLimit(8).m_amount, 4);
    EXPECT_FALSE(info.hasLimit(7));
    EXPECT_TRUE(info.getLimit(7).m_start.empty());
    EXPECT_EQ(info.getLimit(7).m_amount, 0);
}

TEST(PlayerLimits, OversizedListFailsBeforeWriting)
{
    CPlayerLimitsInfo info;
    for (int t = 0; t < 50001; ++t)
        info.m_limits[t];
    COutStream out(677);
    EXPECT_THROW(info.write(out), vex::base::EVectorMaxSizeExceed);
    EXPECT_EQ(out.byteCount(), 0u);

    const std::string wire = bytes("00 50 D1 86 03"); // count 50001
    CPlayerLimitsInfo back;
    back.m_limits[3];
    CInStream in(wire.data(), static_cast<int>(wire.size()), 677);
    try {
        back.read(in);
        FAIL();
    } catch (const vex::base::EVectorMaxSizeExceed& e) {
        EXPECT_STREQ(e.what(), "Vector size too long: read 50001 of 50000");
    }
    EXPECT_TRUE(back.m_limits.empty());
}

TEST(PlayerLimits, Text)
{
    CPlayerLimitsInfo info;
    EXPECT_EQ(info.toString(-1), CStringUtf8("CPlayerLimits( playerId=0, moneyType=80, forceChange=0, limits=[])"));
    info.m_limits[6] = {CStringUtf8("d1"), CStringUtf8(), 1000, 0, 0};
    info.m_limits[9] = {};
    EXPECT_EQ(info.toString(-1), CStringUtf8("CPlayerLimits( playerId=0, moneyType=80, forceChange=0, "
                                             "limits=[(type=6, amount=1000, start=d1)(type=9)])"));
}

} // namespace
} // namespace Poker
