#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace velmora::practice {

// A 52-card deck shuffled from a seed. The same seed gives the same sequence of shuffles on
// every platform: the engine is mt19937_64 (fixed by the standard) and the bounded draws are
// made here rather than with std::uniform_int_distribution, whose output differs between
// standard libraries.
class CDeck {
public:
    explicit CDeck(std::uint64_t seed);

    // A fresh full deck in shuffled order; dealing starts from the front.
    void shuffle();
    // Moves `cards` to the front of the shuffled deck, in this order (scripted deals).
    void putOnTop(const std::vector<int>& cards);
    int deal();
    std::size_t remaining() const { return m_cards.size() - m_next; }
    // A value in [0, bound), unbiased (the bots use it too, for their choices).
    std::uint64_t below(std::uint64_t bound);

private:
    std::mt19937_64 m_random;
    std::vector<int> m_cards;
    std::size_t m_next = 0;
};

} // namespace velmora::practice
