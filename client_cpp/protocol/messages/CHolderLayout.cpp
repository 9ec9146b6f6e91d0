#include "protocol/messages/CHolderLayout.h"

#include "protocol/serialization/CHolder.h"

#include <algorithm>
#include <cstring>

namespace Poker {

namespace {

constexpr std::size_t kBlockAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

constexpr std::size_t alignUp(std::size_t value, std::size_t align) noexcept
{
    return (value + align - 1) & ~(align - 1);
}

} // namespace

CHolderLayout::CHolderLayout(const std::vector<PlacedHolder>& placements)
    : m_fieldCount(placements.size())
    , m_classOf(placements.size(), nullptr)
{
    m_inits.reserve(placements.size());
    std::size_t offset = alignUp(sizeof(CHolder*) * m_fieldCount, kBlockAlign);
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const PlacedHolder& placed = placements[i];
        m_inits.push_back(placed.init);
        const HolderClass* holderClass = placed.holderClass;
        // A class that asks for more than the block's alignment is built by its maker instead.
        if (!holderClass || holderClass->align > kBlockAlign) {
            m_others.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        m_classOf[i] = holderClass;
        offset = alignUp(offset, holderClass->align);
        auto group = std::find_if(m_groups.begin(), m_groups.end(),
                                  [&](const Group& g) { return g.holderClass == holderClass; });
        if (group == m_groups.end())
            group = m_groups.insert(m_groups.end(), Group{holderClass, {}});
        group->fields.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(offset)});
        offset += holderClass->size;
    }
    m_otherStart = alignUp(offset, kBlockAlign);
}

CHolder** CHolderLayout::build(std::byte* block, std::size_t blockBytes, Maker makeOther, const void* context) const
{
    auto** fieldSlots = reinterpret_cast<CHolder**>(block);
    std::memset(fieldSlots, 0, sizeof(CHolder*) * m_fieldCount);
    try {
        for (const Group& group : m_groups)
            group.holderClass->construct(block, fieldSlots, group.fields, m_inits.data());
        if (!m_others.empty()) {
            // The first message measures the area the others need; later ones place them there.
            const std::size_t room = blockBytes > m_otherStart ? blockBytes - m_otherStart : 0;
            CHolderPlacement placement(block + m_otherStart, room);
            for (const std::uint32_t field : m_others)
                fieldSlots[field] = makeOther(context, field).release();
            if (otherBytes() == 0)
                setOtherBytes(placement.requested());
        }
    } catch (...) {
        release(fieldSlots);
        throw;
    }
    return fieldSlots;
}

void CHolderLayout::release(CHolder** fieldSlots) const noexcept
{
    for (const Group& group : m_groups) {
        if (group.holderClass->destroy)
            group.holderClass->destroy(fieldSlots, group.fields);
    }
    for (const std::uint32_t field : m_others)
        delete fieldSlots[field]; // the holder's own operator delete knows whether it sits in the block
}

void CHolderLayout::releaseOne(CHolder** fieldSlots, std::size_t field) const noexcept
{
    CHolder* holder = fieldSlots[field];
    fieldSlots[field] = nullptr;
    if (!holder)
        return;
    if (m_classOf[field])
        holder->~CHolder(); // its memory stays part of the block
    else
        delete holder;
}

} // namespace Poker
