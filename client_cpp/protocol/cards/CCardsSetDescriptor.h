#pragma once

#include "protocol/cards/CCardsSet.h"
#include "protocol/serialization/CFieldDescriptor.h"
#include "protocol/serialization/CSelfHolder.h"

namespace Poker {

// A card-set field; its holder starts with an empty card set. A template over the card-set
// type so the descriptor does not depend on the card code.
template <class TCardsSet>
class CCardsSetDescriptorT : public CFieldDescriptor {
public:
    using CFieldDescriptor::CFieldDescriptor;

    const char* typeName() const override { return "CCardsSet"; }
    std::unique_ptr<CHolder> createHolder() const override
    {
        return std::make_unique<CSelfHolder<TCardsSet>>(m_removed, m_version);
    }
};

using CCardsSetDescriptor = CCardsSetDescriptorT<CCardsSet>;

} // namespace Poker
