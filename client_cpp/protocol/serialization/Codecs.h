#pragma once

// The value encodings of the protocol as static, inlinable functions. The serializer
// classes (CSerializer<T> and family) are thin virtual faces over these; holders and
// records that know their encoding at compile time call the codecs directly, so the hot
// path has no virtual call and no allocation per value.
//
// Every codec offers one shape: write(out, value), read(in, value), size(value,
// protocolVersion) -> bytes (codecs whose size never depends on the version also take
// size(value)), and text(out, value) for the log. Records, holders and the serializer
// classes all code their values through these; RecordFields.h adds the member adapters of
// the record schemas. Reads start from a zeroed value, so a read past the end yields zero
// (and a failed stream), never an undefined number.
//
// Codecs of short values also offer readAt(p, value) -> bytes taken, a decode straight from
// memory known to hold at least kMaxBytes (or kFixedSize) bytes, and say so with
// kDecodesAt. The record walks use it to decode a run of such fields with one bounds check
// and a cursor kept in a register (see readFieldsInline); `read` stays the form that copes
// with the end of the data.

#include "base/CStringUtf8.h"
#include "base/Utf8Tables.h"
#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"
#include "protocol/serialization/SerializationTypes.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace Poker::codec {

static_assert(std::endian::native == std::endian::little, "the wire is little-endian; add byte swapping here");

[[noreturn]] void throwVarIntTooLong(unsigned shift, std::uint64_t value);
[[noreturn]] void throwStringTooLong(std::uint64_t length);
void readStringSlow(CInStream& in, vex::base::CStringUtf8& value, std::uint32_t length);
// "%0.13g" whatever the process locale.
void appendDouble(vex::base::CStringUtf8& out, double value);

// The text of a number: signed and unsigned integers in decimal, floating point as above,
// bool as 1 or 0.
template <class T>
void appendNumber(vex::base::CStringUtf8& out, T value)
{
    if constexpr (std::is_same_v<T, bool>)
        out.append(value ? '1' : '0');
    else if constexpr (std::is_floating_point_v<T>)
        appendDouble(out, static_cast<double>(value));
    else if constexpr (std::is_signed_v<T>)
        out.appendInt64(static_cast<std::int64_t>(value));
    else
        out.appendUInt64(static_cast<std::uint64_t>(value));
}

// The shape's version-aware size and text for codecs whose size depends on the value only.
template <class Derived, class T>
struct Plain {
    static constexpr std::uint64_t size(const T& value, std::uint32_t) noexcept { return Derived::size(value); }
    static void text(vex::base::CStringUtf8& out, const T& value) { appendNumber(out, value); }
};

// The bytes of a T that the data holds whole, else (the last bytes of the data, a wrapped
// stream, a failed stream) what arrives over zeros. Returned by value: a temporary whose
// address went to the stream would sit on the stack on the common path too.
template <class T>
[[gnu::noinline]] T readCutValue(CInStream& in) noexcept
{
    T v{};
    in.read(&v, sizeof(T));
    return v;
}
template <class T>
inline T readValue(CInStream& in) noexcept
{
    if (in.available() >= sizeof(T)) [[likely]] {
        T v;
        std::memcpy(&v, in.cursor(), sizeof(T));
        in.advance(sizeof(T));
        return v;
    }
    return readCutValue<T>(in);
}

// The codecs whose readAt decodes what their read does. A trait, not a member: a codec
// derived from one of these with a read of its own must not inherit the decode in place.
template <class C>
inline constexpr bool kDecodesAt = false;

// The T at p, whatever its alignment.
template <class T>
inline T loadAt(const std::uint8_t* p) noexcept
{
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

// Fixed width, little-endian: char, unsigned char, short, unsigned short, int, unsigned,
// double, int64 and uint64 as raw bytes.
template <class T>
struct Fixed : Plain<Fixed<T>, T> {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    static constexpr std::uint32_t kFixedSize = sizeof(T);
    using Plain<Fixed<T>, T>::size;
    static void write(COutStream& out, T value) { out.write(&value, sizeof(T)); }
    static void read(CInStream& in, T& value) noexcept { value = readValue<T>(in); }
    static std::size_t readAt(const std::uint8_t* p, T& value) noexcept
    {
        value = loadAt<T>(p);
        return sizeof(T);
    }
    static constexpr std::uint64_t size(T) noexcept { return sizeof(T); }
};

// One byte, 1 or 0; any non-zero byte reads as true.
struct Bool : Plain<Bool, bool> {
    static constexpr std::uint32_t kFixedSize = 1;
    using Plain<Bool, bool>::size;
    static void write(COutStream& out, bool value) { out.writeByte(value ? 1 : 0); }
    static void read(CInStream& in, bool& value) noexcept { value = readValue<std::uint8_t>(in) != 0; }
    static std::size_t readAt(const std::uint8_t* p, bool& value) noexcept
    {
        value = p[0] != 0;
        return 1;
    }
    static constexpr std::uint64_t size(bool) noexcept { return 1; }
};

// A value kept as T in memory and carried as the narrower W: the low bytes on write;
// on read sign extension for signed W, zero extension for unsigned W.
template <class T, class W>
struct As : Plain<As<T, W>, T> {
    static constexpr std::uint32_t kFixedSize = sizeof(W);
    // A list count carried in W must also fit W, or the reader would see another number.
    static constexpr std::uint64_t kMaxCount =
        std::is_same_v<T, bool> ? 1
        : static_cast<std::uint64_t>(std::numeric_limits<W>::max()) < kMaxListSize
            ? static_cast<std::uint64_t>(std::numeric_limits<W>::max())
            : kMaxListSize;
    using Plain<As<T, W>, T>::size;
    static void write(COutStream& out, T value)
    {
        if constexpr (std::is_same_v<T, bool>)
            Bool::write(out, value);
        else
            Fixed<W>::write(out, static_cast<W>(value));
    }
    static void read(CInStream& in, T& value) noexcept
    {
        if constexpr (std::is_same_v<T, bool>) {
            Bool::read(in, value);
        } else if constexpr (std::is_same_v<W, char>) {
            // A char carrier is a signed byte on every platform (char is unsigned on ARM).
            value = static_cast<T>(readValue<std::int8_t>(in));
        } else {
            value = static_cast<T>(readValue<W>(in));
        }
    }
    static std::size_t readAt(const std::uint8_t* p, T& value) noexcept
    {
        if constexpr (std::is_same_v<T, bool>)
            return Bool::readAt(p, value);
        else if constexpr (std::is_same_v<W, char>)
            value = static_cast<T>(static_cast<std::int8_t>(p[0]));
        else
            value = static_cast<T>(loadAt<W>(p));
        return sizeof(W);
    }
    static constexpr std::uint64_t size(T) noexcept { return sizeof(W); }
};

// Unsigned var-int: 7-bit groups, least significant first, 0x80 on every byte but the last.
template <class T>
struct VarUInt : Plain<VarUInt<T>, T> {
    using Plain<VarUInt<T>, T>::size;
    static_assert(std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::uint64_t>);
    static constexpr unsigned kMaxBytes = sizeof(T) == 4 ? 5 : 10;

    static constexpr std::uint64_t size(T value) noexcept
    {
        return 1 + (static_cast<unsigned>(std::bit_width(value | 1)) - 1) / 7;
    }

    static void write(COutStream& out, T value)
    {
        if (std::uint8_t* const start = out.room(kMaxBytes)) {
            std::uint8_t* p = start;
            while (value >= 0x80) {
                *p++ = static_cast<std::uint8_t>(value | 0x80);
                value >>= 7;
            }
            *p++ = static_cast<std::uint8_t>(value);
            out.commit(p);
            return;
        }
        std::uint8_t buffer[kMaxBytes];
        std::uint8_t* p = buffer;
        while (value >= 0x80) {
            *p++ = static_cast<std::uint8_t>(value | 0x80);
            value >>= 7;
        }
        *p++ = static_cast<std::uint8_t>(value);
        out.write(buffer, static_cast<std::size_t>(p - buffer));
    }

    // Numbers of one or two bytes (counts, flags, small ids) in place, also as the very last
    // byte of the data (the last field of a message); longer ones out of line.
    static constexpr bool kReadsInPlace = true;

    static void read(CInStream& in, T& value)
    {
        const std::size_t left = in.available();
        if (left != 0) [[likely]] {
            const std::uint8_t* const p = in.cursor();
            if (p[0] < 0x80) {
                value = p[0];
                in.advance(1);
                return;
            }
            if (left >= 2 && p[1] < 0x80) {
                value = static_cast<T>((p[0] & 0x7Fu) | (unsigned{p[1]} << 7));
                in.advance(2);
                return;
            }
        }
        readLong(in, value);
    }

    // Needs kMaxBytes readable bytes at p. A number too long raises the length error with
    // the stream where the caller left it (the data is refused either way).
    static std::size_t readAt(const std::uint8_t* p, T& value)
    {
        if (p[0] < 0x80) {
            value = p[0];
            return 1;
        }
        if (p[1] < 0x80) {
            value = static_cast<T>((p[0] & 0x7Fu) | (unsigned{p[1]} << 7));
            return 2;
        }
        return readLongAt(p, value);
    }

private:
    [[gnu::noinline]] static std::size_t readLongAt(const std::uint8_t* p, T& value)
    {
        T v = 0;
        unsigned shift = 0;
        for (unsigned i = 0; i < kMaxBytes; ++i) {
            const std::uint8_t b = p[i];
            v |= static_cast<T>(b & 0x7F) << shift;
            shift += 7;
            if (!(b & 0x80)) {
                value = v;
                return i + 1;
            }
        }
        throwVarIntTooLong(shift, v);
    }

    [[gnu::noinline]] static void readLong(CInStream& in, T& value)
    {
        if (in.available() >= kMaxBytes) [[likely]] {
            in.advance(readLongAt(in.cursor(), value));
            return;
        }
        readSlow(in, value);
    }

    // Near the end of the data: byte by byte. A byte that does not arrive repeats the one
    // before it (0 when none came), so a number cut short ends in the length error.
    [[gnu::noinline]] static void readSlow(CInStream& in, T& value)
    {
        T v = 0;
        unsigned shift = 0;
        std::uint8_t b = 0;
        for (unsigned i = 0; i < kMaxBytes; ++i) {
            in.readByte(&b);
            v |= static_cast<T>(b & 0x7F) << shift;
            shift += 7;
            if (!(b & 0x80)) {
                value = v;
                return;
            }
        }
        throwVarIntTooLong(shift, v);
    }
};

// Signed var-int: ZigZag onto the unsigned var-int of U.
template <class T, class U>
struct VarSInt : Plain<VarSInt<T, U>, T> {
    using Plain<VarSInt<T, U>, T>::size;
    static constexpr U zigzag(T v) noexcept
    {
        return (static_cast<U>(v) << 1) ^ static_cast<U>(v >> (sizeof(T) * 8 - 1));
    }
    static constexpr T unzigzag(U z) noexcept { return static_cast<T>((z >> 1) ^ (~(z & 1) + 1)); }

    static constexpr bool kReadsInPlace = true;
    static void write(COutStream& out, T value) { VarUInt<U>::write(out, zigzag(value)); }
    static constexpr unsigned kMaxBytes = VarUInt<U>::kMaxBytes;
    static void read(CInStream& in, T& value)
    {
        U z = 0;
        VarUInt<U>::read(in, z);
        value = unzigzag(z);
    }
    static std::size_t readAt(const std::uint8_t* p, T& value)
    {
        U z = 0;
        const std::size_t n = VarUInt<U>::readAt(p, z);
        value = unzigzag(z);
        return n;
    }
    static constexpr std::uint64_t size(T value) noexcept { return VarUInt<U>::size(zigzag(value)); }
};

// Packed signed 64-bit: a head byte (length class in bits 7-6, sign in bit 5, the low five
// bits of the magnitude) and 0, 2, 4 or 8 bytes of the rest of the magnitude.
struct Packed64 : Plain<Packed64, std::int64_t> {
    using Plain<Packed64, std::int64_t>::size;
    static constexpr bool kReadsInPlace = true;
    static constexpr unsigned kTailBytes[4] = {0, 2, 4, 8};
    static constexpr unsigned kMaxBytes = 9;

    static constexpr unsigned lengthClass(std::uint64_t rest) noexcept
    {
        return rest == 0 ? 0 : rest <= 0xFFFF ? 1 : rest <= 0xFFFFFFFFull ? 2 : 3;
    }
    static constexpr std::uint64_t magnitude(std::int64_t v) noexcept
    {
        return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    }
    static constexpr std::uint64_t size(std::int64_t value) noexcept
    {
        return 1 + kTailBytes[lengthClass(magnitude(value) >> 5)];
    }

    static void write(COutStream& out, std::int64_t value)
    {
        const std::uint64_t m = magnitude(value);
        const std::uint64_t rest = m >> 5;
        const unsigned c = lengthClass(rest);
        const auto head = static_cast<std::uint8_t>((c << 6) | (value < 0 ? 0x20 : 0) | (m & 0x1F));
        if (std::uint8_t* const p = out.room(9)) {
            // Store all eight bytes of the rest and keep only what the length class says.
            p[0] = head;
            std::memcpy(p + 1, &rest, 8);
            out.advance(1 + kTailBytes[c]);
            return;
        }
        std::uint8_t buffer[9];
        buffer[0] = head;
        std::memcpy(buffer + 1, &rest, 8);
        out.write(buffer, 1 + kTailBytes[c]);
    }

    static void read(CInStream& in, std::int64_t& value) noexcept
    {
        const std::size_t left = in.available();
        if (left >= 9) [[likely]] {
            in.advance(decodeAt(in.cursor(), value));
            return;
        }
        // Small records (a hand event) end within 9 bytes of their amounts: a value of one
        // or three bytes, whole in what is left, is still read here.
        if (left >= 3 && in.cursor()[0] < 0x80) {
            in.advance(decodeShortAt(in.cursor(), value));
            return;
        }
        readSlow(in, value);
    }

    static std::size_t readAt(const std::uint8_t* p, std::int64_t& value) noexcept { return decodeAt(p, value); }

    // A run of values (list elements), decoded straight from the block while it lasts.
    static void readMany(CInStream& in, std::int64_t* values, std::size_t count) noexcept
    {
        std::size_t i = decodeRun(in, count, [values](std::size_t at, std::int64_t v) { values[at] = v; });
        for (; i < count; ++i)
            read(in, values[i]);
    }
    // List elements appended to `list`, as many of `count` as are surely whole in the
    // block; returns how many. The list reader takes the rest one by one.
    template <class Vec>
        requires std::is_same_v<typename Vec::value_type, std::int64_t>
    static std::uint32_t readRun(CInStream& in, Vec& list, std::uint32_t count)
    {
        return static_cast<std::uint32_t>(decodeRun(in, count, [&list](std::size_t, std::int64_t v) { list.push_back(v); }));
    }

private:
    // Decodes in place while 9 bytes are left (a whole value whatever its length), at most
    // `count` values, each handed to put(index, value); returns how many.
    template <class Put>
    static std::size_t decodeRun(CInStream& in, std::size_t count, Put put)
    {
        const std::uint8_t* const start = in.cursor();
        const std::uint8_t* p = start;
        const std::uint8_t* const end = start + in.available();
        std::size_t i = 0;
        for (; i < count && end - p >= 9; ++i) {
            std::int64_t value;
            p += decodeAt(p, value);
            put(i, value);
        }
        in.advance(static_cast<std::size_t>(p - start));
        return i;
    }
    // The last bytes of the data (or a wrapped stream): field by field. Kept out of line so
    // that the path every other amount takes stays small enough to inline everywhere.
    [[gnu::noinline]] static void readSlow(CInStream& in, std::int64_t& value) noexcept
    {
        // A value that is whole in the last bytes: read in place, its tail by its width.
        if (const std::size_t left = in.available(); left != 0) {
            const std::uint8_t* const p = in.cursor();
            const unsigned lengthClass = p[0] >> 6;
            if (left >= 1 + kTailBytes[lengthClass]) {
                value = combine(p[0], tailAt(p + 1, lengthClass));
                in.advance(1 + kTailBytes[lengthClass]);
                return;
            }
        }
        std::uint8_t head = 0;
        std::uint64_t rest = 0;
        in.readByte(&head);
        in.read(&rest, kTailBytes[head >> 6]);
        value = combine(head, rest);
    }
    // The rest of the magnitude: exactly its 0, 2, 4 or 8 bytes at p.
    static std::uint64_t tailAt(const std::uint8_t* p, unsigned lengthClass) noexcept
    {
        std::uint16_t r16;
        std::uint32_t r32;
        std::uint64_t r64;
        switch (lengthClass) {
        case 1:
            std::memcpy(&r16, p, 2);
            return r16;
        case 2:
            std::memcpy(&r32, p, 4);
            return r32;
        case 3:
            std::memcpy(&r64, p, 8);
            return r64;
        default:
            return 0;
        }
    }
    static constexpr std::int64_t combine(std::uint8_t head, std::uint64_t rest) noexcept
    {
        const std::uint64_t m = (head & 0x1Fu) | (rest << 5);
        const std::uint64_t negative = (head >> 5) & 1u;
        return static_cast<std::int64_t>((m ^ (0 - negative)) + negative);
    }
    // The values of the heads without a tail (-31 to 31): most amounts are one of these
    // (above all zero), read with one load in place of the sign arithmetic.
    struct NoTailValues {
        std::int8_t value[0x40];
        constexpr NoTailValues() noexcept : value()
        {
            for (unsigned head = 0; head < 0x40; ++head)
                value[head] = static_cast<std::int8_t>(combine(static_cast<std::uint8_t>(head), 0));
        }
    };
    static const NoTailValues kNoTail;
    // A head of length class 0 or 1; needs 3 readable bytes at p; returns the length.
    static std::size_t decodeShortAt(const std::uint8_t* p, std::int64_t& value) noexcept
    {
        std::uint16_t rest;
        std::memcpy(&rest, p + 1, 2);
        const bool hasTail = p[0] >= 0x40;
        value = combine(p[0], hasTail ? rest : 0);
        return hasTail ? 3 : 1;
    }
    // Needs 9 readable bytes at p; returns the length of the value.
    static std::size_t decodeAt(const std::uint8_t* p, std::int64_t& value) noexcept
    {
        static constexpr std::uint64_t kTailMask[4] = {0, 0xFFFF, 0xFFFFFFFFull, ~0ull};
        const std::uint8_t head = p[0];
        // No tail (magnitudes below 32, above all the zeros that fill most amount fields).
        if (head < 0x40) {
            value = kNoTail.value[head];
            return 1;
        }
        std::uint64_t rest;
        std::memcpy(&rest, p + 1, 8);
        value = combine(head, rest & kTailMask[head >> 6]);
        // 1 + 0, 2, 4 or 8 by the length class, without a table load on the path to the next value.
        return 1 + ((0x08040200u >> ((head >> 6) * 8)) & 0xFF);
    }
};

inline constexpr Packed64::NoTailValues Packed64::kNoTail{};

// Text: a 2-byte length below 0x8000, else 4 bytes (0x8000 | low 15 bits, then length >> 15);
// then the UTF-8 bytes. A reader takes at most kMaxStringLength bytes and stops the text at
// its first NUL.
struct String {
    static constexpr std::uint64_t size(std::size_t length) noexcept { return length + (length < 0x8000 ? 2 : 4); }
    static std::uint64_t size(const vex::base::CStringUtf8& value) noexcept { return size(value.size()); }
    static std::uint64_t size(const vex::base::CStringUtf8& value, std::uint32_t) noexcept { return size(value.size()); }
    static void text(vex::base::CStringUtf8& out, const vex::base::CStringUtf8& value) { out.append(value); }

    static void write(COutStream& out, const vex::base::CStringUtf8& value)
    {
        const std::size_t n = value.size();
        if (n > kMaxStringLength)
            throwStringTooLong(n);
        if (n < 0x8000) {
            const auto w = static_cast<std::uint16_t>(n);
            out.write(&w, 2);
        } else {
            const std::uint16_t w[2] = {static_cast<std::uint16_t>(0x8000 | (n & 0x7FFF)),
                                        static_cast<std::uint16_t>(n >> 15)};
            out.write(w, 4);
        }
        out.write(value.data(), n);
    }

    // Texts that are short and plain ASCII (names, labels, the empty text) take a path with
    // no call: the length and the next 16 bytes are looked at in place, a word at a time.
    // Reads into a decoded record's members inline (see kReadsInPlace), so it stays small.
    static constexpr bool kReadsInPlace = true;
    static constexpr std::size_t kShortText = 16;

    static void read(CInStream& in, vex::base::CStringUtf8& value)
    {
        // Near the end of the data (also an empty text there) the general path reads it.
        if (in.available() >= 2 + kShortText) [[likely]] {
            const std::uint8_t* const p = in.cursor();
            std::uint16_t n;
            std::memcpy(&n, p, 2);
            std::uint64_t block[2];
            std::memcpy(block, p + 2, sizeof block);
            if (n <= kShortText && vex::base::detail::isPlainAsciiPrefix(block, n)) {
                value.assignShortAscii(block, n);
                in.advance(2 + std::size_t{n});
                return;
            }
        }
        readGeneral(in, value);
    }

private:
    // Long texts, texts that need the full UTF-8 check, and the last bytes of the data.
    [[gnu::noinline]] static void readGeneral(CInStream& in, vex::base::CStringUtf8& value)
    {
        std::uint16_t w1 = 0;
        in.read(&w1, 2);
        std::uint32_t n = w1;
        if (w1 & 0x8000) {
            std::uint16_t w2 = 0;
            in.read(&w2, 2);
            n = (w1 & 0x7FFFu) | (std::uint32_t{w2} << 15);
            if (n > kMaxStringLength)
                throwStringTooLong(n);
        }
        if (n == 0) {
            value.clear();
        } else if (in.available() >= n) {
            const auto* p = reinterpret_cast<const char*>(in.cursor());
            value.initFromUTF8Range(p, p + n);
            in.advance(n);
        } else {
            readStringSlow(in, value, n);
        }
    }
};

// A record, through its own operations (the version comes from the stream).
template <class R>
struct Record {
    static void write(COutStream& out, const R& value) { value.write(out); }
    static void read(CInStream& in, R& value) { value.read(in); }
    static std::uint64_t size(const R& value, std::uint32_t protocolVersion) { return value.size(protocolVersion); }
    static void text(vex::base::CStringUtf8& out, const R& value, std::uint32_t protocolVersion)
    {
        out.append(value.toString(protocolVersion));
    }
};

// Object id: from protocol 459 a var-uint of all 64 bits, below that the low 32 bits in 4 bytes.
struct ObjectId {
    static constexpr bool kReadsInPlace = true;
    static void text(vex::base::CStringUtf8& out, std::uint64_t value) { out.appendUInt64(value); }
    static void write(COutStream& out, std::uint64_t value)
    {
        if (out.atLeast(kVarIdProtocolVersion))
            VarUInt<std::uint64_t>::write(out, value);
        else
            Fixed<std::uint32_t>::write(out, static_cast<std::uint32_t>(value));
    }
    static void read(CInStream& in, std::uint64_t& value)
    {
        if (in.atLeast(kVarIdProtocolVersion)) {
            VarUInt<std::uint64_t>::read(in, value);
        } else {
            std::uint32_t low = 0;
            Fixed<std::uint32_t>::read(in, low);
            value = low;
        }
    }
    static constexpr std::uint64_t size(std::uint64_t value, std::uint32_t protocolVersion) noexcept
    {
        return versionAtLeast(protocolVersion, kVarIdProtocolVersion) ? VarUInt<std::uint64_t>::size(value) : 4;
    }
    // The var-int form only: a walk decodes in place from this version on.
    static constexpr std::uint32_t kReadAtFrom = kVarIdProtocolVersion;
    static constexpr unsigned kMaxBytes = VarUInt<std::uint64_t>::kMaxBytes;
    static std::size_t readAt(const std::uint8_t* p, std::uint64_t& value) { return VarUInt<std::uint64_t>::readAt(p, value); }
};

// Variable id of some records: var-uint of the low 32 bits below protocol 459, of all 64 bits from it.
struct VarId {
    static constexpr bool kReadsInPlace = true;
    static void text(vex::base::CStringUtf8& out, std::uint64_t value) { out.appendUInt64(value); }
    static void write(COutStream& out, std::uint64_t value)
    {
        if (out.atLeast(kVarIdProtocolVersion))
            VarUInt<std::uint64_t>::write(out, value);
        else
            VarUInt<std::uint32_t>::write(out, static_cast<std::uint32_t>(value));
    }
    static void read(CInStream& in, std::uint64_t& value)
    {
        if (in.atLeast(kVarIdProtocolVersion)) {
            VarUInt<std::uint64_t>::read(in, value);
        } else {
            std::uint32_t low = 0;
            VarUInt<std::uint32_t>::read(in, low);
            value = low;
        }
    }
    static constexpr std::uint64_t size(std::uint64_t value, std::uint32_t protocolVersion) noexcept
    {
        return versionAtLeast(protocolVersion, kVarIdProtocolVersion)
                   ? VarUInt<std::uint64_t>::size(value)
                   : VarUInt<std::uint32_t>::size(static_cast<std::uint32_t>(value));
    }
    static constexpr std::uint32_t kReadAtFrom = kVarIdProtocolVersion;
    static constexpr unsigned kMaxBytes = VarUInt<std::uint64_t>::kMaxBytes;
    static std::size_t readAt(const std::uint8_t* p, std::uint64_t& value) { return VarUInt<std::uint64_t>::readAt(p, value); }
};

template <class T>
inline constexpr bool kDecodesAt<Fixed<T>> = true;
template <>
inline constexpr bool kDecodesAt<Bool> = true;
template <class T, class W>
inline constexpr bool kDecodesAt<As<T, W>> = true;
template <class T>
inline constexpr bool kDecodesAt<VarUInt<T>> = true;
template <class T, class U>
inline constexpr bool kDecodesAt<VarSInt<T, U>> = true;
template <>
inline constexpr bool kDecodesAt<Packed64> = true;
template <>
inline constexpr bool kDecodesAt<ObjectId> = true;
template <>
inline constexpr bool kDecodesAt<VarId> = true;

} // namespace Poker::codec
