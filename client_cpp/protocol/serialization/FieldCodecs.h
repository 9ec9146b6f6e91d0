#pragma once

// The member codecs of the record schemas: how one member travels. Each offers
// write(out, value), read(in, value), size(value, protocolVersion) and, where a plain text
// exists, text(out, value). They adapt the value encodings of Codecs.h to whatever member
// type holds the value.

#include "base/CStringUtf8.h"
#include "protocol/serialization/Codecs.h"
#include "protocol/serialization/SerializationTypes.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace Poker::rec {

// ---------------------------------------------------------------------------------------
// Errors shared by the list codecs

[[noreturn]] void throwListTooLongOnWrite(std::uint64_t count, std::uint64_t limit);
[[noreturn]] void throwListTooLongOnRead(std::uint64_t count, std::uint64_t limit);

// ---------------------------------------------------------------------------------------
// Member adapters: the codec shape of Codecs.h over whatever member type holds the value.

using codec::appendDouble;

// The value codecs of Codecs.h that records use as they are.
using Id = codec::ObjectId;   // from 459 a var-uint of 64 bits, below it 4 bytes of the low half
using VarId = codec::VarId;   // from 459 a var-uint of 64 bits, below it a var-uint of the low half
using Text = codec::String;
using Bool8 = codec::Bool;    // one byte, 1 or 0; any non-zero byte reads as true
using Packed = codec::Packed64; // money and other signed 64-bit amounts (1, 3, 5 or 9 bytes)
using VarU64 = codec::VarUInt<std::uint64_t>;

// The member's own fixed width, little-endian (int32, uint32, uint16, double ...).
struct Raw {
    template <class T>
    static constexpr std::uint32_t kFixedSizeOf = sizeof(T);
    template <class T>
    static void write(COutStream& out, const T& v) { codec::Fixed<T>::write(out, v); }
    template <class T>
    static void read(CInStream& in, T& v) noexcept { codec::Fixed<T>::read(in, v); }
    template <class T>
    static std::size_t readAt(const std::uint8_t* p, T& v) noexcept { return codec::Fixed<T>::readAt(p, v); }
    template <class T>
    static std::uint64_t size(const T&, std::uint32_t) noexcept { return sizeof(T); }
    template <class T>
    static void text(vex::base::CStringUtf8& out, const T& v)
    {
        if constexpr (std::is_floating_point_v<T>)
            appendDouble(out, v);
        else
            out.append(v);
    }
};

// A member carried as the narrower (or other) integer W: its low bytes on write; read
// sign-extends a signed W (char = signed byte everywhere) and zero-extends an unsigned one.
template <class W>
struct As {
    template <class T>
    static constexpr std::uint32_t kFixedSizeOf = sizeof(W);
    template <class T>
    static void write(COutStream& out, const T& v) { codec::As<T, W>::write(out, v); }
    template <class T>
    static void read(CInStream& in, T& v) noexcept { codec::As<T, W>::read(in, v); }
    template <class T>
    static std::size_t readAt(const std::uint8_t* p, T& v) noexcept { return codec::As<T, W>::readAt(p, v); }
    template <class T>
    static std::uint64_t size(const T&, std::uint32_t) noexcept { return sizeof(W); }
    template <class T>
    static void text(vex::base::CStringUtf8& out, const T& v) { out.append(v); }

    // One-byte list elements (card codes) appended to `list` straight from the block, as
    // many of `count` as it holds, with the extension `read` gives; returns how many.
    template <class Vec>
        requires(sizeof(W) == 1 && !std::is_same_v<W, bool> && std::is_integral_v<typename Vec::value_type> &&
                 !std::is_same_v<typename Vec::value_type, bool>)
    static std::uint32_t readRun(CInStream& in, Vec& list, std::uint32_t count)
    {
        using Wire = std::conditional_t<std::is_same_v<W, char> || std::is_signed_v<W>, std::int8_t, std::uint8_t>;
        using T = typename Vec::value_type;
        const auto n = static_cast<std::uint32_t>(std::min<std::size_t>(count, in.available()));
        const std::uint8_t* const p = in.cursor();
        for (std::uint32_t i = 0; i < n; ++i)
            list.push_back(static_cast<T>(static_cast<Wire>(p[i])));
        in.advance(n);
        return n;
    }
};
using I8 = As<char>;
using U8 = As<std::uint8_t>;
using U32 = As<std::uint32_t>;

// var-u32 of the member's low 32 bits; read back zero-extended (a signed member takes the
// bits as they are).
struct VarU32 {
    static constexpr bool kReadsInPlace = true;
    template <class T>
    static void write(COutStream& out, const T& v) { codec::VarUInt<std::uint32_t>::write(out, static_cast<std::uint32_t>(v)); }
    template <class T>
    static void read(CInStream& in, T& v)
    {
        std::uint32_t wire = 0;
        codec::VarUInt<std::uint32_t>::read(in, wire);
        v = static_cast<T>(wire);
    }
    static constexpr unsigned kMaxBytes = codec::VarUInt<std::uint32_t>::kMaxBytes;
    template <class T>
    static std::size_t readAt(const std::uint8_t* p, T& v)
    {
        std::uint32_t wire = 0;
        const std::size_t n = codec::VarUInt<std::uint32_t>::readAt(p, wire);
        v = static_cast<T>(wire);
        return n;
    }
    template <class T>
    static std::uint64_t size(const T& v, std::uint32_t) noexcept
    {
        return codec::VarUInt<std::uint32_t>::size(static_cast<std::uint32_t>(v));
    }
    template <class T>
    static void text(vex::base::CStringUtf8& out, const T& v) { out.append(v); }
};

// IEEE double; a float member is widened on write and narrowed on read (clamped to the
// float range; NaN stays NaN).
struct F64 {
    template <class T>
    static constexpr std::uint32_t kFixedSizeOf = 8;
    template <class T>
    static void write(COutStream& out, const T& v) { codec::Fixed<double>::write(out, static_cast<double>(v)); }
    template <class T>
    static void read(CInStream& in, T& v) noexcept { take(codec::readValue<double>(in), v); }
    template <class T>
    static std::size_t readAt(const std::uint8_t* p, T& v) noexcept
    {
        take(codec::loadAt<double>(p), v);
        return 8;
    }
    template <class T>
    static void take(double wire, T& v) noexcept
    {
        if constexpr (std::is_same_v<T, float>) {
            // A double beyond the float range has no float value: it reads as the largest one.
            constexpr double kMax = std::numeric_limits<float>::max();
            if (wire > kMax)
                wire = kMax;
            else if (wire < -kMax)
                wire = -kMax;
        }
        v = static_cast<T>(wire);
    }
    template <class T>
    static std::uint64_t size(const T&, std::uint32_t) noexcept { return 8; }
    template <class T>
    static void text(vex::base::CStringUtf8& out, const T& v) { appendDouble(out, static_cast<double>(v)); }
};

// A share kept as a double and carried as a u32 of hundredths, the rest dropped (0.255 travels
// as 25). The product's binary error does not count as a rest: 0.29 * 100 is
// 28.999999999999996 and travels as 29.
struct PartTimes100 {
    static constexpr std::uint32_t kFixedSize = 4;
    static void write(COutStream& out, double v);
    static void read(CInStream& in, double& v) noexcept;
    static std::uint64_t size(double, std::uint32_t) noexcept { return 4; }
    static void text(vex::base::CStringUtf8& out, double v) { appendDouble(out, v); }
};

// A nested record: its own write, read and size, no prefix. Its read is a call already, so
// the walk of the outer record makes it directly (kReadsInPlace) rather than through a
// shared reader that would only call it in turn.
struct Nested {
    static constexpr bool kReadsInPlace = true;
    template <class T>
    static void write(COutStream& out, const T& v) { v.write(out); }
    template <class T>
    static void read(CInStream& in, T& v) { v.read(in); }
    template <class T>
    static std::uint64_t size(const T& v, std::uint32_t pv) { return v.size(pv); }
    template <class T>
    static void text(vex::base::CStringUtf8& out, const T& v, std::uint32_t pv) { out.append(v.toString(pv)); }
};

// List counts.
struct CountVarU32 {
    static constexpr std::uint64_t kLimit = kMaxListSize;
    static void write(COutStream& out, std::uint32_t n) { codec::VarUInt<std::uint32_t>::write(out, n); }
    static std::uint32_t read(CInStream& in)
    {
        std::uint32_t n = 0;
        codec::VarUInt<std::uint32_t>::read(in, n);
        return n;
    }
    static std::uint64_t size(std::uint32_t n) noexcept { return codec::VarUInt<std::uint32_t>::size(n); }
    [[noreturn]] static void tooLongOnWrite(std::uint64_t n) { throwListTooLongOnWrite(n, kLimit); }
};
struct CountU32 {
    static constexpr std::uint64_t kLimit = kMaxListSize;
    static void write(COutStream& out, std::uint32_t n) { codec::Fixed<std::uint32_t>::write(out, n); }
    static std::uint32_t read(CInStream& in)
    {
        return codec::readValue<std::uint32_t>(in);
    }
    static std::uint64_t size(std::uint32_t) noexcept { return 4; }
    [[noreturn]] static void tooLongOnWrite(std::uint64_t n) { throwListTooLongOnWrite(n, kLimit); }
};
// A count in one byte: a longer list is refused like every other oversized list
// ("Vector size too long: write N of 255"), never cut to its low byte.
struct CountU8 {
    static constexpr std::uint64_t kLimit = 255;
    static void write(COutStream& out, std::uint32_t n) { out.writeByte(static_cast<int>(n)); }
    static std::uint32_t read(CInStream& in)
    {
        return codec::readValue<std::uint8_t>(in);
    }
    static std::uint64_t size(std::uint32_t) noexcept { return 1; }
    [[noreturn]] static void tooLongOnWrite(std::uint64_t n) { throwListTooLongOnWrite(n, kLimit); }
};

// The count of a list codec: refused above the limit before anything is written, and on
// read before any element is read.
template <class Count>
struct Counted {
    template <class C>
    static void check(const C& c)
    {
        if (c.size() > Count::kLimit)
            Count::tooLongOnWrite(c.size());
    }
    template <class C>
    static void writeCount(COutStream& out, const C& c)
    {
        check(c);
        Count::write(out, static_cast<std::uint32_t>(c.size()));
    }
    static std::uint32_t readCount(CInStream& in)
    {
        const std::uint32_t n = Count::read(in);
        if (n > Count::kLimit)
            throwListTooLongOnRead(n, Count::kLimit);
        return n;
    }
    template <class C>
    static std::uint64_t countSize(const C& c) noexcept
    {
        return Count::size(static_cast<std::uint32_t>(c.size()));
    }
};

// Element codecs of one value of fixed width, or an amount: cheap enough to read in place.
template <class E>
concept PlainElement = requires { E::kFixedSize; } || requires { E::template kFixedSizeOf<int>; } ||
                       std::is_same_v<E, codec::Packed64>;

// A vector: count, then the elements. Read empties the vector and appends
// default-constructed elements read in place.
template <class Elem, class Count>
struct List : Counted<Count> {
    template <class V>
    static void write(COutStream& out, const V& v)
    {
        List::writeCount(out, v);
        for (const auto& e : v)
            Elem::write(out, e);
    }
    // A list of plain values (card codes, amounts) is read in place in the walk of its
    // record: most such lists are empty, which then costs the count and nothing more.
    static constexpr bool kReadsInPlace = PlainElement<Elem>;

    template <class V>
    static void read(CInStream& in, V& v)
    {
        v.clear();
        const std::uint32_t n = List::readCount(in);
        if (n == 0)
            return;
        // One element (a single pot, a rake) is the usual non-empty case: a plain element
        // is read here, without the call and the run set-up of the general reader.
        if constexpr (PlainElement<Elem>) {
            if (n == 1 && !in.isFailed()) {
                Elem::read(in, v.emplace_back());
                return;
            }
        }
        readElements(in, v, n);
    }
    template <class V>
    static std::uint64_t size(const V& v, std::uint32_t pv)
    {
        std::uint64_t total = List::countSize(v);
        for (const auto& e : v)
            total += Elem::size(e, pv);
        return total;
    }

private:
    template <class V>
    [[gnu::noinline]] static void readElements(CInStream& in, V& v, std::uint32_t n)
    {
        // Room for at most as many elements as bytes are left: a count off the wire never
        // makes an allocation larger than the message (appending still grows past it).
        v.reserve(std::min<std::size_t>(n, in.available()));
        std::uint32_t i = 0;
        // Element codecs that decode a run straight from the block go first; the loop takes
        // what they leave (the last bytes of the data, a wrapped stream) one by one.
        if constexpr (requires { Elem::readRun(in, v, n); })
            i = Elem::readRun(in, v, n);
        for (; i < n && !in.isFailed(); ++i)
            Elem::read(in, v.emplace_back());
    }
};

// An ordered set: count, then the elements in ascending order. Read adds to the set.
template <class Elem, class Count>
struct SetOf : Counted<Count> {
    template <class S>
    static void write(COutStream& out, const S& s)
    {
        SetOf::writeCount(out, s);
        for (const auto& e : s)
            Elem::write(out, e);
    }
    template <class S>
    static void read(CInStream& in, S& s)
    {
        const std::uint32_t n = SetOf::readCount(in);
        for (std::uint32_t i = 0; i < n && !in.isFailed(); ++i) {
            typename S::value_type e{};
            Elem::read(in, e);
            s.insert(e);
        }
    }
    template <class S>
    static std::uint64_t size(const S& s, std::uint32_t pv)
    {
        std::uint64_t total = SetOf::countSize(s);
        for (const auto& e : s)
            total += Elem::size(e, pv);
        return total;
    }
};

// An ordered map sent as a list of (key, value) pairs. Read adds to the map; a key read
// again takes the new value.
template <class KeyCodec, class ValueCodec, class Count>
struct PairMap : Counted<Count> {
    template <class M>
    static void write(COutStream& out, const M& m)
    {
        PairMap::writeCount(out, m);
        for (const auto& [k, v] : m) {
            KeyCodec::write(out, k);
            ValueCodec::write(out, v);
        }
    }
    template <class M>
    static void read(CInStream& in, M& m)
    {
        const std::uint32_t n = PairMap::readCount(in);
        for (std::uint32_t i = 0; i < n && !in.isFailed(); ++i) {
            typename M::key_type k{};
            typename M::mapped_type v{};
            KeyCodec::read(in, k);
            ValueCodec::read(in, v);
            m[k] = v;
        }
    }
    template <class M>
    static std::uint64_t size(const M& m, std::uint32_t pv)
    {
        std::uint64_t total = PairMap::countSize(m);
        for (const auto& [k, v] : m)
            total += KeyCodec::size(k, pv) + ValueCodec::size(v, pv);
        return total;
    }
};

} // namespace Poker::rec

namespace Poker::codec {
template <>
inline constexpr bool kDecodesAt<rec::Raw> = true;
template <class W>
inline constexpr bool kDecodesAt<rec::As<W>> = true;
template <>
inline constexpr bool kDecodesAt<rec::VarU32> = true;
template <>
inline constexpr bool kDecodesAt<rec::F64> = true;
} // namespace Poker::codec
