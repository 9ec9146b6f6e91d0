// Number texts of CStringUtf8. Nothing here depends on the process locale:
// formatting uses std::to_chars, parsing the "C" locale object explicitly.
#include "base/CStringUtf8.h"

#include "base/Exceptions.h"
#include "base/Utf8Tables.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace vex::base {

namespace {

constexpr const char* kRadixError = "CStringUtf8::from*: radix should be in range [2-36]";

// Digits of `magnitude`, right to left, into the end of `buffer`; returns the first digit.
char* writeDigits(std::uint64_t magnitude, std::uint32_t radix, char* bufferEnd)
{
    char* p = bufferEnd;
    do {
        *--p = detail::kCharTables.digits[magnitude % radix];
        magnitude /= radix;
    } while (magnitude != 0);
    return p;
}

CStringUtf8 radixText(std::uint64_t magnitude, bool negative, std::uint32_t radix)
{
    if (radix < 2 || radix > 36) throw EInvalidArgument(kRadixError);
    char buffer[72];
    char* first = writeDigits(magnitude, radix, buffer + sizeof(buffer));
    if (negative) *--first = '-';
    return CStringUtf8(first, static_cast<std::size_t>(buffer + sizeof(buffer) - first));
}

std::uint64_t magnitudeOf(std::int64_t value)
{
    return value < 0 ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

locale_t cLocale()
{
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Whitespace that the C library's conversions skip in the "C" locale.
bool isCSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

[[noreturn]] void conversionError(const char* type, const CStringUtf8& text, const char* problem)
{
    CStringUtf8 message(256);
    message.append("CStringUtf8 conversion to ").append(type).append(": '").append(text).append("' ").append(problem);
    throw EConversionException(message);
}

// Runs the C library's conversion in the "C" locale and refuses an empty text
// or one that is not used up to its end.
template <class Convert>
auto convertWhole(const CStringUtf8& text, const char* type, Convert convert)
{
    if (text.empty()) conversionError(type, text, "has bad format");
    char* stop = nullptr;
    errno = 0;
    const auto value = convert(text.c_str(), &stop);
    const bool rangeError = errno == ERANGE;
    if (stop == text.c_str() || stop != text.end()) conversionError(type, text, "has bad format");
    return std::pair{value, rangeError};
}

std::int64_t parseSigned(const CStringUtf8& text, int radix, const char* type, bool& rangeError)
{
    const auto [value, range] = convertWhole(text, type, [radix](const char* s, char** stop) {
        return static_cast<std::int64_t>(::strtoll_l(s, stop, radix, cLocale()));
    });
    rangeError = range;
    return value;
}

// The unsigned conversions of the C library negate a text with a minus sign
// instead of refusing it; any minus after leading white space is refused here.
std::uint64_t parseUnsigned(const CStringUtf8& text, int radix, const char* type, bool& rangeError)
{
    const char* p = text.c_str();
    while (isCSpace(*p)) ++p;
    if (*p == '-') conversionError(type, text, "has bad format");
    const auto [value, range] = convertWhole(text, type, [radix](const char* s, char** stop) {
        return static_cast<std::uint64_t>(::strtoull_l(s, stop, radix, cLocale()));
    });
    rangeError = range;
    return value;
}

} // namespace

CStringUtf8 CStringUtf8::fromInt32(std::int32_t value, std::uint32_t radix)
{
    return radixText(magnitudeOf(value), value < 0, radix);
}

CStringUtf8 CStringUtf8::fromInt64(std::int64_t value, std::uint32_t radix)
{
    return radixText(magnitudeOf(value), value < 0, radix);
}

CStringUtf8 CStringUtf8::fromUInt32(std::uint32_t value, std::uint32_t radix)
{
    return radixText(value, false, radix);
}

CStringUtf8 CStringUtf8::fromUInt64(std::uint64_t value, std::uint32_t radix)
{
    return radixText(value, false, radix);
}

CStringUtf8& CStringUtf8::appendInt64(std::int64_t value)
{
    char buffer[24];
    char* first = writeDigits(magnitudeOf(value), 10, buffer + sizeof(buffer));
    if (value < 0) *--first = '-';
    appendBytes(first, static_cast<std::size_t>(buffer + sizeof(buffer) - first));
    return *this;
}

CStringUtf8& CStringUtf8::appendUInt64(std::uint64_t value)
{
    char buffer[24];
    char* first = writeDigits(value, 10, buffer + sizeof(buffer));
    appendBytes(first, static_cast<std::size_t>(buffer + sizeof(buffer) - first));
    return *this;
}

CStringUtf8& CStringUtf8::fromUInt32Decimal(std::uint32_t value)
{
    return appendUInt64(value);
}

CStringUtf8 CStringUtf8::fromDouble(double value)
{
    return fromDouble(value, 13);
}

CStringUtf8 CStringUtf8::fromDouble(double value, std::int32_t precision)
{
    // Same digits as printf "%.*g" in the "C" locale; a negative precision means 6.
    if (precision < 0) precision = 6;
    // A double has at most 767 significant decimal digits; more only adds zeros that %g drops.
    if (precision > 800) precision = 800;
    char buffer[832];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, precision);
    if (result.ec != std::errc()) return CStringUtf8("nan");
    return CStringUtf8(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

std::int32_t CStringUtf8::toInt32(std::int32_t radix) const
{
    bool rangeError = false;
    const std::int64_t value = parseSigned(*this, radix, "int32", rangeError);
    // Explicit check: the 64-bit read accepts values beyond 32 bits.
    if (rangeError || value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min())
        conversionError("int32", *this, "overflow");
    return static_cast<std::int32_t>(value);
}

std::int64_t CStringUtf8::toInt64(std::int32_t radix) const
{
    bool rangeError = false;
    const std::int64_t value = parseSigned(*this, radix, "int64", rangeError);
    if (rangeError &&
        (value == std::numeric_limits<std::int64_t>::max() || value == std::numeric_limits<std::int64_t>::min()))
        conversionError("int64", *this, "overflow");
    return value;
}

std::uint32_t CStringUtf8::toUInt32(std::int32_t radix) const
{
    bool rangeError = false;
    const std::uint64_t value = parseUnsigned(*this, radix, "uint32", rangeError);
    if (rangeError || value > std::numeric_limits<std::uint32_t>::max()) conversionError("uint32", *this, "overflow");
    return static_cast<std::uint32_t>(value);
}

std::uint64_t CStringUtf8::toUInt64(std::int32_t radix) const
{
    bool rangeError = false;
    const std::uint64_t value = parseUnsigned(*this, radix, "uint64", rangeError);
    if (rangeError && value == std::numeric_limits<std::uint64_t>::max()) conversionError("uint64", *this, "overflow");
    return value;
}

double CStringUtf8::toFloat() const
{
    const auto [value, rangeError] = convertWhole(*this, "float", [](const char* s, char** stop) {
        return ::strtod_l(s, stop, cLocale());
    });
    // Underflow also sets the range error but keeps its tiny or zero value.
    if (rangeError && std::isinf(value)) conversionError("float", *this, "overflow");
    return value;
}

} // namespace vex::base
