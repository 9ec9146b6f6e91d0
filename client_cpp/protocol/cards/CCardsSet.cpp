#include "protocol/cards/CCardsSet.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "protocol/cards/CardCodes.h"
#include "protocol/serialization/RecordHolderMakers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Poker {

namespace {

std::uint64_t saturatedAdd(std::uint64_t a, std::uint64_t b) noexcept
{
    return b > std::numeric_limits<std::uint64_t>::max() - a ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

} // namespace

CCardsSet::CCardsSet(CardList cards) : m_cards(std::move(cards)) {}

void CCardsSet::setCards(CardList cards)
{
    m_groupSizes.clear();
    m_auxiliaryCards.clear();
    m_cards = std::move(cards);
}

void CCardsSet::appendCards(const CardList& cards)
{
    m_cards.insert(m_cards.end(), cards.begin(), cards.end());
    m_auxiliaryCards.clear();
}

void CCardsSet::appendCard(int code)
{
    m_cards.push_back(code);
    m_auxiliaryCards.clear();
}

void CCardsSet::replaceCard(std::size_t position, int code)
{
    m_cards.at(position) = code;
    m_groupSizes.clear();
    m_auxiliaryCards.clear();
}

void CCardsSet::resizeCards(std::size_t count, int code)
{
    m_cards.resize(count, code);
    m_auxiliaryCards.clear();
}

void CCardsSet::insertCards(std::size_t position, std::size_t count, int code)
{
    if (position > m_cards.size())
        throw std::out_of_range("CCardsSet::insertCards position out of range");
    m_cards.insert(m_cards.begin() + static_cast<std::ptrdiff_t>(position), count, code);
    m_auxiliaryCards.clear();
    std::uint64_t end = 0;
    for (auto& size : m_groupSizes) {
        end = saturatedAdd(end, size);
        if (end > position) {
            size = saturatedAdd(size, count);
            break;
        }
    }
}

std::size_t CCardsSet::removeCardAt(std::size_t position)
{
    if (position >= m_cards.size())
        throw std::out_of_range("CCardsSet::removeCardAt position out of range");
    m_cards.erase(m_cards.begin() + static_cast<std::ptrdiff_t>(position));
    m_auxiliaryCards.clear();
    std::uint64_t end = 0;
    for (std::size_t n = 0; n < m_groupSizes.size(); ++n) {
        end = saturatedAdd(end, m_groupSizes[n]);
        if (end > position) {
            --m_groupSizes[n]; // end > position >= start, so the group holds this card
            return n;
        }
    }
    return m_groupSizes.size();
}

void CCardsSet::appendAuxiliaryCard(int code) { m_auxiliaryCards.push_back(code); }

bool CCardsSet::hasShownCards() const
{
    return std::any_of(m_cards.begin(), m_cards.end(), [](int c) { return c != kHiddenCard; });
}

// --- grouping --------------------------------------------------------------------------

void CCardsSet::appendGroup(std::uint64_t size)
{
    m_groupingMode = kFreeGroups;
    m_groupSizes.push_back(size);
}

void CCardsSet::setGroupSize(std::size_t index, std::uint64_t size)
{
    m_groupingMode = kFreeGroups;
    m_groupSizes.at(index) = size;
}

void CCardsSet::setChineseHandSize(std::size_t index, std::uint64_t size)
{
    setGroupingMode(kChineseHands);
    m_groupSizes.at(index) = size;
}

void CCardsSet::removeEmptyGroups()
{
    m_groupSizes.erase(std::remove(m_groupSizes.begin(), m_groupSizes.end(), 0u), m_groupSizes.end());
}

// Builds the new order and grouping aside and installs it only when every card was placed
// exactly once: a repeated or out-of-range index leaves the set as it was.
void CCardsSet::splitByIndices(const std::vector<std::int32_t>& indices)
{
    const std::size_t count = m_cards.size();
    CardList newCards;
    newCards.reserve(count);
    std::vector<bool> placed(count, false);
    std::vector<std::uint64_t> groups(1, 0);
    bool repeated = false;

    for (std::size_t i = 0; i < indices.size(); ++i) {
        const std::int32_t e = indices[i];
        if (e < 0) {
            groups.push_back(0);
            continue;
        }
        if (static_cast<std::size_t>(e) >= count)
            throw vex::base::ELogicError(vex::base::format("Card index [%1]=%2 is out of range %3",
                                                           static_cast<std::uint64_t>(i), e,
                                                           static_cast<std::uint64_t>(count)));
        if (placed[static_cast<std::size_t>(e)]) {
            repeated = true;
            continue;
        }
        placed[static_cast<std::size_t>(e)] = true;
        newCards.push_back(m_cards[static_cast<std::size_t>(e)]);
        ++groups.back();
    }
    if (repeated)
        throw vex::base::ELogicError("Cards sizes after split not equals");

    if (newCards.size() < count) {
        if (groups.back() != 0)
            groups.push_back(0);
        for (std::size_t p = 0; p < count; ++p) {
            if (!placed[p]) {
                newCards.push_back(m_cards[p]);
                ++groups.back();
            }
        }
    }
    groups.erase(std::remove(groups.begin(), groups.end(), 0u), groups.end());

    m_groupingMode = kFreeGroups;
    m_groupSizes = std::move(groups);
    m_cards = std::move(newCards);
}

bool CCardsSet::canAddNewGroup(bool chineseFamily, bool rummyFamily) const
{
    if (m_groupingMode == kChineseHands || chineseFamily) {
        for (std::size_t n = 0; n < 3; ++n)
            if (cardGroupSize(n) == 0)
                return true;
        return false;
    }
    if (m_groupingMode == kFreeGroups && rummyFamily)
        return m_groupSizes.size() < 6;
    return false;
}

// --- group queries -----------------------------------------------------------------------

std::uint64_t CCardsSet::cardsInGroupsTotalCount() const
{
    std::uint64_t total = 0;
    for (auto size : m_groupSizes)
        total = saturatedAdd(total, size);
    return total;
}

std::uint64_t CCardsSet::chineseHandCardsTotalCnt() const
{
    std::uint64_t total = 0;
    for (std::size_t n = 0; n < std::min<std::size_t>(3, m_groupSizes.size()); ++n)
        total = saturatedAdd(total, m_groupSizes[n]);
    return total;
}

bool CCardsSet::hasChineseHands() const
{
    return !m_groupSizes.empty() && m_groupSizes.size() <= 3 && chineseHandCardsTotalCnt() > 0;
}

std::uint64_t CCardsSet::cardGroupSize(std::size_t n) const { return n < m_groupSizes.size() ? m_groupSizes[n] : 0; }

std::uint64_t CCardsSet::groupSize(std::size_t n) const { return m_groupSizes.at(n); }

std::size_t CCardsSet::groupIndexOfCard(std::size_t position) const
{
    if (position == 0 || m_groupSizes.empty())
        return 0;
    std::uint64_t end = 0;
    for (std::size_t n = 0; n < m_groupSizes.size(); ++n) {
        end = saturatedAdd(end, m_groupSizes[n]);
        if (end > position)
            return n;
    }
    return m_groupSizes.size();
}

std::size_t CCardsSet::groupStart(std::size_t n) const noexcept
{
    std::uint64_t start = 0;
    for (std::size_t k = 0; k < n && k < m_groupSizes.size(); ++k)
        start = saturatedAdd(start, m_groupSizes[k]);
    return static_cast<std::size_t>(std::min<std::uint64_t>(start, m_cards.size()));
}

std::pair<std::size_t, std::size_t> CCardsSet::groupRange(std::size_t n) const noexcept
{
    if (n >= m_groupSizes.size())
        return {0, 0};
    const std::size_t first = groupStart(n);
    const std::size_t room = m_cards.size() - first;
    const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(m_groupSizes[n], room));
    return {first, first + take};
}

CCardsSet::CardsWithIndices CCardsSet::withIndices(std::size_t first, std::size_t last) const
{
    CardsWithIndices out;
    out.reserve(last - first);
    for (std::size_t p = first; p < last; ++p)
        out.emplace_back(m_cards[p], p);
    return out;
}

CCardsSet::CardList CCardsSet::codes(std::size_t first, std::size_t last) const
{
    return CardList(m_cards.begin() + static_cast<std::ptrdiff_t>(first),
                    m_cards.begin() + static_cast<std::ptrdiff_t>(last));
}

CCardsSet::CardList CCardsSet::groupCards(std::size_t n) const
{
    const auto [first, last] = groupRange(n);
    return codes(first, last);
}

CCardsSet::CardList CCardsSet::groupCards(int n) const
{
    return n < 0 ? CardList{} : groupCards(static_cast<std::size_t>(n));
}

CCardsSet::CardsWithIndices CCardsSet::groupCardsWithIndices(std::size_t n) const
{
    const auto [first, last] = groupRange(n);
    return withIndices(first, last);
}

CCardsSet::CardsWithIndices CCardsSet::groupCardsWithIndices(int n) const
{
    return n < 0 ? CardsWithIndices{} : groupCardsWithIndices(static_cast<std::size_t>(n));
}

CCardsSet::CardsWithIndices CCardsSet::allCardsWithIndices() const { return withIndices(0, m_cards.size()); }

CCardsSet::CardsWithIndices CCardsSet::shownCardsWithIndices() const
{
    CardsWithIndices out;
    for (std::size_t p = 0; p < m_cards.size(); ++p)
        if (m_cards[p] != kHiddenCard)
            out.emplace_back(m_cards[p], p);
    return out;
}

CCardsSet::CardsWithIndices CCardsSet::hiddenCardsWithIndices() const
{
    CardsWithIndices out;
    for (std::size_t p = 0; p < m_cards.size(); ++p)
        if (m_cards[p] == kHiddenCard)
            out.emplace_back(m_cards[p], p);
    return out;
}

CCardsSet::CardList CCardsSet::undistributedCards() const
{
    return codes(groupStart(std::min<std::size_t>(3, m_groupSizes.size())), m_cards.size());
}

CCardsSet::CardsWithIndices CCardsSet::undistributedCardsWithIndices() const
{
    return withIndices(groupStart(std::min<std::size_t>(3, m_groupSizes.size())), m_cards.size());
}

CCardsSet::CardList CCardsSet::ungroupedCardCodes() const
{
    return codes(groupStart(m_groupSizes.size()), m_cards.size());
}

CCardsSet::CardsWithIndices CCardsSet::ungroupedCards() const
{
    return withIndices(groupStart(m_groupSizes.size()), m_cards.size());
}

template struct OneHolderMaker<CCardsSet>;

} // namespace Poker
