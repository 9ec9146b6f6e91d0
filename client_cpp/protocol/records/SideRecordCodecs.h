#pragma once

// Field codecs and text formats shared by the side records (jackpots, game-done, play-now,
// table images ...); for the records' .cpp files only.

#include "protocol/converters/CValueTextConverter.h"
#include "protocol/serialization/RecordFields.h"

#include <cstdint>

namespace Poker::rec {

// A list whose read first checks the count and only then makes the list exactly that long
// (surplus elements dropped, default ones added) and reads every element in place. A
// refused count leaves the list as it was.
template <class Elem, class Count>
struct ResizedList : Counted<Count> {
    template <class V>
    static void write(COutStream& out, const V& v)
    {
        ResizedList::writeCount(out, v);
        for (const auto& e : v)
            Elem::write(out, e);
    }
    template <class V>
    static void read(CInStream& in, V& v)
    {
        const std::uint32_t n = ResizedList::readCount(in);
        v.resize(n);
        for (auto& e : v) {
            if (in.isFailed())
                break;
            Elem::read(in, e);
        }
    }
    template <class V>
    static std::uint64_t size(const V& v, std::uint32_t pv)
    {
        std::uint64_t total = ResizedList::countSize(v);
        for (const auto& e : v)
            total += Elem::size(e, pv);
        return total;
    }
};

// A list count carried in one signed byte: 0 to 127. A longer list is refused before
// anything is written, and a count byte of 0x80 or above (a negative count) is refused on
// reading, so no list ever takes a wrapped length.
struct CountI8 {
    static constexpr std::uint64_t kLimit = 127;
    static void write(COutStream& out, std::uint32_t n) { out.writeByte(static_cast<int>(n)); }
    static std::uint32_t read(CInStream& in)
    {
        std::uint8_t n = 0;
        in.readByte(&n);
        return n;
    }
    static std::uint64_t size(std::uint32_t) noexcept { return 1; }
    [[noreturn]] static void tooLongOnWrite(std::uint64_t n) { throwListTooLongOnWrite(n, kLimit); }
};

// A signed 64-bit member carried as the var-uint of its bits.
struct VarU64Bits {
    static void write(COutStream& out, std::int64_t v) { VarU64::write(out, static_cast<std::uint64_t>(v)); }
    static void read(CInStream& in, std::int64_t& v)
    {
        std::uint64_t wire = 0;
        VarU64::read(in, wire);
        v = static_cast<std::int64_t>(wire);
    }
    static std::uint64_t size(std::int64_t v, std::uint32_t) noexcept { return VarU64::size(static_cast<std::uint64_t>(v)); }
    static void text(vex::base::CStringUtf8& out, std::int64_t v) { out.appendInt64(v); }
};

// Text formats: the translation key of a value in a converter ("default" for a value the
// converter does not know), and a list of such keys, each followed by a blank.
template <CValueTextConverter& (*Converter)()>
struct ConverterKey {
    static void text(vex::base::CStringUtf8& out, std::int32_t v) { out.append(Converter().findByValue(v).key); }
};
template <CValueTextConverter& (*Converter)()>
struct ConverterKeys {
    template <class V>
    static void text(vex::base::CStringUtf8& out, const V& values)
    {
        for (std::int32_t v : values)
            out.append(Converter().findByValue(v).key).append(' ');
    }
};

} // namespace Poker::rec

namespace Poker::rec {

// A text piece: the nested record `Member` through its own toString at the version asked for.
template <class R, auto Member>
void appendNested(const R& r, vex::base::CStringUtf8& out, std::uint32_t protocolVersion)
{
    out.append((r.*Member).toString(protocolVersion));
}

} // namespace Poker::rec
