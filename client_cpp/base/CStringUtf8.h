#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vex::base {

namespace detail {
template <class T>
concept NumberInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                        !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;
} // namespace detail

// UTF-8 text, always NUL-terminated. Texts of up to 19 bytes live in an inline
// buffer. Every construction from outside 8-bit bytes validates them
// (EUtf8EncodingException); appends of C strings do not.
class CStringUtf8 {
public:
    static constexpr std::size_t kInlineSize = 20;

    // Making, copying, moving and dropping short texts is inline: records copy and move many
    // small texts (names, labels) and the call would cost more than the work.
    CStringUtf8() noexcept { resetToInline(); }
    explicit CStringUtf8(std::size_t capacity);
    CStringUtf8(const char* text);
    CStringUtf8(const char* data, std::size_t length);
    CStringUtf8(const char* first, const char* last);
    CStringUtf8(const char16_t* text);
    CStringUtf8(const CStringUtf8& other)
    {
        resetToInline();
        copyFrom(other);
    }
    CStringUtf8(CStringUtf8&& other) noexcept { takeFrom(other); }
    ~CStringUtf8()
    {
        if (!usesInline()) delete[] m_begin;
    }

    CStringUtf8& operator=(const CStringUtf8& other)
    {
        if (this != &other) copyFrom(other);
        return *this;
    }
    CStringUtf8& operator=(CStringUtf8&& other) noexcept
    {
        if (this == &other) return *this;
        if (!usesInline()) delete[] m_begin;
        takeFrom(other);
        return *this;
    }
    CStringUtf8& operator=(const char* text);
    CStringUtf8& operator=(const char16_t* text);

    // Replaces the content with the validated bytes of [first, last), stopping at a NUL.
    void initFromUTF8Range(const char* first, const char* last);
    // Decoders' fast path: the content becomes the first `length` (at most 16) bytes of
    // `bytes`, which the caller has found to be ASCII without a NUL, so valid as they are.
    // No call and no allocation: every buffer holds at least kInlineSize bytes.
    void assignShortAscii(const std::uint64_t (&bytes)[2], std::size_t length) noexcept
    {
        static_assert(sizeof bytes < kInlineSize);
        std::memcpy(m_begin, bytes, sizeof bytes);
        m_end = m_begin + length;
        *m_end = 0;
    }
    void clear() noexcept;
    void reserve(std::size_t capacity);

    // --- raw access -------------------------------------------------------
    const char* c_str() const noexcept { return m_begin; }
    const char* data() const noexcept { return m_begin; }
    const char* begin() const noexcept { return m_begin; }
    const char* end() const noexcept { return m_end; }
    std::size_t size() const noexcept { return static_cast<std::size_t>(m_end - m_begin); }
    bool empty() const noexcept { return m_end == m_begin; }
    std::size_t capacity() const noexcept { return static_cast<std::size_t>(m_capEnd - m_begin); }
    std::string_view view() const noexcept { return {m_begin, size()}; }
    std::string toStdString() const { return std::string(m_begin, size()); }

    // --- appending ----------------------------------------------------------
    CStringUtf8& append(const CStringUtf8& other);
    CStringUtf8& append(const char* text);            // not validated
    CStringUtf8& append(const char* data, std::size_t length); // not validated
    CStringUtf8& append(char c);                      // 1..127 only
    CStringUtf8& append(bool) = delete;               // neither a character nor a number
    CStringUtf8& append(const char16_t* text);
    template <detail::NumberInteger T>
    CStringUtf8& append(T value)
    {
        if constexpr (std::is_signed_v<T>)
            return appendInt64(static_cast<std::int64_t>(value));
        else
            return appendUInt64(static_cast<std::uint64_t>(value));
    }
    CStringUtf8& appendInt64(std::int64_t value);
    CStringUtf8& appendUInt64(std::uint64_t value);
    CStringUtf8& fromUInt32Decimal(std::uint32_t value); // appends
    CStringUtf8& appendCodePoint(std::uint32_t codePoint);
    CStringUtf8& appendChar(const char* position);
    CStringUtf8& appendXmlEscaped(const CStringUtf8& source);

    // --- queries --------------------------------------------------------------
    std::size_t length() const;
    bool isAnsi() const noexcept;
    const char* find(std::uint32_t codePoint, const char* from) const;
    const char* find(std::uint32_t codePoint) const { return find(codePoint, m_begin); }
    const char* find(const CStringUtf8& pattern, const char* from) const;
    const char* find(const CStringUtf8& pattern) const { return find(pattern, m_begin); }
    bool startsWith(const CStringUtf8& pattern) const noexcept;
    bool endsWith(const CStringUtf8& pattern) const noexcept;
    CStringUtf8 substring(const char* from, const char* to) const;
    CStringUtf8 mid(std::size_t position, std::size_t count) const;
    CStringUtf8 right(std::size_t count) const;
    std::vector<CStringUtf8> split(const CStringUtf8& separator) const;
    CStringUtf8 trim() const;
    CStringUtf8 replace(std::uint32_t from, std::uint32_t to) const;
    CStringUtf8 toLower() const;
    CStringUtf8 toUpper() const;
    std::u16string toWString() const;
    std::u16string toStdWString() const { return toWString(); }

    // --- characters -----------------------------------------------------------
    static std::uint32_t decodeChar(const char* position);
    static std::size_t encodedLength(std::uint32_t codePoint);
    static std::size_t encodeChar(std::uint32_t codePoint, char* out);

    // --- number texts (radix 2..36, digits 0-9 then A-Z) ---------------------
    static CStringUtf8 fromInt32(std::int32_t value, std::uint32_t radix = 10);
    static CStringUtf8 fromInt64(std::int64_t value, std::uint32_t radix = 10);
    static CStringUtf8 fromUInt32(std::uint32_t value, std::uint32_t radix = 10);
    static CStringUtf8 fromUInt64(std::uint64_t value, std::uint32_t radix = 10);
    static CStringUtf8 fromDouble(double value);                         // "%0.13g"
    static CStringUtf8 fromDouble(double value, std::int32_t precision); // "%0.*g"

    std::int32_t toInt32(std::int32_t radix = 10) const;
    std::int64_t toInt64(std::int32_t radix = 10) const;
    std::uint32_t toUInt32(std::int32_t radix = 10) const;
    std::uint64_t toUInt64(std::int32_t radix = 10) const;
    double toFloat() const;

    // --- comparison (bytes, compared as unsigned values) ----------------------
    friend bool operator==(const CStringUtf8& a, const CStringUtf8& b) noexcept
    {
        return a.view() == b.view();
    }
    friend bool operator==(const CStringUtf8& a, const char* b) noexcept
    {
        return a.view() == std::string_view(b ? b : "");
    }
    friend std::strong_ordering operator<=>(const CStringUtf8& a, const CStringUtf8& b) noexcept
    {
        return compareBytes(a.view(), b.view());
    }
    friend std::strong_ordering operator<=>(const CStringUtf8& a, const char* b) noexcept
    {
        return compareBytes(a.view(), std::string_view(b ? b : ""));
    }

private:
    static std::strong_ordering compareBytes(std::string_view a, std::string_view b) noexcept;

    bool usesInline() const noexcept { return m_begin == m_inline; }
    void assignBytes(const char* data, std::size_t length);
    void appendBytes(const char* data, std::size_t length);
    std::size_t grownCapacity(std::size_t needed) const noexcept;
    void assignUtf16(const char16_t* text);
    void resetToInline() noexcept
    {
        m_begin = m_inline;
        m_end = m_inline;
        m_capEnd = m_inline + kInlineSize;
        m_inline[0] = 0;
    }
    // The bytes with their NUL in one copy when they fit the buffer already held. A text in
    // the inline buffer goes as the whole buffer, a copy of fixed size that needs no call
    // (every buffer holds at least kInlineSize bytes).
    void copyFrom(const CStringUtf8& other)
    {
        const std::size_t length = other.size();
        if (other.usesInline()) {
            std::memcpy(m_begin, other.m_inline, kInlineSize);
            m_end = m_begin + length;
        } else if (length < capacity()) {
            std::memcpy(m_begin, other.m_begin, length + 1);
            m_end = m_begin + length;
        } else {
            assignBytes(other.m_begin, length);
        }
    }
    // Takes the heap buffer of `other` or copies its inline one; leaves `other` empty.
    void takeFrom(CStringUtf8& other) noexcept
    {
        if (other.usesInline()) {
            std::memcpy(m_inline, other.m_inline, kInlineSize);
            m_begin = m_inline;
            m_end = m_inline + other.size();
            m_capEnd = m_inline + kInlineSize;
        } else {
            m_begin = other.m_begin;
            m_end = other.m_end;
            m_capEnd = other.m_capEnd;
        }
        other.resetToInline();
    }
    const char* nextChar(const char* p) const noexcept;

    char* m_begin;
    char* m_end;
    char* m_capEnd;
    char m_inline[kInlineSize];
};

// Writes the bytes; also how test frameworks print a text.
std::ostream& operator<<(std::ostream& out, const CStringUtf8& text);

CStringUtf8 operator+(const CStringUtf8& a, const CStringUtf8& b);
CStringUtf8 operator+(const char* a, const CStringUtf8& b);  // left C string is validated
CStringUtf8 operator+(const CStringUtf8& a, const char* b);  // right C string is not
CStringUtf8 operator+(const CStringUtf8& a, char c);
CStringUtf8 operator+(const CStringUtf8& a, char32_t codePoint);

} // namespace vex::base
