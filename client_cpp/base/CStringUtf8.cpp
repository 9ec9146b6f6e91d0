#include "base/CStringUtf8.h"

#include "base/Exceptions.h"
#include "base/Utf8Tables.h"

#include <cstring>
#include <ostream>
#include <utility>

namespace vex::base {

namespace {

constexpr std::size_t kUnbounded = static_cast<std::size_t>(-1);

// Length of the valid UTF-8 text that starts at `p` and ends at the first NUL.
std::size_t validatedCStringLength(const char* p)
{
    const std::size_t length = std::strlen(p);
    detail::validateUtf8(p, length);
    return length;
}

bool isHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// First pass over UTF-16 input: checks the surrogates and returns the UTF-8 size.
std::size_t measureUtf16(const char16_t* text)
{
    std::size_t bytes = 0;
    for (const char16_t* p = text; *p != 0; ++p) {
        std::uint32_t cp = *p;
        if (isHighSurrogate(*p)) {
            if (!isLowSurrogate(p[1])) throw EUcs2EncodingException();
            cp = (((cp & 0x3FFu) << 10) | (p[1] & 0x3FFu)) + 0x10000u;
            ++p;
        } else if (isLowSurrogate(*p)) {
            throw EUcs2EncodingException();
        }
        bytes += CStringUtf8::encodedLength(cp);
    }
    return bytes;
}

// Second pass: writes the UTF-8 form of already checked input.
void encodeUtf16(const char16_t* text, char* out)
{
    for (const char16_t* p = text; *p != 0; ++p) {
        std::uint32_t cp = *p;
        if (isHighSurrogate(*p)) {
            cp = (((cp & 0x3FFu) << 10) | (p[1] & 0x3FFu)) + 0x10000u;
            ++p;
        }
        out += CStringUtf8::encodeChar(cp, out);
    }
}

} // namespace

// --- construction ------------------------------------------------------------

CStringUtf8::CStringUtf8(std::size_t capacity)
{
    resetToInline();
    if (capacity > kInlineSize) reserve(capacity);
}

CStringUtf8::CStringUtf8(const char* text)
{
    resetToInline();
    if (text != nullptr) assignBytes(text, validatedCStringLength(text));
}

CStringUtf8::CStringUtf8(const char* data, std::size_t length)
{
    resetToInline();
    detail::validateUtf8(data, length);
    assignBytes(data, length);
}

CStringUtf8::CStringUtf8(const char* first, const char* last)
{
    resetToInline();
    initFromUTF8Range(first, last);
}

CStringUtf8::CStringUtf8(const char16_t* text)
{
    resetToInline();
    if (text != nullptr) assignUtf16(text);
}

CStringUtf8& CStringUtf8::operator=(const char* text)
{
    if (text == m_begin) return *this;
    if (text == nullptr) {
        clear();
        return *this;
    }
    assignBytes(text, validatedCStringLength(text));
    return *this;
}

CStringUtf8& CStringUtf8::operator=(const char16_t* text)
{
    if (text == nullptr)
        clear();
    else
        assignUtf16(text);
    return *this;
}

void CStringUtf8::initFromUTF8Range(const char* first, const char* last)
{
    if (first > last) throw EInvalidArgument("CStringUtf8::initFromUTF8Range: startUtf8>endUtf8");
    assignBytes(first, detail::validUtf8Prefix(first, last));
}

void CStringUtf8::clear() noexcept
{
    m_end = m_begin;
    *m_end = 0;
}

void CStringUtf8::reserve(std::size_t capacity)
{
    if (capacity <= this->capacity()) return;
    const std::size_t len = size();
    char* buffer = new char[capacity];
    std::memcpy(buffer, m_begin, len + 1);
    if (!usesInline()) delete[] m_begin;
    m_begin = buffer;
    m_end = buffer + len;
    m_capEnd = buffer + capacity;
}

// The old buffer is released only after the copy, so `data` may point into this text.
void CStringUtf8::assignBytes(const char* data, std::size_t length)
{
    if (length + 1 <= capacity()) {
        // An empty text may come as a null pointer, which memmove must never see.
        if (length != 0)
            std::memmove(m_begin, data, length);
        m_end = m_begin + length;
        *m_end = 0;
        return;
    }
    char* buffer = new char[length + 1];
    std::memcpy(buffer, data, length);
    buffer[length] = 0;
    if (!usesInline()) delete[] m_begin;
    m_begin = buffer;
    m_end = buffer + length;
    m_capEnd = buffer + length + 1;
}

std::size_t CStringUtf8::grownCapacity(std::size_t needed) const noexcept
{
    std::size_t newCapacity = capacity() < kInlineSize ? kInlineSize : capacity();
    while (newCapacity < needed) newCapacity *= 2;
    return newCapacity;
}

void CStringUtf8::appendBytes(const char* data, std::size_t length)
{
    // An empty view may carry a null pointer, which memmove/memcpy must never see.
    if (length == 0)
        return;
    const std::size_t len = size();
    const std::size_t needed = len + length + 1;
    if (needed <= capacity()) {
        std::memmove(m_end, data, length);
        m_end += length;
        *m_end = 0;
        return;
    }
    const std::size_t newCapacity = grownCapacity(needed);
    char* buffer = new char[newCapacity];
    std::memcpy(buffer, m_begin, len);
    std::memcpy(buffer + len, data, length);
    buffer[len + length] = 0;
    if (!usesInline()) delete[] m_begin;
    m_begin = buffer;
    m_end = buffer + len + length;
    m_capEnd = buffer + newCapacity;
}

void CStringUtf8::assignUtf16(const char16_t* text)
{
    const std::size_t bytes = measureUtf16(text);
    if (bytes + 1 <= capacity()) {
        encodeUtf16(text, m_begin);
        m_end = m_begin + bytes;
        *m_end = 0;
        return;
    }
    CStringUtf8 result(bytes + 1);
    encodeUtf16(text, result.m_begin);
    result.m_end = result.m_begin + bytes;
    *result.m_end = 0;
    *this = std::move(result);
}

// --- appending ------------------------------------------------------------------

CStringUtf8& CStringUtf8::append(const CStringUtf8& other)
{
    appendBytes(other.m_begin, other.size());
    return *this;
}

CStringUtf8& CStringUtf8::append(const char* text)
{
    if (text != nullptr) appendBytes(text, std::strlen(text));
    return *this;
}

CStringUtf8& CStringUtf8::append(const char* data, std::size_t length)
{
    appendBytes(data, length);
    return *this;
}

CStringUtf8& CStringUtf8::append(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0 || byte > 127) throw EAnsiEncodingException();
    appendBytes(&c, 1);
    return *this;
}

CStringUtf8& CStringUtf8::append(const char16_t* text)
{
    if (text == nullptr) return *this;
    const std::size_t bytes = measureUtf16(text);
    const std::size_t needed = size() + bytes + 1;
    if (needed > capacity()) reserve(grownCapacity(needed));
    encodeUtf16(text, m_end);
    m_end += bytes;
    *m_end = 0;
    return *this;
}

CStringUtf8& CStringUtf8::appendCodePoint(std::uint32_t codePoint)
{
    char buffer[6];
    const std::size_t n = encodeChar(codePoint, buffer);
    appendBytes(buffer, n);
    return *this;
}

CStringUtf8& CStringUtf8::appendChar(const char* position)
{
    appendBytes(position, detail::checkedUtf8Sequence(position, kUnbounded));
    return *this;
}

CStringUtf8& CStringUtf8::appendXmlEscaped(const CStringUtf8& source)
{
    const char* run = source.m_begin;
    const char* p = run;
    for (; *p != 0; ++p) {
        const char* entity = nullptr;
        switch (*p) {
        case '\n': entity = "&#10;"; break;
        case '\r': entity = "&#13;"; break;
        case '"': entity = "&quot;"; break;
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        default: continue;
        }
        appendBytes(run, static_cast<std::size_t>(p - run));
        append(entity);
        run = p + 1;
    }
    appendBytes(run, static_cast<std::size_t>(p - run));
    return *this;
}

// --- characters -------------------------------------------------------------------

std::uint32_t CStringUtf8::decodeChar(const char* position)
{
    static constexpr std::uint8_t kLeadMask[7] = {0, 0x7F, 0x1F, 0x0F, 0x07, 0x03, 0x01};
    const unsigned n = detail::leadLength(*position);
    if (n == 0) throw EUtf8EncodingException();
    if (n > 6) throw EInternalEncodingException();
    std::uint32_t cp = static_cast<unsigned char>(position[0]) & kLeadMask[n];
    for (unsigned i = 1; i < n; ++i) {
        if (!detail::isContinuation(position[i])) throw EUtf8EncodingException();
        cp = (cp << 6) | (static_cast<unsigned char>(position[i]) & 0x3Fu);
    }
    return cp;
}

std::size_t CStringUtf8::encodedLength(std::uint32_t codePoint)
{
    if (codePoint < 0x80u) return 1;
    if (codePoint < 0x800u) return 2;
    if (codePoint < 0x10000u) return 3;
    if (codePoint < 0x200000u) return 4;
    if (codePoint < 0x4000000u) return 5;
    if (codePoint < 0x80000000u) return 6;
    throw EUcs4EncodingException();
}

std::size_t CStringUtf8::encodeChar(std::uint32_t codePoint, char* out)
{
    static constexpr std::uint8_t kLeadPrefix[7] = {0, 0x00, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
    const std::size_t n = encodedLength(codePoint);
    for (std::size_t i = n - 1; i > 0; --i) {
        out[i] = static_cast<char>(0x80u | (codePoint & 0x3Fu));
        codePoint >>= 6;
    }
    out[0] = static_cast<char>(kLeadPrefix[n] | codePoint);
    return n;
}

std::strong_ordering CStringUtf8::compareBytes(std::string_view a, std::string_view b) noexcept
{
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
    if (c != 0) return c < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
    return a.size() <=> b.size();
}

std::ostream& operator<<(std::ostream& out, const CStringUtf8& text)
{
    return out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// --- concatenation ------------------------------------------------------------------

CStringUtf8 operator+(const CStringUtf8& a, const CStringUtf8& b)
{
    CStringUtf8 result(a.size() + b.size() + 1);
    result.append(a).append(b);
    return result;
}

CStringUtf8 operator+(const char* a, const CStringUtf8& b)
{
    CStringUtf8 result(a);
    result.append(b);
    return result;
}

CStringUtf8 operator+(const CStringUtf8& a, const char* b)
{
    CStringUtf8 result(a);
    result.append(b);
    return result;
}

CStringUtf8 operator+(const CStringUtf8& a, char c)
{
    CStringUtf8 result(a);
    result.append(c);
    return result;
}

CStringUtf8 operator+(const CStringUtf8& a, char32_t codePoint)
{
    CStringUtf8 result(a);
    result.appendCodePoint(static_cast<std::uint32_t>(codePoint));
    return result;
}

} // namespace vex::base
