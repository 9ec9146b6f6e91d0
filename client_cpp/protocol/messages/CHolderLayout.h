#pragma once

#include "protocol/serialization/HolderClass.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace Poker {

class CHolder;

// How the holders of one message type sit in one block per message: a header (see below),
// then a pointer for each holder that only its own maker can build (records, nested messages),
// then every holder of a known class at a fixed offset, in field order, then the made-by-maker
// holders themselves, placed in the rest of the block while it lasts. Where each field's holder
// is (or its pointer) is the same for every message of the type, so messages keep no table of
// their own.
//
// The known-class holders of a fresh message are the same bytes every time but for the
// addresses that point into the block (the inline buffer of an empty text). So the layout
// builds them once, into an image, and a message's block starts as a copy of that image with
// those addresses moved to the block. Which words are such addresses is found by building the
// holders twice at two places and comparing: a word that differs by exactly the distance and
// points into its own block moves with it; a holder with any other differing word (one that
// owns heap memory from the start, such as a long initial text) is built the usual way in every
// message. The holder classes are plain values: none registers its address anywhere.
//
// Copying a whole image costs about as much as the rest of a message's life on a wide type,
// and most messages change few of their fields. So the header keeps one bit per field, raised
// when the message hands out its holder for a change, and the number of the layout that last
// released the block. Release ends only the changed holders (the others still equal the image
// and own nothing) and leaves the bits; a block that comes back for the same layout then
// copies only the changed holders from the image: the rest still are as the image has them.
class CHolderLayout {
public:
    // `placements` gives each field's holder class and starting state, null classes for the rest.
    explicit CHolderLayout(const std::vector<PlacedHolder>& placements);
    ~CHolderLayout();

    CHolderLayout(const CHolderLayout&) = delete;
    CHolderLayout& operator=(const CHolderLayout&) = delete;

    std::size_t fieldCount() const noexcept { return m_where.size(); }
    // The bytes of a message's block: 0 for a type without fields.
    std::size_t blockSize() const noexcept { return m_where.empty() ? 0 : m_otherStart + otherBytes(); }
    // The bytes the made-by-maker holders took in the first message that measured them; 0 before.
    std::size_t otherBytes() const noexcept { return m_otherBytes.load(std::memory_order_relaxed); }
    // The fields whose holders are copied from the image (the rest are built one by one).
    std::size_t copiedFieldCount() const noexcept { return m_copied.size(); }

    using Maker = std::unique_ptr<CHolder> (*)(const void* context, std::size_t field);
    // Builds every holder of one message into `block` (of blockSize() bytes when it was read,
    // aligned for new[]). `reused` tells that the block held a message before (its header is
    // then read; fresh memory is copied in full). When a holder fails, those built are released
    // before the error goes on.
    void build(std::byte* block, std::size_t blockBytes, bool reused, Maker makeOther, const void* context) const;
    // Releases every holder of a block that `build` filled.
    void release(std::byte* block) const noexcept;

    // Notes that the holder of `field` may change from now on (safe from several threads).
    static void markChanged(std::byte* block, std::size_t field) noexcept
    {
        std::atomic_ref<std::uint64_t> word(changedWords(block)[field / 64]);
        const std::uint64_t bit = std::uint64_t{1} << (field % 64);
        if (!(word.load(std::memory_order_relaxed) & bit))
            word.fetch_or(bit, std::memory_order_relaxed);
    }
    // Notes that every holder may change (a read of the whole message).
    void markAllChanged(std::byte* block) const noexcept;

    // Where each field's holder is in a block: an offset, with kViaPointer set when the holder's
    // address is stored there instead.
    const std::uint32_t* places() const noexcept { return m_where.data(); }
    static constexpr std::uint32_t kViaPointer = 0x80000000u;
    static CHolder* holderAt(std::byte* block, std::uint32_t where) noexcept
    {
        std::byte* const at = block + (where & ~kViaPointer);
        if (where & kViaPointer) {
            CHolder* holder;
            std::memcpy(&holder, at, sizeof holder);
            return holder;
        }
        return std::launder(reinterpret_cast<CHolder*>(at));
    }

private:
    // The block's header: the layout number of the last release, then the changed bits.
    static std::uint64_t* changedWords(std::byte* block) noexcept
    {
        return std::launder(reinterpret_cast<std::uint64_t*>(block)) + 1;
    }
    static std::uint64_t* releasedBy(std::byte* block) noexcept
    {
        return std::launder(reinterpret_cast<std::uint64_t*>(block));
    }

    // One holder that comes from the image: where it is, its bytes, the moved words in it
    // (a run of m_moved) and its class's release loop.
    struct CopiedField {
        std::uint32_t field;
        std::uint32_t offset;
        std::uint32_t bytes;
        std::uint32_t firstMoved;
        std::uint32_t movedCount;
        decltype(HolderClass::destroy) destroy;
    };

    // The fields of one holder class, with the class's loops at hand.
    struct Group {
        const HolderClass* holderClass;
        decltype(HolderClass::construct) construct;
        decltype(HolderClass::destroy) destroy;
        std::vector<PlacedField> fields;
    };

    std::vector<std::uint32_t> m_where;      // per field, see places()
    std::vector<HolderInit> m_inits;
    std::vector<Group> m_copiedGroups;       // known-class holders that come from the image
    std::vector<Group> m_builtGroups;        // known-class holders built in every message
    // Of each of those, the groups whose classes may own memory.
    std::vector<Group> m_copiedReleased;
    std::vector<Group> m_builtReleased;
    std::vector<std::uint32_t> m_others;     // fields made by their own maker
    std::size_t m_otherStart = 0;            // where the others' area begins
    mutable std::atomic<std::size_t> m_otherBytes{0};
    // The pointers and the known-class holders as a fresh message has them, the addresses into
    // the block kept as offsets from its start; m_moved lists where those offsets sit.
    std::unique_ptr<std::byte[]> m_image;
    std::vector<std::uint32_t> m_moved;
    std::vector<CopiedField> m_copied;            // by field order
    std::vector<std::uint32_t> m_copiedByField;   // index into m_copied, or kNotCopied
    std::vector<std::uint64_t> m_copiedBits;      // the changed-bit words with every copied field
    std::size_t m_maskWords = 0;
    std::size_t m_headerBytes = 0;                // header and the makers' pointers
    std::uint64_t m_serial;                       // never 0, never shared by two layouts
    static constexpr std::uint32_t kNotCopied = 0xFFFFFFFFu;

    static void addToGroup(std::vector<Group>& groups, const HolderClass* holderClass, PlacedField field);
    static void constructGroups(const std::vector<Group>& groups, std::byte* block, const HolderInit* inits);
    static void destroyGroups(const std::vector<Group>& groups, std::byte* block, std::size_t count) noexcept;
    void prepareImage(const std::vector<Group>& groups);
    void copyImage(std::byte* block) const noexcept;
    // Copies the changed holders from the image and clears the header.
    void restoreChanged(std::byte* block) const noexcept;
    void releaseChanged(std::byte* block) const noexcept;
    bool allCopiedChanged(const std::uint64_t* words) const noexcept;
    // Calls `visit` with every copied field whose changed bit is up.
    template <class Visit>
    void forEachChanged(const std::uint64_t* words, Visit visit) const;
};

} // namespace Poker
