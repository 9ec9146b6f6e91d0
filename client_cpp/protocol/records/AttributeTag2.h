#pragma once

// For records that carry an attribute map: before the map travelled (protocol 299), its
// "tag2" entry went as one plain text at the same place. Schema pieces over any record R
// that derives from CAttributesMixin.

#include "base/CStringUtf8.h"
#include "protocol/serialization/Codecs.h"

#include <cstdint>

namespace Poker::rec {

template <class R>
struct AttributeTag2 {
    static const vex::base::CStringUtf8& key()
    {
        static const vex::base::CStringUtf8 k("tag2");
        return k;
    }
    static void write(const R& r, COutStream& out) { codec::String::write(out, r.attributeValue(key(), {})); }
    // Inserts the key, or replaces the value of an existing one.
    static void read(R& r, CInStream& in)
    {
        vex::base::CStringUtf8 value;
        codec::String::read(in, value);
        r.setAttribute(key(), value);
    }
    static std::uint64_t size(const R& r, std::uint32_t) { return codec::String::size(r.attributeValue(key(), {})); }
    // The map's text at every version: below 299 it holds what the plain text brought.
    static void appendAttributes(const R& r, vex::base::CStringUtf8& out, std::uint32_t pv)
    {
        out.append(r.attributesToString(pv));
    }
};

} // namespace Poker::rec
