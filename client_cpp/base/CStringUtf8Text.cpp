// Character-walking operations of CStringUtf8: counting, searching, cutting,
// case mapping and UTF-16 output. Walks stop at the first NUL.
#include "base/CStringUtf8.h"

#include "base/Exceptions.h"
#include "base/Utf8Tables.h"

#include <cstring>

namespace vex::base {

// Steps one character; never past the terminating NUL, even for bytes that
// were appended without validation.
const char* CStringUtf8::nextChar(const char* p) const noexcept
{
    unsigned n = detail::leadLength(*p);
    if (n == 0) n = 1;
    const auto left = static_cast<std::size_t>(m_end - p);
    return p + (n < left ? n : left);
}

std::size_t CStringUtf8::length() const
{
    std::size_t count = 0;
    for (const char* p = m_begin; p < m_end && *p != 0; p = nextChar(p)) ++count;
    return count;
}

bool CStringUtf8::isAnsi() const noexcept
{
    for (const char* p = m_begin; p < m_end; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if (b == 0 || b > 127) return false;
    }
    return true;
}

const char* CStringUtf8::find(std::uint32_t codePoint, const char* from) const
{
    for (const char* p = from; p < m_end && *p != 0; p = nextChar(p))
        if (decodeChar(p) == codePoint) return p;
    return m_end;
}

const char* CStringUtf8::find(const CStringUtf8& pattern, const char* from) const
{
    if (pattern.empty() || *pattern.m_begin == 0) return m_end;
    for (const char* candidate = from; candidate < m_end && *candidate != 0;
         candidate = nextChar(candidate)) {
        const char* t = candidate;
        const char* q = pattern.m_begin;
        while (t < m_end && *t != 0 && decodeChar(t) == decodeChar(q)) {
            t = nextChar(t);
            q = pattern.nextChar(q);
            if (q >= pattern.m_end || *q == 0) return candidate;
        }
    }
    return m_end;
}

bool CStringUtf8::startsWith(const CStringUtf8& pattern) const noexcept
{
    return pattern.size() <= size() && std::memcmp(m_begin, pattern.m_begin, pattern.size()) == 0;
}

bool CStringUtf8::endsWith(const CStringUtf8& pattern) const noexcept
{
    return pattern.size() <= size() &&
           std::memcmp(m_end - pattern.size(), pattern.m_begin, pattern.size()) == 0;
}

CStringUtf8 CStringUtf8::substring(const char* from, const char* to) const
{
    return CStringUtf8(from, to);
}

CStringUtf8 CStringUtf8::mid(std::size_t position, std::size_t count) const
{
    const char* first = m_begin;
    for (; position > 0 && first < m_end && *first != 0; --position) first = nextChar(first);
    const char* last = first;
    for (; count > 0 && last < m_end && *last != 0; --count) last = nextChar(last);
    CStringUtf8 result;
    result.assignBytes(first, static_cast<std::size_t>(last - first));
    return result;
}

CStringUtf8 CStringUtf8::right(std::size_t count) const
{
    const std::size_t len = length();
    return count >= len ? *this : mid(len - count, count);
}

std::vector<CStringUtf8> CStringUtf8::split(const CStringUtf8& separator) const
{
    std::vector<CStringUtf8> pieces;
    const std::size_t k = separator.length();
    const char* pos = m_begin;
    if (k != 0) {
        for (const char* match = find(separator, pos); match != m_end; match = find(separator, pos)) {
            CStringUtf8 piece;
            piece.assignBytes(pos, static_cast<std::size_t>(match - pos));
            pieces.push_back(std::move(piece));
            pos = match;
            for (std::size_t i = 0; i < k; ++i) pos = nextChar(pos);
        }
    }
    if (pos != m_end) {
        CStringUtf8 rest;
        rest.assignBytes(pos, static_cast<std::size_t>(m_end - pos));
        pieces.push_back(std::move(rest));
    }
    return pieces;
}

CStringUtf8 CStringUtf8::trim() const
{
    const char* first = nullptr;
    const char* last = m_begin;
    for (const char* p = m_begin; p < m_end && *p != 0; p = nextChar(p)) {
        if (detail::isBlankCodePoint(decodeChar(p))) continue;
        if (first == nullptr) first = p;
        last = nextChar(p);
    }
    CStringUtf8 result;
    if (first != nullptr) result.assignBytes(first, static_cast<std::size_t>(last - first));
    return result;
}

CStringUtf8 CStringUtf8::replace(std::uint32_t from, std::uint32_t to) const
{
    char encoded[6];
    const std::size_t encodedSize = encodeChar(to, encoded);
    CStringUtf8 result(size() + 1);
    for (const char* p = m_begin; p < m_end && *p != 0;) {
        const char* next = nextChar(p);
        if (decodeChar(p) == from)
            result.appendBytes(encoded, encodedSize);
        else
            result.appendBytes(p, static_cast<std::size_t>(next - p));
        p = next;
    }
    return result;
}

namespace {

// Copies `source` character by character (validating as decodeChar does),
// moving the ASCII letters in [first, last] by `shift`.
CStringUtf8 mapAsciiLetters(const CStringUtf8& source, char first, char last, int shift)
{
    CStringUtf8 result(source.size() + 1);
    const char* end = source.end();
    for (const char* p = source.begin(); p < end && *p != 0;) {
        const std::uint32_t cp = CStringUtf8::decodeChar(p);
        const std::size_t n = detail::leadLength(*p); // overlong forms keep their bytes
        if (cp >= static_cast<std::uint32_t>(first) && cp <= static_cast<std::uint32_t>(last))
            result.appendCodePoint(cp + static_cast<std::uint32_t>(shift));
        else
            result.append(p, n);
        p += n;
    }
    return result;
}

} // namespace

CStringUtf8 CStringUtf8::toLower() const
{
    return mapAsciiLetters(*this, 'A', 'Z', 32);
}

CStringUtf8 CStringUtf8::toUpper() const
{
    return mapAsciiLetters(*this, 'a', 'z', -32);
}

std::u16string CStringUtf8::toWString() const
{
    std::u16string result;
    result.reserve(size());
    for (const char* p = m_begin; p < m_end && *p != 0; p = nextChar(p)) {
        const std::uint32_t cp = decodeChar(p);
        if (cp < 0x10000u) {
            result.push_back(static_cast<char16_t>(cp));
        } else if (cp <= 0x10FFFFu) {
            result.push_back(static_cast<char16_t>(0xD800u | ((cp - 0x10000u) >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00u | (cp & 0x3FFu)));
        } else {
            throw EUcs2EncodingException();
        }
    }
    return result;
}

} // namespace vex::base
