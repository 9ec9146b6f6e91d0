#pragma once

// Schema pieces shared by the tournament records.

#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/COutStream.h"
#include "protocol/serialization/FieldCodecs.h"
#include "protocol/serialization/RecordFields.h"

#include <cstdint>

namespace Poker::rec::tour {

// The tournament records, their player entries and shoot-out rounds travel in a short form
// (changeMode 2: "unchanged since the last list") that stops after the key. These mark the
// schema entries and text pieces of the full form.
template <class R>
bool isFull(const R& r)
{
    return !r.isUnchanged();
}
template <class R>
bool isUnchanged(const R& r)
{
    return r.isUnchanged();
}
template <class R>
constexpr Field<R> fullOnly(Field<R> f)
{
    return f.onlyIf(&isFull<R>);
}
template <class R>
constexpr Show<R> fullOnly(Show<R> s)
{
    return s.onlyIf(&isFull<R>);
}

// A one-letter code held in an int32 and carried as one byte. The byte reads back
// unsigned: a code above 127 keeps its number instead of turning negative.
using Code = U8;

// A reserved four-byte word of older versions: written as zero, skipped on read.
template <class R>
struct ZeroU32 {
    static void write(const R&, COutStream& out) { codec::Fixed<std::uint32_t>::write(out, 0u); }
    static void read(R&, CInStream& in)
    {
        std::uint32_t skipped = 0;
        codec::Fixed<std::uint32_t>::read(in, skipped);
    }
    static std::uint64_t size(const R&, std::uint32_t) { return 4; }
};

// A set of compact ids behind a var-uint count. A read replaces what the set held: the
// record read is the sender's, not a merge with an older copy.
struct IdSet : SetOf<VarId, CountVarU32> {
    template <class S>
    static void read(CInStream& in, S& s)
    {
        s.clear();
        SetOf::read(in, s);
    }
};

// A list read in place: elements beyond the count are dropped, the ones kept are read over,
// and the rest are appended one by one as they arrive (nothing is allocated ahead on the
// word of the count alone). The count is checked against the limit before anything changes.
template <class Elem, class Count>
struct ListInPlace : List<Elem, Count> {
    template <class V>
    static void read(CInStream& in, V& v)
    {
        const std::uint32_t n = ListInPlace::readCount(in);
        if (v.size() > n)
            v.resize(n);
        for (auto& e : v) {
            if (in.isFailed())
                return;
            Elem::read(in, e);
        }
        while (v.size() < n && !in.isFailed())
            Elem::read(in, v.emplace_back());
    }
};

} // namespace Poker::rec::tour
