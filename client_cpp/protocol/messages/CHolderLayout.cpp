#include "protocol/messages/CHolderLayout.h"

#include "protocol/serialization/CHolder.h"

#include <algorithm>
#include <bit>
#include <span>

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

// Layout numbers: a layout that dies and another made at its address must not pass for it.
std::atomic<std::uint64_t> g_lastLayoutSerial{0};

} // namespace

CHolderLayout::CHolderLayout(const std::vector<PlacedHolder>& placements)
    : m_where(placements.size(), 0)
    , m_copiedByField(placements.size(), kNotCopied)
    , m_copiedBits((placements.size() + 63) / 64, 0)
    , m_maskWords((placements.size() + 63) / 64)
    , m_serial(g_lastLayoutSerial.fetch_add(1, std::memory_order_relaxed) + 1)
{
    m_inits.reserve(placements.size());
    std::size_t offset = sizeof(std::uint64_t) * (1 + m_maskWords); // the header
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
    m_headerBytes = offset;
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
            m_copied.push_back({field.index, field.offset, static_cast<std::uint32_t>(group.holderClass->size), 0, 0,
                                group.destroy});
        }
    }
    std::sort(m_moved.begin(), m_moved.end());
    std::sort(m_copied.begin(), m_copied.end(), [](const CopiedField& a, const CopiedField& b) { return a.field < b.field; });
    for (std::size_t i = 0; i < m_copied.size(); ++i) {
        CopiedField& copied = m_copied[i];
        // Holders do not overlap: the moved words of one are a run of the sorted list.
        const auto first = std::lower_bound(m_moved.begin(), m_moved.end(), copied.offset);
        const auto end = std::lower_bound(first, m_moved.end(), copied.offset + copied.bytes);
        copied.firstMoved = static_cast<std::uint32_t>(first - m_moved.begin());
        copied.movedCount = static_cast<std::uint32_t>(end - first);
        m_copiedByField[copied.field] = static_cast<std::uint32_t>(i);
        m_copiedBits[copied.field / 64] |= std::uint64_t{1} << (copied.field % 64);
    }
    for (const Group& group : m_copiedGroups) {
        if (group.destroy)
            m_copiedReleased.push_back(group);
    }
    for (const Group& group : m_builtGroups) {
        if (group.destroy)
            m_builtReleased.push_back(group);
    }
}

void CHolderLayout::copyImage(std::byte* block) const noexcept
{
    std::memcpy(block, m_image.get(), m_otherStart);
    // The moved words are read from the image, not from the fresh copy: no load waits for
    // the copy's stores.
    const auto base = reinterpret_cast<std::uintptr_t>(block);
    for (const std::uint32_t at : m_moved)
        setWordAt(block, at, wordAt(m_image.get(), at) + base);
}

template <class Visit>
void CHolderLayout::forEachChanged(const std::uint64_t* words, Visit visit) const
{
    for (std::size_t w = 0; w < m_maskWords; ++w) {
        for (std::uint64_t bits = words[w] & m_copiedBits[w]; bits != 0; bits &= bits - 1) {
            const std::size_t field = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            visit(m_copied[m_copiedByField[field]]);
        }
    }
}

bool CHolderLayout::allCopiedChanged(const std::uint64_t* words) const noexcept
{
    for (std::size_t w = 0; w < m_maskWords; ++w) {
        if ((words[w] & m_copiedBits[w]) != m_copiedBits[w])
            return false;
    }
    return true;
}

void CHolderLayout::restoreChanged(std::byte* block) const noexcept
{
    const std::uint64_t* words = changedWords(block);
    if (allCopiedChanged(words)) {
        copyImage(block); // one copy beats many small ones
        return;
    }
    const auto base = reinterpret_cast<std::uintptr_t>(block);
    forEachChanged(words, [&](const CopiedField& copied) {
        std::memcpy(block + copied.offset, m_image.get() + copied.offset, copied.bytes);
        const std::uint32_t* moved = m_moved.data() + copied.firstMoved;
        for (std::uint32_t k = 0; k < copied.movedCount; ++k)
            setWordAt(block, moved[k], wordAt(m_image.get(), moved[k]) + base);
    });
    // The header starts clear and the makers' pointers empty, as in the image.
    std::memcpy(block, m_image.get(), m_headerBytes);
}

void CHolderLayout::releaseChanged(std::byte* block) const noexcept
{
    const std::uint64_t* words = changedWords(block);
    if (allCopiedChanged(words)) {
        destroyGroups(m_copiedReleased, block, m_copiedReleased.size()); // one loop per class
        return;
    }
    forEachChanged(words, [&](const CopiedField& copied) {
        if (copied.destroy) {
            const PlacedField placed{copied.field, copied.offset};
            copied.destroy(block, std::span<const PlacedField>(&placed, 1));
        }
    });
}

void CHolderLayout::markAllChanged(std::byte* block) const noexcept
{
    std::uint64_t* words = changedWords(block);
    for (std::size_t w = 0; w < m_maskWords; ++w)
        std::atomic_ref<std::uint64_t>(words[w]).store(~std::uint64_t{0}, std::memory_order_relaxed);
}

void CHolderLayout::build(std::byte* block, std::size_t blockBytes, bool reused, Maker makeOther,
                          const void* context) const
{
    // Only a block that this layout released holds its unchanged holders as the image has them.
    if (reused && *releasedBy(block) == m_serial)
        restoreChanged(block);
    else
        copyImage(block);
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
    releaseChanged(block); // the changed bits stay: a reuse of the block copies just those
    destroyGroups(m_builtReleased, block, m_builtReleased.size());
    for (const std::uint32_t field : m_others)
        delete holderAt(block, m_where[field]); // its own operator delete knows whether it sits in the block
    *releasedBy(block) = m_serial;
}

} // namespace Poker
