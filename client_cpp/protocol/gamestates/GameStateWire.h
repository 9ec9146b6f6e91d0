#pragma once

// Codecs shared by the game states and seats, on top of the record field machinery.
// For the game states' .cpp files only.

#include "protocol/gamestates/CClientGameStateBase.h"
#include "protocol/records/SignedVarCodec.h"
#include "protocol/serialization/RecordFields.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Poker::gs {

// A count in one byte; a longer list is refused before anything of the record is written.
using ByteCount = rec::CountU8;

// Most lists of a state arrive empty (Chinese results, seat rakes of most games): an empty
// list lying in memory costs its count byte and nothing more. Any other list, a wrapped
// stream or a failed one takes the element-wise read.
// True when the next byte, lying in memory, is a zero count: it is then taken.
inline bool takeZeroByteCount(CInStream& in) noexcept
{
    if (in.available() != 0 && *in.cursor() == 0 && !in.isFailed()) {
        in.advance(1);
        return true;
    }
    return false;
}

template <class Elem>
struct ByteList : rec::List<Elem, ByteCount> {
    template <class V>
    static void read(CInStream& in, V& v)
    {
        if (takeZeroByteCount(in)) {
            v.clear();
            return;
        }
        rec::List<Elem, ByteCount>::read(in, v);
    }
};
// A text of a state that is nearly always empty (SparseText): the empty text, a zero
// length, is taken in place; any other goes through the text codec, out of line.
struct SparseTextCodec {
    static constexpr bool kReadsInPlace = true;
    static void write(COutStream& out, const SparseText& v) { codec::String::write(out, v.text()); }
    static std::uint64_t size(const SparseText& v, std::uint32_t) noexcept { return codec::String::size(v.text()); }
    static void text(vex::base::CStringUtf8& out, const SparseText& v) { codec::String::text(out, v.text()); }
    static void read(CInStream& in, SparseText& v)
    {
        if (in.available() >= 2 && in.cursor()[0] == 0 && in.cursor()[1] == 0) {
            v.clear();
            in.advance(2);
            return;
        }
        readText(in, v);
    }

private:
    [[gnu::noinline]] static void readText(CInStream& in, SparseText& v)
    {
        vex::base::CStringUtf8 text = v.text();
        codec::String::read(in, text);
        v = std::move(text);
    }
};

template <class Elem>
using VarList = rec::List<Elem, rec::CountVarU32>;

// An ordered set that a read replaces (the set is emptied first). Behind a one-byte count
// the usual empty set (the actions of a seat whose turn it is not) is read in place.
template <class Elem, class Count>
struct ReplacedSet : rec::SetOf<Elem, Count> {
    static constexpr bool kReadsInPlace = std::is_same_v<Count, ByteCount>;

    template <class S>
    static void read(CInStream& in, S& s)
    {
        if constexpr (kReadsInPlace) {
            if (takeZeroByteCount(in)) {
                if (!s.empty())
                    s.clear();
                return;
            }
        }
        readAll(in, s);
    }

private:
    template <class S>
    [[gnu::noinline]] static void readAll(CInStream& in, S& s)
    {
        s.clear();
        rec::SetOf<Elem, Count>::read(in, s);
    }
};

// An ordered map that a read replaces; a key read twice keeps the later value.
template <class KeyCodec, class ValueCodec, class Count>
struct ReplacedMap : rec::PairMap<KeyCodec, ValueCodec, Count> {
    template <class M>
    static void read(CInStream& in, M& m)
    {
        m.clear();
        rec::PairMap<KeyCodec, ValueCodec, Count>::read(in, m);
    }
};

// A double carried as the integer W of older protocols: truncated toward zero, clamped to
// W's range (a wild value must not become undefined behaviour); widened again on read.
template <class W>
struct DoubleAs {
    static W narrow(double v) noexcept
    {
        if (!(v == v))
            return 0;
        const double t = std::trunc(v);
        if (t <= static_cast<double>(std::numeric_limits<W>::min()))
            return std::numeric_limits<W>::min();
        if (t >= static_cast<double>(std::numeric_limits<W>::max()))
            return std::numeric_limits<W>::max();
        return static_cast<W>(t);
    }
    static void write(COutStream& out, double v) { codec::Fixed<W>::write(out, narrow(v)); }
    static void read(CInStream& in, double& v) noexcept
    {
        W w{};
        codec::Fixed<W>::read(in, w);
        v = static_cast<double>(w);
    }
    static std::uint64_t size(double, std::uint32_t) noexcept { return sizeof(W); }
};

// A double carried as a var-uint of 32 bits (truncated).
struct DoubleAsVarU32 {
    static void write(COutStream& out, double v)
    {
        codec::VarUInt<std::uint32_t>::write(out, DoubleAs<std::uint32_t>::narrow(v));
    }
    static void read(CInStream& in, double& v)
    {
        std::uint32_t w = 0;
        codec::VarUInt<std::uint32_t>::read(in, w);
        v = static_cast<double>(w);
    }
    static std::uint64_t size(double v, std::uint32_t) noexcept
    {
        return codec::VarUInt<std::uint32_t>::size(DoubleAs<std::uint32_t>::narrow(v));
    }
};

// A signed 32-bit value as a zigzag var-int.
using ZigZag32 = rec::VarS32;

// The error of a seat or list position that does not exist, as event application raises it.
[[noreturn]] inline void throwBadSubscript()
{
    throw std::out_of_range("invalid vector subscript");
}

template <class V>
auto& at(V& v, std::uint64_t i)
{
    if (i >= v.size())
        throwBadSubscript();
    return v[static_cast<std::size_t>(i)];
}

// An entry carried as its members one after the other, each with its own codec:
// Members<Member<&Entry::seat, rec::U8>, Member<&Entry::card, rec::U8>>.
template <auto Ptr, class Codec>
struct Member {
    template <class E>
    static void write(COutStream& out, const E& e) { Codec::write(out, e.*Ptr); }
    template <class E>
    static void read(CInStream& in, E& e) { Codec::read(in, e.*Ptr); }
    template <class E>
    static std::uint64_t size(const E& e, std::uint32_t pv) { return Codec::size(e.*Ptr, pv); }
};
template <class... Ms>
struct Members {
    template <class E>
    static void write(COutStream& out, const E& e) { (Ms::write(out, e), ...); }
    template <class E>
    static void read(CInStream& in, E& e) { (Ms::read(in, e), ...); }
    template <class E>
    static std::uint64_t size(const E& e, std::uint32_t pv) { return (Ms::size(e, pv) + ... + 0); }
};

// The own part of the game state S: its field table `Fields`, walked for the base's wire form.
template <class S, const auto& Fields>
struct OwnPartOf {
    static void check(const CClientGameStateBase& s, std::uint32_t pv)
    {
        rec::checkFields<S>(Fields, static_cast<const S&>(s), pv);
    }
    static void write(const CClientGameStateBase& s, COutStream& out)
    {
        rec::writeFieldsUnchecked<S>(Fields, static_cast<const S&>(s), out);
    }
    static void read(CClientGameStateBase& s, CInStream& in) { rec::readFieldsInline<S, Fields>(static_cast<S&>(s), in); }
    static std::uint64_t size(const CClientGameStateBase& s, std::uint32_t pv)
    {
        return rec::sizeFields<S>(Fields, static_cast<const S&>(s), pv);
    }
    static constexpr CClientGameStateBase::OwnPart kPart{&check, &write, &read, &size};
};

} // namespace Poker::gs
