#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/CHolder.h"
#include "protocol/serialization/SerializationTypes.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

namespace Poker {

template <class T>
class CVHolder;
template <class T, class S>
class CVecHolder;

// The starting state of one field's holder: the presence facts and the initial value, as a
// number's bits (a double as its bits, a bool as 0/1) or, for a text, the text (null: empty).
struct HolderInit {
    bool removed = false;
    ProtocolVersion version = 0;
    std::int64_t bits = 0;
    const vex::base::CStringUtf8* text = nullptr;
};

// Where one field's holder sits in a message's holder block.
struct PlacedField {
    std::uint32_t index;  // the field's position in the message
    std::uint32_t offset; // bytes from the start of the block
};

// One concrete holder class that a message builds straight into its block: its size and
// alignment and loops that build or release many holders of the class at once (one indirect
// call per class and message rather than one virtual call per field).
struct HolderClass {
    std::size_t size;
    std::size_t align;
    // Builds the holders of `fields` at their offsets, each from inits[index]. When one fails,
    // those built before it are ended before the error goes on.
    void (*construct)(std::byte* block, std::span<const PlacedField> fields, const HolderInit* inits);
    // Ends the holders of `fields`; null for classes that own nothing.
    void (*destroy)(std::byte* block, std::span<const PlacedField> fields) noexcept;
    // One holder of the class on its own (outside any block).
    std::unique_ptr<CHolder> (*make)(const HolderInit& init);
};

// A field's holder as a class and a starting state; `holderClass` is null for holders that
// only their own maker can build.
struct PlacedHolder {
    const HolderClass* holderClass = nullptr;
    HolderInit init;
};

namespace detail {

// Value holders start from a given value; lists and secret texts always start empty.
template <class H>
constexpr bool kStartsFromValue = requires { typename H::value_type; } &&
                                  std::is_constructible_v<H, bool, std::uint32_t, typename H::value_type>;

template <class H>
H* buildHolder(void* place, const HolderInit& init)
{
    if constexpr (!kStartsFromValue<H>) {
        return new (place) H(init.removed, init.version);
    } else {
        using T = typename H::value_type;
        if constexpr (std::is_same_v<T, vex::base::CStringUtf8>) {
            if (!init.text)
                return new (place) H(init.removed, init.version);
            return new (place) H(init.removed, init.version, *init.text);
        } else if constexpr (std::is_floating_point_v<T>)
            return new (place) H(init.removed, init.version, std::bit_cast<double>(init.bits));
        else
            return new (place) H(init.removed, init.version, static_cast<T>(init.bits));
    }
}

// A holder that owns no memory (yet): its destructor would do nothing that matters, so the
// release loops skip it; most fields of most messages never get a value that allocates. Only
// the value and list holders with no members of their own are known to own nothing else.
template <class H>
bool ownsNoMemory(const H& holder) noexcept
{
    if constexpr (requires { holder.m_elementSet; }) {
        using List = CVecHolder<typename H::value_type, typename H::serializer_type>;
        if constexpr (sizeof(H) == sizeof(List))
            return holder.m_value.capacity() == 0 && !holder.m_elementSet.ownsMemory();
        else
            return false;
    } else if constexpr (std::is_same_v<typename H::value_type, vex::base::CStringUtf8>) {
        if constexpr (sizeof(H) == sizeof(CVHolder<typename H::value_type>))
            return holder.m_value.capacity() <= vex::base::CStringUtf8::kInlineSize; // heap buffers are larger
        else
            return false;
    } else {
        return false;
    }
}

template <class H>
void destroyHolders(std::byte* block, std::span<const PlacedField> fields) noexcept
{
    for (const PlacedField& field : fields) {
        H* holder = std::launder(reinterpret_cast<H*>(block + field.offset));
        if (!ownsNoMemory(*holder))
            holder->H::~H(); // the exact class: no virtual call
    }
}

template <class H>
void constructHolders(std::byte* block, std::span<const PlacedField> fields, const HolderInit* inits)
{
    std::size_t built = 0;
    try {
        for (; built < fields.size(); ++built)
            buildHolder<H>(block + fields[built].offset, inits[fields[built].index]);
    } catch (...) {
        destroyHolders<H>(block, fields.first(built));
        throw;
    }
}

template <class H>
std::unique_ptr<CHolder> makeHolderOf(const HolderInit& init)
{
    void* memory = CHolder::operator new(sizeof(H));
    try {
        return std::unique_ptr<CHolder>(buildHolder<H>(memory, init));
    } catch (...) {
        CHolder::operator delete(memory);
        throw;
    }
}

// Holders whose members own no memory end without running anything.
template <class H>
constexpr bool kOwnsNothing = [] {
    if constexpr (!kStartsFromValue<H>)
        return false; // the lists and secret texts
    else
        return std::is_trivially_destructible_v<typename H::value_type>;
}();

} // namespace detail

template <class H>
inline constexpr HolderClass kHolderClass = {
    sizeof(H), alignof(H), detail::constructHolders<H>,
    detail::kOwnsNothing<H> ? nullptr : detail::destroyHolders<H>, detail::makeHolderOf<H>,
};

// The class and starting state of a holder of kind H.
template <class H>
PlacedHolder placedHolder(bool removed, ProtocolVersion version, std::int64_t bits = 0,
                          const vex::base::CStringUtf8* text = nullptr) noexcept
{
    return {&kHolderClass<H>, {removed, version, bits, text}};
}

// The class and starting state of a holder of kind H that starts at `initial`.
template <class H, class T>
PlacedHolder placedValueHolder(bool removed, ProtocolVersion version, const T& initial) noexcept
{
    if constexpr (std::is_same_v<T, vex::base::CStringUtf8>)
        return placedHolder<H>(removed, version, 0, initial.empty() ? nullptr : &initial);
    else if constexpr (std::is_floating_point_v<T>)
        return placedHolder<H>(removed, version, std::bit_cast<std::int64_t>(static_cast<double>(initial)));
    else
        return placedHolder<H>(removed, version, static_cast<std::int64_t>(initial));
}

// A holder of the placed kind on its own.
inline std::unique_ptr<CHolder> makePlaced(const PlacedHolder& placed)
{
    return placed.holderClass->make(placed.init);
}

} // namespace Poker
