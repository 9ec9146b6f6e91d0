#include "base/CDateTime.h"

#include "base/Clock.h"
#include "base/Exceptions.h"

#include <cmath>
#include <ctime>
#include <limits>

namespace vex::base {

namespace {

constexpr std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// 3000-12-31 23:59:59 UTC
constexpr std::int64_t kMaxTime = daysFromCivil(3001, 1, 1) * 86400 - 1;
static_assert(kMaxTime == 32535215999);

bool isLeapYear(std::int32_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t daysInMonth(std::int32_t year, std::int32_t month)
{
    static constexpr std::int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

[[noreturn]] void formatError(const CStringUtf8& text)
{
    throw ELogicError("Wrong date time format: " + text);
}

// Digits at [pos, pos + count) as a number; -1 when any is not 0-9.
std::int32_t readDigits(const CStringUtf8& text, std::size_t pos, std::size_t count)
{
    std::int32_t value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        const char c = text.data()[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

void appendTwoDigits(CStringUtf8& out, std::int32_t value)
{
    if (value >= 0 && value < 10) out.append('0');
    out.append(value);
}

CStringUtf8 textOfBrokenDown(const std::tm& tm)
{
    return CDateTime::fromCalendar(
        {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec});
}

bool isNullLike(const CStringUtf8& text)
{
    return text.empty() || text == CDateTime::nullDateTime();
}

} // namespace

CDateTime::CDateTime() : m_text(nullDateTime()) {}

CDateTime CDateTime::now()
{
    return CDateTime(utcNowAsString());
}

const CStringUtf8& CDateTime::nullDateTime()
{
    static const CStringUtf8 text("0000-00-00 00:00:00");
    return text;
}

double CDateTime::nowSeconds()
{
    return static_cast<double>(utcNowMillis()) / 1000.0;
}

bool CDateTime::isValid() const noexcept
{
    return !isNullLike(m_text);
}

CDateTime::Calendar CDateTime::parse(const CStringUtf8& text)
{
    if (text == nullDateTime()) return {};
    if (text.size() != 19 || text.data()[4] != '-' || text.data()[7] != '-') formatError(text);
    const Calendar c{readDigits(text, 0, 4),  readDigits(text, 5, 2),  readDigits(text, 8, 2),
                     readDigits(text, 11, 2), readDigits(text, 14, 2), readDigits(text, 17, 2)};
    if (c.hour < 0 || c.minute < 0 || c.second < 0) formatError(text);
    if (c.year <= 1900 || c.month < 1 || c.month > 12) formatError(text);
    if (c.day < 1 || c.day > daysInMonth(c.year, c.month)) formatError(text);
    return c;
}

std::int64_t CDateTime::toTime(const CStringUtf8& text)
{
    const Calendar c = parse(text);
    if (c.year == 0) return -1;
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour; // hours, minutes and seconds beyond range carry over
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    const std::int64_t seconds = ::timegm(&tm);
    return seconds < 0 || seconds > kMaxTime ? -1 : seconds;
}

CStringUtf8 CDateTime::fromTime(std::int64_t seconds)
{
    if (seconds < 0 || seconds > kMaxTime) return nullDateTime();
    const auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (::gmtime_r(&t, &tm) == nullptr) return nullDateTime();
    return textOfBrokenDown(tm);
}

CStringUtf8 CDateTime::fromCalendar(const Calendar& fields)
{
    if (fields == Calendar{}) return nullDateTime();
    CStringUtf8 text;
    text.append(fields.year).append('-');
    appendTwoDigits(text, fields.month);
    text.append('-');
    appendTwoDigits(text, fields.day);
    text.append(' ');
    appendTwoDigits(text, fields.hour);
    text.append(':');
    appendTwoDigits(text, fields.minute);
    text.append(':');
    appendTwoDigits(text, fields.second);
    return text;
}

CStringUtf8 CDateTime::fromSeconds(double seconds)
{
    const double millis = std::trunc(seconds * 1000.0);
    constexpr double kLimit = 1e15; // far beyond the range, well inside int64
    if (!(millis > -kLimit && millis < kLimit)) return nullDateTime();
    return fromTime(static_cast<std::int64_t>(millis) / 1000);
}

CStringUtf8 CDateTime::addSeconds(const CStringUtf8& text, std::int32_t seconds)
{
    return addSeconds64(text, seconds);
}

CStringUtf8 CDateTime::addSeconds64(const CStringUtf8& text, std::int64_t seconds)
{
    if (text == nullDateTime()) return nullDateTime();
    const std::int64_t base = toTime(text);
    if (base == -1) return nullDateTime();
    // base is within [0, kMaxTime]; keep the sum from overflowing before the range check.
    if (seconds > kMaxTime || seconds < -kMaxTime) return nullDateTime();
    return fromTime(base + seconds);
}

std::chrono::milliseconds CDateTime::operator-(const CDateTime& other) const
{
    // The full 64-bit difference: milliseconds hold it without clamping.
    return std::chrono::milliseconds(timeDiff64(m_text, other.m_text) * 1000);
}

CDateTime& CDateTime::operator+=(std::chrono::milliseconds delta)
{
    m_text = addSeconds64(m_text, delta.count() / 1000);
    return *this;
}

CDateTime& CDateTime::operator-=(std::chrono::milliseconds delta)
{
    m_text = addSeconds64(m_text, -(delta.count() / 1000));
    return *this;
}

bool CDateTime::operator==(const CDateTime& other) const noexcept
{
    const bool nullA = isNullLike(m_text);
    const bool nullB = isNullLike(other.m_text);
    if (nullA || nullB) return nullA && nullB;
    return m_text == other.m_text;
}

CStringUtf8 utcNowAsString()
{
    const std::int64_t millis = utcNowMillis();
    const auto t = static_cast<std::time_t>(millis >= 0 ? millis / 1000 : -((-millis + 999) / 1000));
    std::tm tm{};
    if (::gmtime_r(&t, &tm) == nullptr) throw ELogicError("The call to gmtime_s in utcNowAsString() has failed.");
    return textOfBrokenDown(tm);
}

std::int64_t timeDiff64(const CStringUtf8& a, const CStringUtf8& b)
{
    const std::int64_t ta = CDateTime::toTime(a);
    if (ta == -1) throw EInvalidArgument("timeDiff wrong argument: " + a);
    const std::int64_t tb = CDateTime::toTime(b);
    if (tb == -1) throw EInvalidArgument("timeDiff wrong argument: " + b);
    return ta - tb;
}

std::int32_t timeDiff(const CStringUtf8& a, const CStringUtf8& b)
{
    // More than about 68 years does not fit in 32 bits: clamp instead of wrapping.
    const std::int64_t d = timeDiff64(a, b);
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(d > kMax ? kMax : d < kMin ? kMin : d);
}

} // namespace vex::base
