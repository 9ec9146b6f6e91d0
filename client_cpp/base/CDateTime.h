#pragma once

#include "base/CStringUtf8.h"

#include <chrono>
#include <cstdint>

namespace vex::base {

// A UTC point in time held as its text "YYYY-MM-DD hh:mm:ss"; the null value is
// "0000-00-00 00:00:00". Arithmetic converts to seconds since 1970, valid from
// 1970-01-01 00:00:00 to 3000-12-31 23:59:59.
class CDateTime {
public:
    struct Calendar {
        std::int32_t year = 0;
        std::int32_t month = 0;
        std::int32_t day = 0;
        std::int32_t hour = 0;
        std::int32_t minute = 0;
        std::int32_t second = 0;
        friend bool operator==(const Calendar&, const Calendar&) = default;
    };

    CDateTime();
    explicit CDateTime(const CStringUtf8& text) : m_text(text) {}

    static CDateTime now();
    static const CStringUtf8& nullDateTime();
    static double nowSeconds(); // seconds since 1970 with a millisecond fraction

    const CStringUtf8& text() const noexcept { return m_text; }
    bool isValid() const noexcept;

    // ELogicError "Wrong date time format: <text>" on a malformed text.
    static Calendar parse(const CStringUtf8& text);
    // -1 outside the conversion range (the null text included).
    static std::int64_t toTime(const CStringUtf8& text);
    // The null text when `seconds` is outside the conversion range.
    static CStringUtf8 fromTime(std::int64_t seconds);
    static CStringUtf8 fromCalendar(const Calendar& fields);
    static CStringUtf8 format(const Calendar& fields) { return fromCalendar(fields); }
    static CStringUtf8 fromSeconds(double seconds);
    static CStringUtf8 addSeconds(const CStringUtf8& text, std::int32_t seconds);
    static CStringUtf8 addSeconds64(const CStringUtf8& text, std::int64_t seconds);

    std::chrono::milliseconds operator-(const CDateTime& other) const;
    CDateTime& operator+=(std::chrono::milliseconds delta);
    CDateTime& operator-=(std::chrono::milliseconds delta);
    bool operator==(const CDateTime& other) const noexcept;

private:
    CStringUtf8 m_text;
};

// The current UTC time as a date-time text.
CStringUtf8 utcNowAsString();

// toTime(a) - toTime(b) in seconds; EInvalidArgument "timeDiff wrong argument: <text>"
// for a text outside the conversion range. timeDiff saturates at the int32 limits.
std::int64_t timeDiff64(const CStringUtf8& a, const CStringUtf8& b);
std::int32_t timeDiff(const CStringUtf8& a, const CStringUtf8& b);

} // namespace vex::base
