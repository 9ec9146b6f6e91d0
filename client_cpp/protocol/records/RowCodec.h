#pragma once

// The element codec of a list whose rows are plain structs (no record of their own), coded
// by the row's own field table (for the records' .cpp files only).

#include "protocol/serialization/RecordFields.h"

namespace Poker::rec {

template <class Row, const auto& Fields>
struct RowCodec {
    static void write(COutStream& out, const Row& r) { rec::writeFields<Row>(Fields, r, out); }
    static void read(CInStream& in, Row& r) { rec::readFields<Row>(Fields, r, in); }
    static std::uint64_t size(const Row& r, std::uint32_t pv) { return rec::sizeFields<Row>(Fields, r, pv); }
};

} // namespace Poker::rec
