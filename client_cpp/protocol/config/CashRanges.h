#pragma once

#include <cstdint>
#include <vector>

namespace Poker::cash {

// Inclusive ranges [a, b] and [c, d] intersect when they share at least one value.
inline bool intersects(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) { return a <= d && c <= b; }

// Merges a checked entry into a rate list: an entry with the same key and the very same bounds
// replaces the earlier one in place (the later definition wins); other intersecting ranges of the
// same key call `overlap(earlier)`, which throws; otherwise the entry is appended.
// `Range` gives (from, to) of an entry; `SameKey` tells whether two entries compete.
template <class Entry, class Range, class SameKey, class Overlap>
void mergeEntry(std::vector<Entry>& entries, const Entry& entry, Range range, SameKey sameKey, Overlap overlap)
{
    const auto [from, to] = range(entry);
    for (Entry& earlier : entries) {
        if (!sameKey(earlier, entry))
            continue;
        const auto [earlierFrom, earlierTo] = range(earlier);
        if (!intersects(from, to, earlierFrom, earlierTo))
            continue;
        if (from == earlierFrom && to == earlierTo) {
            earlier = entry;
            return;
        }
        overlap(earlier);
    }
    entries.push_back(entry);
}

} // namespace Poker::cash
