#include "protocol/messages/CHolderLayout.h"

#include "protocol/serialization/CHolder.h"

#include <algorithm>

namespace Poker {

namespace {

constexpr std::size_t kBlockAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kWord = sizeof(std::uintptr_t);

constexpr std::size_t alignUp(std::size_t value, std::size_t align) noexcept
{
    return (value + align - 1) & ~(align - 1);
}

std::uintptr_t wordAt(const std::byte* block, std::size_t offset) noexcept
{
    std::uintptr_t word;
    std::memcpy(&word, block + offset, kWord);
    return word;
}

void setWordAt(std::byte* block, std::size_t offset, std::uintptr_t word) noexcept
{
    std::memcpy(block + offset, &word, kWord);
}

} // namespace

CHolderLayout::CHolderLayout(const std::vector<PlacedHolder>& placements)
    : m_where(placements.size(), 0)
{
    m_inits.reserve(placements.size());
    std::size_t offset = 0;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const PlacedHolder& placed = placements[i];
        m_inits.push_back(placed.init);
        // A class that asks for more than the block's alignment is built by its maker instead.
        if (!placed.holderClass || placed.holderClass->align > kBlockAlign) {
            m_others.push_back(static_cast<std::uint32_t>(i));
            m_where[i] = static_cast<std::uint32_t>(offset) | kViaPointer;
            offset += sizeof(CHolder*);
        }
    }
    std::vector<Group> groups;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const HolderClass* holderClass = placements[i].holderClass;
        if (m_where[i] & kViaPointer)
            continue;
        offset = alignUp(offset, holderClass->align);
        m_where[i] = static_cast<std::uint32_t>(offset);
        addToGroup(groups, holderClass, {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(offset)});
        offset += holderClass->size;
    }
    m_otherStart = alignUp(offset, kBlockAlign);
    prepareImage(groups);
}

CHolderLayout::~CHolderLayout() = default;

void CHolderLayout::addToGroup(std::vector<Group>& groups, const HolderClass* holderClass, PlacedField field)
{
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.holderClass == holderClass; });
    if (group == groups.end())
        group = groups.insert(groups.end(), Group{holderClass, holderClass->construct, holderClass->destroy, {}});
    group->fields.push_back(field);
}

void CHolderLayout::constructGroups(const std::vector<Group>& groups, std::byte* block, const HolderInit* inits)
{
    std::size_t done = 0;
    try {
        for (; done < groups.size(); ++done)
            groups[done].construct(block, groups[done].fields, inits);
    } catch (...) {
        destroyGroups(groups, block, done); // the failing group ended its own
        throw;
    }
}

void CHolderLayout::destroyGroups(const std::vector<Group>& groups, std::byte* block, std::size_t count) noexcept
{
    for (std::size_t i = 0; i < count; ++i) {
        if (groups[i].destroy)
            groups[i].destroy(block, groups[i].fields);
    }
}

void CHolderLayout::prepareImage(const std::vector<Group>& groups)
{
    const std::size_t bytes = m_otherStart;
    m_image = std::make_unique<std::byte[]>(bytes); // zeros: every maker's pointer empty
    if (groups.empty())
        return;
    // Two builds side by side, each from zeros so that padding compares equal.
    struct Built {
        const std::vector<Group>& groups;
        std::unique_ptr<std::byte[]> block;
        Built(const std::vector<Group>& g, std::size_t size, const HolderInit* inits)
            : groups(g)
            , block(std::make_unique<std::byte[]>(size))
        {
            constructGroups(groups, block.get(), inits);
        }
        ~Built() { destroyGroups(groups, block.get(), groups.size()); }
    };
    const Built first(groups, bytes, m_inits.data());
    const Built second(groups, bytes, m_inits.data());

    const auto firstBase = reinterpret_cast<std::uintptr_t>(first.block.get());
    const std::uintptr_t distance = reinterpret_cast<std::uintptr_t>(second.block.get()) - firstBase;
    std::memcpy(m_image.get(), first.block.get(), bytes);
    std::vector<std::uint32_t> moved;
    for (const Group& group : groups) {
        for (const PlacedField& field : group.fields) {
            moved.clear();
            bool copied = group.holderClass->size % kWord == 0;
            for (std::size_t at = field.offset; copied && at < field.offset + group.holderClass->size; at += kWord) {
                const std::uintptr_t a = wordAt(first.block.get(), at);
                const std::uintptr_t b = wordAt(second.block.get(), at);
                if (a == b)
                    continue;
                copied = a - firstBase <= bytes && b - a == distance;
                moved.push_back(static_cast<std::uint32_t>(at));
            }
            if (!copied) {
                addToGroup(m_builtGroups, group.holderClass, field);
                continue;
            }
            addToGroup(m_copiedGroups, group.holderClass, field);
            for (const std::uint32_t at : moved)
                setWordAt(m_image.get(), at, wordAt(first.block.get(), at) - firstBase);
            m_moved.insert(m_moved.end(), moved.begin(), moved.end());
            ++m_copiedFields;
        }
    }
    std::sort(m_moved.begin(), m_moved.end());
    for (const std::vector<Group>* part : {&m_copiedGroups, &m_builtGroups}) {
        for (const Group& group : *part) {
            if (group.destroy)
                m_releasedGroups.push_back(group);
        }
    }
}

void CHolderLayout::build(std::byte* block, std::size_t blockBytes, Maker makeOther, const void* context) const
{
    std::memcpy(block, m_image.get(), m_otherStart);
    // The moved words are read from the image, not from the fresh copy: no load waits for
    // the copy's stores.
    const auto base = reinterpret_cast<std::uintptr_t>(block);
    for (const std::uint32_t at : m_moved)
        setWordAt(block, at, wordAt(m_image.get(), at) + base);
    try {
        constructGroups(m_builtGroups, block, m_inits.data());
    } catch (...) {
        destroyGroups(m_copiedGroups, block, m_copiedGroups.size());
        throw;
    }
    if (m_others.empty())
        return;
    try {
        // The first message measures the area the others need; later ones place them there.
        const std::size_t room = blockBytes > m_otherStart ? blockBytes - m_otherStart : 0;
        CHolderPlacement placement(block + m_otherStart, room);
        for (const std::uint32_t field : m_others) {
            CHolder* holder = makeOther(context, field).release();
            std::memcpy(block + (m_where[field] & ~kViaPointer), &holder, sizeof holder);
        }
        if (otherBytes() == 0)
            m_otherBytes.store(placement.requested(), std::memory_order_relaxed);
    } catch (...) {
        release(block); // the pointers of the others not made yet are still null
        throw;
    }
}

void CHolderLayout::release(std::byte* block) const noexcept
{
    for (const Group& group : m_releasedGroups)
        group.destroy(block, group.fields);
    for (const std::uint32_t field : m_others)
        delete holderAt(block, m_where[field]); // its own operator delete knows whether it sits in the block
}

} // namespace Poker
