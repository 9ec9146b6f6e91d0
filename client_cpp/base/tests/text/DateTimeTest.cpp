// Date-time texts, their arithmetic and the clocks.
#include "base/CDateTime.h"
#include "base/Clock.h"
#include "base/Exceptions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

using vex::base::CDateTime;
using vex::base::CStringUtf8;
namespace vb = vex::base;
using namespace std::chrono_literals;

namespace {

const char* const kNull = "0000-00-00 00:00:00";
constexpr std::int64_t kLastSecond = 32535215999; // 3000-12-31 23:59:59

std::string logicError(const char* text)
{
    try {
        CDateTime::parse(CStringUtf8(text));
    } catch (const vb::ELogicError& e) {
        return e.what();
    }
    return "";
}

TEST(DateTimeParse, AcceptedTexts)
{
    struct Case {
        const char* text;
        CDateTime::Calendar fields;
    };
    const Case cases[] = {
        {"2024-02-29 10:00:00", {2024, 2, 29, 10, 0, 0}},
        {"2000-02-29 00:00:00", {2000, 2, 29, 0, 0, 0}},
        {"2024-01-01T10:20:30", {2024, 1, 1, 10, 20, 30}}, // separators at 10, 13, 16 are free
        {"2024-01-01 25:61:99", {2024, 1, 1, 25, 61, 99}},
        {"1901-12-31 23:59:59", {1901, 12, 31, 23, 59, 59}},
        {kNull, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CDateTime::parse(CStringUtf8(c.text)), c.fields);
    }
}

TEST(DateTimeParse, RejectedTexts)
{
    for (const char* text : {"2023-02-29 10:00:00", "1900-02-28 00:00:00", "1900-01-01 00:00:00",
                             "2100-02-29 00:00:00", "2024-13-01 00:00:00", "2024-00-10 00:00:00",
                             "2024-04-31 00:00:00", "2024-01-00 00:00:00", "2024-1-01 00:00:00",
                             "2024-01-01 1x:00:00", "2024-01-01 -1:00:00", "2024/01/01 00:00:00",
                             "2024-01-01 00:00:00 ", "", "0000-00-00 00:00:0"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(logicError(text), std::string("Wrong date time format: ") + text);
    }
}

TEST(DateTimeConvert, ToTimeRangeAndCarry)
{
    struct Case {
        const char* text;
        std::int64_t seconds;
    };
    for (const Case& c : {Case{"1970-01-01 00:00:00", 0}, Case{"1970-01-02 00:00:01", 86401},
                          Case{"2024-02-29 12:00:00", 1709208000}, Case{"3000-12-31 23:59:59", kLastSecond},
                          Case{"3000-12-31 24:00:00", -1}, Case{"1969-12-31 23:59:59", -1},
                          Case{kNull, -1}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CDateTime::toTime(CStringUtf8(c.text)), c.seconds);
    }
    EXPECT_EQ(CDateTime::toTime(CStringUtf8("2024-01-01 25:00:00")),
              CDateTime::toTime(CStringUtf8("2024-01-02 01:00:00")));
    EXPECT_EQ(CDateTime::toTime(CStringUtf8("2024-12-31 23:59:60")),
              CDateTime::toTime(CStringUtf8("2025-01-01 00:00:00")));
    EXPECT_THROW(CDateTime::toTime(CStringUtf8("bad")), vb::ELogicError);
}

TEST(DateTimeConvert, FromTimeCalendarAndSeconds)
{
    EXPECT_EQ(CDateTime::fromTime(0), "1970-01-01 00:00:00");
    EXPECT_EQ(CDateTime::fromTime(1709208000), "2024-02-29 12:00:00");
    EXPECT_EQ(CDateTime::fromTime(kLastSecond), "3000-12-31 23:59:59");
    EXPECT_EQ(CDateTime::fromTime(kLastSecond + 1), kNull);
    EXPECT_EQ(CDateTime::fromTime(-1), kNull);
    EXPECT_EQ(CDateTime::fromTime(std::numeric_limits<std::int64_t>::max()), kNull);

    for (std::int64_t t = 0; t < kLastSecond; t += 987654321) {
        const CStringUtf8 text = CDateTime::fromTime(t);
        EXPECT_EQ(CDateTime::toTime(text), t) << text.c_str();
    }

    EXPECT_EQ(CDateTime::fromCalendar({}), kNull);
    EXPECT_EQ(CDateTime::fromCalendar({2024, 3, 5, 7, 8, 9}), "2024-03-05 07:08:09");
    EXPECT_EQ(CDateTime::format({987, 12, 31, 23, 59, 59}), "987-12-31 23:59:59"); // year not padded

    EXPECT_EQ(CDateTime::fromSeconds(59.999), "1970-01-01 00:00:59");
    EXPECT_EQ(CDateTime::fromSeconds(1709208000.5), "2024-02-29 12:00:00");
    EXPECT_EQ(CDateTime::fromSeconds(-0.5), "1970-01-01 00:00:00"); // truncated toward zero
    EXPECT_EQ(CDateTime::fromSeconds(-1.5), kNull);
    EXPECT_EQ(CDateTime::fromSeconds(1e300), kNull);
    EXPECT_EQ(CDateTime::fromSeconds(std::numeric_limits<double>::quiet_NaN()), kNull);
}

TEST(DateTimeArithmetic, AddSeconds)
{
    EXPECT_EQ(CDateTime::addSeconds(CStringUtf8(kNull), 100), kNull);
    EXPECT_EQ(CDateTime::addSeconds(CStringUtf8("1970-01-01 00:00:10"), -20), kNull);
    EXPECT_EQ(CDateTime::addSeconds(CStringUtf8("2024-02-28 23:59:59"), 1), "2024-02-29 00:00:00");
    EXPECT_EQ(CDateTime::addSeconds(CStringUtf8("3000-12-31 23:59:59"), 1), kNull);
    EXPECT_EQ(CDateTime::addSeconds(CStringUtf8("3000-12-31 23:59:59"), std::numeric_limits<std::int32_t>::min()),
              CDateTime::fromTime(kLastSecond + std::numeric_limits<std::int32_t>::min()));
    EXPECT_EQ(CDateTime::addSeconds64(CStringUtf8("2024-01-01 00:00:00"), std::numeric_limits<std::int64_t>::max()),
              kNull);
    EXPECT_THROW(CDateTime::addSeconds(CStringUtf8("2024-01-01"), 1), vb::ELogicError);
}

TEST(DateTimeArithmetic, TimeDiffChecksAndSaturates)
{
    EXPECT_EQ(vb::timeDiff(CStringUtf8("2024-01-01 00:01:00"), CStringUtf8("2024-01-01 00:00:00")), 60);
    EXPECT_EQ(vb::timeDiff(CStringUtf8("2024-01-01 00:00:00"), CStringUtf8("2024-01-01 00:01:00")), -60);

    struct Case {
        const char* a;
        const char* b;
        const char* named;
    };
    for (const Case& c : {Case{kNull, "2024-01-01 00:00:00", kNull}, Case{"2024-01-01 00:00:00", kNull, kNull},
                          Case{"1969-01-01 00:00:00", kNull, "1969-01-01 00:00:00"}}) {
        try {
            vb::timeDiff(CStringUtf8(c.a), CStringUtf8(c.b));
            ADD_FAILURE() << "no error for " << c.a << " / " << c.b;
        } catch (const vb::EInvalidArgument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("timeDiff wrong argument: ") + c.named);
        }
    }

    // More than 68 years apart: the 32-bit result clamps instead of wrapping around.
    const CStringUtf8 first("1970-01-01 00:00:00");
    const CStringUtf8 last("3000-12-31 23:59:59");
    EXPECT_EQ(vb::timeDiff(last, first), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(vb::timeDiff(first, last), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(vb::timeDiff64(last, first), kLastSecond);
    EXPECT_EQ(vb::timeDiff(CStringUtf8("2038-01-19 03:14:07"), first), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(vb::timeDiff(CStringUtf8("2038-01-19 03:14:06"), first), std::numeric_limits<std::int32_t>::max() - 1);
}

TEST(DateTimeValue, OperatorsAndEquality)
{
    CDateTime t(CStringUtf8("2024-01-01 00:00:00"));
    t += 1999ms;
    EXPECT_EQ(t.text(), "2024-01-01 00:00:01");
    t += -1999ms;
    EXPECT_EQ(t.text(), "2024-01-01 00:00:00");
    t -= 61000ms;
    EXPECT_EQ(t.text(), "2023-12-31 23:58:59");
    t -= -999ms;
    EXPECT_EQ(t.text(), "2023-12-31 23:58:59");

    const CDateTime later(CStringUtf8("2024-01-01 00:00:00"));
    EXPECT_EQ(later - t, 61000ms);
    EXPECT_EQ(t - later, -61000ms);
    // The millisecond difference is exact, also beyond the 32-bit range of seconds.
    EXPECT_EQ(CDateTime(CStringUtf8("3000-12-31 23:59:59")) - CDateTime(CStringUtf8("1970-01-01 00:00:00")),
              std::chrono::milliseconds(kLastSecond * 1000));
    EXPECT_THROW((void)(CDateTime() - later), vb::EInvalidArgument);

    CDateTime big(CStringUtf8("1970-01-01 00:00:00"));
    big += std::chrono::milliseconds(std::int64_t{3000000000} * 1000); // beyond int32 seconds: no wrap
    EXPECT_EQ(big.text(), CDateTime::fromTime(3000000000));

    const CDateTime empty{CStringUtf8()};
    const CDateTime null;
    EXPECT_EQ(null.text(), kNull);
    EXPECT_TRUE(empty == null);
    EXPECT_FALSE(empty.isValid());
    EXPECT_FALSE(null.isValid());
    EXPECT_TRUE(later.isValid());
    EXPECT_FALSE(later == null);
    EXPECT_FALSE(null == later);
    EXPECT_TRUE(later == CDateTime(CStringUtf8("2024-01-01 00:00:00")));
    EXPECT_FALSE(later == t);

    CDateTime stillNull;
    stillNull += 5000ms;
    EXPECT_EQ(stillNull.text(), kNull);
    EXPECT_EQ(&CDateTime::nullDateTime(), &CDateTime::nullDateTime());
}

class InstalledTimeSource : public ::testing::Test {
protected:
    void TearDown() override { vb::setTimeSource({}); }
};

TEST_F(InstalledTimeSource, NowFollowsTheSource)
{
    vb::setTimeSource([] { return std::int64_t{1700000000123}; });
    EXPECT_EQ(vb::utcNowAsString(), "2023-11-14 22:13:20");
    EXPECT_EQ(CDateTime::now().text(), "2023-11-14 22:13:20");
    EXPECT_DOUBLE_EQ(CDateTime::nowSeconds(), 1700000000.123);
    EXPECT_EQ(vb::utcNowMillis(), 1700000000123);

    vb::setTimeSource({});
    const std::int64_t before = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::system_clock::now().time_since_epoch()).count();
    const double seconds = CDateTime::nowSeconds();
    EXPECT_GE(seconds * 1000.0, static_cast<double>(before) - 1.0);
    EXPECT_TRUE(CDateTime::now().isValid());
    EXPECT_NO_THROW(CDateTime::parse(vb::utcNowAsString()));
}

TEST(Clock, TicksAreMonotonicMilliseconds)
{
    EXPECT_EQ(vb::getTicksPerSecond(), 1000);
    std::int64_t previous = vb::getTicks();
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t now = vb::getTicks();
        ASSERT_GE(now, previous);
        previous = now;
    }
}

} // namespace
