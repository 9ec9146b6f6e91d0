#pragma once

// The in-place part of reading a card set, for the readers of many sets (a seat reads two).

#include "protocol/cards/CCardsSet.h"
#include "protocol/serialization/CInStream.h"

namespace Poker {

inline bool CCardsSet::readIfEmpty(CInStream& in) noexcept
{
    // A zero count for every list, the auxiliary one from its version on, taken in one test.
    const bool auxiliary = in.atLeast(kAuxiliaryCardsVersion);
    const std::size_t lists = auxiliary ? 3 : 2;
    if (in.available() < lists)
        return false;
    const std::uint8_t* const counts = in.cursor();
    if ((counts[0] | counts[1] | (auxiliary ? counts[2] : 0)) != 0)
        return false;
    m_cards.clear();
    m_groupSizes.clear();
    if (auxiliary)
        m_auxiliaryCards.clear();
    in.advance(lists);
    return true;
}

// CCardsSet::read with an empty set taken in place.
inline void readCardsSet(CCardsSet& set, CInStream& in)
{
    if (!set.readIfEmpty(in))
        set.readNonEmpty(in);
}

} // namespace Poker
