#pragma once

#include <cstdint>
#include <vector>

namespace Poker::detail {

// A perfect hash over a fixed set of 32-bit keys (the rank counts of hands, see HandTables):
// every key of the set gets a slot of its own in [0, size()), found with two multiplications,
// one small table read and no comparison. Keys outside the set map to some slot; callers only
// ask for keys of the set.
//
// Hash and displace: a first hash sorts the keys into buckets of about three; each bucket gets
// the displacement (XORed into a second hash) that puts all its keys on free slots. The largest
// buckets are placed first, while the table is emptiest.
class RankCountHash {
public:
    // Builds the hash of `keys` (distinct, at most 52428) with at least 5/4 slots per key.
    explicit RankCountHash(const std::vector<std::uint32_t>& keys);

    std::uint32_t slot(std::uint32_t key) const noexcept
    {
        const std::uint64_t k = key;
        const auto bucket = static_cast<std::uint32_t>((k * m_bucketFactor) >> m_bucketShift);
        const auto base = static_cast<std::uint32_t>((k * m_slotFactor) >> m_slotShift);
        return base ^ m_displacement[bucket];
    }
    std::uint32_t size() const noexcept { return 1u << m_slotBits; }

private:
    bool tryBuild(const std::vector<std::uint32_t>& keys, std::uint64_t bucketFactor, std::uint64_t slotFactor);

    int m_slotBits = 0;
    int m_bucketBits = 0;
    std::uint64_t m_bucketFactor = 0;
    std::uint64_t m_slotFactor = 0;
    int m_bucketShift = 0;
    int m_slotShift = 0;
    std::vector<std::uint16_t> m_displacement; // slots are at most 2^16, and so are displacements
};

} // namespace Poker::detail
