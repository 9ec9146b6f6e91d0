#pragma once

#include "protocol/serialization/ISerializable.h"
#include "protocol/serialization/SerializationTypes.h"

#include <cstddef>
#include <cstdint>

namespace Poker {

// The value holder of one message field. It keeps the value, whether it was given (set),
// and the two presence facts copied from the field's descriptor: the removed mark and
// the version (first version on the wire, or for a removed field the first without it).
// Writing, reading and size apply the presence test to the stream's version; the text
// form renders the value for the log.
class CHolder : public ISerializable {
public:
    ~CHolder() override = default;

    virtual bool isSet() const { return m_isSet; }
    virtual bool isRemoved() const { return m_removed; }
    // The value equals the zero value of its type (not the descriptor's default).
    virtual bool isDefault() const = 0;

    bool isPresent(std::uint32_t protocolVersion) const noexcept
    {
        return isFieldPresent(m_removed, m_version, protocolVersion);
    }

    bool m_isSet = false;
    bool m_removed;
    std::uint32_t m_version;

    // Holders take their memory from the block of the enclosing CHolderPlacement when there is
    // one on this thread, else from the heap. Each remembers which, so `delete` works either way.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void* holder) noexcept;

protected:
    CHolder(bool removed, std::uint32_t version) noexcept : m_removed(removed), m_version(version) {}
    CHolder(const CHolder&) = delete;
    CHolder& operator=(const CHolder&) = delete;
};

// Places the holders created on this thread while it lives into one caller-owned block, so a
// message makes one allocation for all its holders instead of one per field. Holders that do
// not fit go to the heap as usual. The block must outlive every holder placed in it; deleting
// such a holder leaves its memory to the block. A block of 0 bytes only measures: `requested`
// then tells the size a block needs to take every holder created in the scope.
class CHolderPlacement {
public:
    CHolderPlacement(void* block, std::size_t bytes) noexcept;
    ~CHolderPlacement();

    CHolderPlacement(const CHolderPlacement&) = delete;
    CHolderPlacement& operator=(const CHolderPlacement&) = delete;

    std::size_t requested() const noexcept { return m_requested; }

private:
    friend class CHolder;
    void* take(std::size_t bytes) noexcept;

    std::byte* m_cur;
    std::byte* m_end;
    std::size_t m_requested = 0;
    CHolderPlacement* m_previous;
};

} // namespace Poker
