#include "CDeck.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace velmora::practice {

CDeck::CDeck(std::uint64_t seed) : m_random(seed) {}

std::uint64_t CDeck::below(std::uint64_t bound)
{
    // Rejection keeps the draw unbiased: values in the last, incomplete run of `bound` are drawn again.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t value = m_random();
    while (value >= limit)
        value = m_random();
    return value % bound;
}

void CDeck::shuffle()
{
    m_cards.resize(52);
    for (int i = 0; i < 52; ++i)
        m_cards[static_cast<std::size_t>(i)] = i;
    for (std::size_t i = m_cards.size() - 1; i > 0; --i)
        std::swap(m_cards[i], m_cards[below(i + 1)]);
    m_next = 0;
}

void CDeck::putOnTop(const std::vector<int>& cards)
{
    std::vector<int> rest;
    for (int card : m_cards)
        if (std::find(cards.begin(), cards.end(), card) == cards.end())
            rest.push_back(card);
    m_cards = cards;
    m_cards.insert(m_cards.end(), rest.begin(), rest.end());
    m_next = 0;
}

int CDeck::deal()
{
    if (m_next >= m_cards.size())
        throw std::logic_error("deck is empty");
    return m_cards[m_next++];
}

} // namespace velmora::practice
