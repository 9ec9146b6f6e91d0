#pragma once

// Wire pieces shared by the club and club-history records (for their .cpp files only).

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"
#include "protocol/serialization/RecordFields.h"

#include <cstdint>
#include <unordered_map>

namespace Poker::rec {

// The null date-time text: what an absent time stamp reads as.
inline constexpr char kNullDateTime[] = "0000-00-00 00:00:00";

// An amount per money type.
using BalanceMap = std::unordered_map<std::int32_t, Funds>;

// A balance list: a 4-byte count (at most kMaxListSize), then per entry the money type as one
// signed byte and the packed amount. Read replaces the map; a money type repeated on the wire
// keeps the later amount.
struct BalanceList : PairMap<I8, Packed, CountU32> {
    static void read(CInStream& in, BalanceMap& m)
    {
        m.clear();
        PairMap::read(in, m);
    }
    // The log form: the entry count, then when there are entries a line feed and one line
    // "[i] (money type key, amount)" per entry.
    static void text(vex::base::CStringUtf8& out, const BalanceMap& m);
};

// A list of nested rows in the log: nothing when empty, else a line feed and one line
// "[i] (row text)" per row.
template <class Row>
void appendRows(vex::base::CStringUtf8& out, const std::vector<Row>& rows, std::uint32_t protocolVersion)
{
    if (rows.empty())
        return;
    out.append('\n');
    for (std::size_t i = 0; i < rows.size(); ++i)
        out.append('[').appendUInt64(i).append("] (").append(rows[i].toString(protocolVersion)).append(")\n");
}

} // namespace Poker::rec
