#include "protocol/evaluator/RankCountHash.h"

#include "base/Exceptions.h"

#include <algorithm>
#include <numeric>

namespace Poker::detail {

RankCountHash::RankCountHash(const std::vector<std::uint32_t>& keys)
{
    m_slotBits = 1;
    while ((std::size_t{1} << m_slotBits) * 4 < keys.size() * 5)
        ++m_slotBits;
    if (m_slotBits > 16)
        throw vex::base::ELogicError("Too many rank counts for a 16-bit perfect hash");
    m_bucketBits = std::max(1, m_slotBits - 3);
    // Fixed odd factors, so that every run builds the same tables; the next pair is tried in
    // the unlikely case that two keys of one bucket share their second hash.
    constexpr std::uint64_t kFactors[][2] = {{0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full},
                                             {0xD6E8FEB86659FD93ull, 0xFF51AFD7ED558CCDull},
                                             {0xA0761D6478BD642Full, 0xE7037ED1A0B428DBull}};
    for (const auto& factors : kFactors)
        if (tryBuild(keys, factors[0], factors[1]))
            return;
    throw vex::base::ELogicError("No perfect hash found for the rank counts");
}

bool RankCountHash::tryBuild(const std::vector<std::uint32_t>& keys, std::uint64_t bucketFactor,
                             std::uint64_t slotFactor)
{
    m_bucketFactor = bucketFactor;
    m_slotFactor = slotFactor;
    m_bucketShift = 64 - m_bucketBits;
    m_slotShift = 64 - m_slotBits;
    const std::uint32_t slots = size();
    const std::uint32_t buckets = 1u << m_bucketBits;
    m_displacement.assign(buckets, 0);

    std::vector<std::vector<std::uint32_t>> members(buckets);
    for (std::uint32_t key : keys)
        members[static_cast<std::uint32_t>((std::uint64_t{key} * bucketFactor) >> m_bucketShift)].push_back(
            static_cast<std::uint32_t>((std::uint64_t{key} * slotFactor) >> m_slotShift));
    std::vector<std::uint32_t> order(buckets);
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&members](std::uint32_t a, std::uint32_t b) { return members[a].size() > members[b].size(); });

    std::vector<bool> used(slots, false);
    for (std::uint32_t bucket : order) {
        const auto& bases = members[bucket];
        if (bases.empty())
            break;
        bool placed = false;
        for (std::uint32_t d = 0; d < slots && !placed; ++d) {
            placed = true;
            for (std::size_t i = 0; i < bases.size() && placed; ++i) {
                const std::uint32_t s = bases[i] ^ d;
                placed = !used[s];
                // Two keys of the bucket on one slot: no displacement separates them.
                for (std::size_t j = 0; j < i && placed; ++j)
                    placed = bases[j] != bases[i];
            }
            if (placed) {
                for (std::uint32_t base : bases)
                    used[base ^ d] = true;
                m_displacement[bucket] = static_cast<std::uint16_t>(d);
            }
        }
        if (!placed)
            return false;
    }
    return true;
}

} // namespace Poker::detail
