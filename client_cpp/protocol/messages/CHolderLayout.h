#pragma once

#include "protocol/serialization/HolderClass.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Poker {

class CHolder;

// How the holders of one message type sit in one block per message: first a slot per field
// (the address of its holder), then every holder of a known class at a fixed offset, in field
// order, then the holders that only their own maker can build (records, nested messages),
// which are placed in the rest of the block while it lasts. Holders of one class are built and
// released by one loop; classes that own no memory are not released at all.
class CHolderLayout {
public:
    // `placements` gives each field's holder class and starting state, null classes for the rest.
    explicit CHolderLayout(const std::vector<PlacedHolder>& placements);

    CHolderLayout(const CHolderLayout&) = delete;
    CHolderLayout& operator=(const CHolderLayout&) = delete;

    std::size_t fieldCount() const noexcept { return m_fieldCount; }
    // The bytes of a message's block: 0 for a type without fields.
    std::size_t blockSize() const noexcept { return m_fieldCount == 0 ? 0 : m_otherStart + otherBytes(); }
    // The bytes the made-by-maker holders took in the first message that measured them; 0 before.
    std::size_t otherBytes() const noexcept { return m_otherBytes.load(std::memory_order_relaxed); }
    void setOtherBytes(std::size_t bytes) const noexcept { m_otherBytes.store(bytes, std::memory_order_relaxed); }

    using Maker = std::unique_ptr<CHolder> (*)(const void* context, std::size_t field);
    // Builds every holder of one message into `block` (of blockSize() bytes, from new[]) and
    // returns its slots. When a holder fails, those built are released before the error goes on.
    CHolder** build(std::byte* block, std::size_t blockBytes, Maker makeOther, const void* context) const;
    // Releases the holders whose slots are not null.
    void release(CHolder** fieldSlots) const noexcept;
    // Releases one holder built by `build` (the field's holder is then replaced).
    void releaseOne(CHolder** fieldSlots, std::size_t field) const noexcept;

private:
    struct Group {
        const HolderClass* holderClass;
        std::vector<PlacedField> fields;
    };

    std::size_t m_fieldCount;
    std::vector<Group> m_groups;
    std::vector<HolderInit> m_inits;
    std::vector<std::uint32_t> m_others;     // fields made by their own maker
    std::vector<const HolderClass*> m_classOf; // per field; null for the others
    std::size_t m_otherStart = 0;            // where the others' area begins
    mutable std::atomic<std::size_t> m_otherBytes{0};
};

} // namespace Poker
