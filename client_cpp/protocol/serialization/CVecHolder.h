#pragma once

#include "protocol/serialization/CHolder.h"
#include "protocol/serialization/CListSpecificSerializer.h"
#include "protocol/serialization/CSerializer.h"
#include "protocol/serialization/CSerializerAsNonObject.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace Poker {

class CClientSeat;

namespace detail {

// The element serializer a list holder uses when none is named.
template <class T, class = void>
struct DefaultElementSerializer { using type = CSerializer<ISerializable>; };
template <class T>
struct DefaultElementSerializer<T, std::enable_if_t<std::is_arithmetic_v<T>>> { using type = CListSpecificSerializer<T>; };
template <>
struct DefaultElementSerializer<vex::base::CStringUtf8> { using type = CSerializer<vex::base::CStringUtf8>; };
template <>
struct DefaultElementSerializer<CClientSeat> { using type = CSerializerAsNonObject; };

// How one element is coded: records through their own operations, values through S's codec.
template <class T, class S>
struct ElementCodec {
    static constexpr bool kRecord = std::is_base_of_v<CSerializer<ISerializable>, S>;

    static void write(COutStream& out, const T& element)
    {
        if constexpr (kRecord)
            element.write(out);
        else
            S::Codec::write(out, element);
    }
    static void read(CInStream& in, T& element)
    {
        if constexpr (kRecord)
            element.read(in);
        else
            S::Codec::read(in, element);
    }
    static std::uint64_t size(const T& element, std::uint32_t protocolVersion)
    {
        if constexpr (kRecord)
            return element.size(protocolVersion);
        else
            return S::Codec::size(element);
    }
    // Raw little-endian numbers: sized by count, read in one copy.
    static constexpr bool kFixedWidth = [] {
        if constexpr (kRecord)
            return false;
        else
            return std::is_same_v<typename S::Codec, codec::Fixed<T>>;
    }();
};

// One flag per element, packed into 32-bit words; bits past the end are kept clear. Two
// words wide (every list field of every message has one): the flag words, their count and the
// number of flags.
class CElementFlags {
public:
    CElementFlags() noexcept = default;
    CElementFlags(const CElementFlags&) = delete;
    CElementFlags& operator=(const CElementFlags&) = delete;

    void resize(std::size_t count);
    void push(bool flag);
    void set(std::size_t index) noexcept { m_words[index >> 5] |= 1u << (index & 31); }
    // Raises the first `count` flags.
    void setFirst(std::size_t count) noexcept;
    bool test(std::size_t index) const noexcept { return (m_words[index >> 5] >> (index & 31)) & 1u; }
    // True when the first `count` flags are all set.
    bool allSet(std::size_t count) const noexcept;
    std::size_t count() const noexcept { return m_count; }
    bool ownsMemory() const noexcept { return m_words != nullptr; }

private:
    std::unique_ptr<std::uint32_t[]> m_words;
    std::uint32_t m_capacity = 0; // words
    std::uint32_t m_count = 0;
};

[[noreturn]] void throwListFull(std::size_t count);
[[noreturn]] void throwListCountTooLarge();
vex::base::CStringUtf8 arrayDumpHeader(std::size_t count);
void appendArrayDumpLine(vex::base::CStringUtf8& text, std::size_t index, const vex::base::CStringUtf8& element);

} // namespace detail

// A list of values or records: a 16-bit count, then every element through S. At most
// 50000 elements travel; `add` refuses more, and so does a write or a read.
template <class T, class S = typename detail::DefaultElementSerializer<T>::type>
class CVecHolder : public CHolder {
public:
    using value_type = T;
    using serializer_type = S;
    using Element = detail::ElementCodec<T, S>;

    CVecHolder(bool removed, std::uint32_t version) noexcept : CHolder(removed, version) {}

    // Appends a copy with its flag raised; refuses a 50001st element before changing anything.
    void add(const T& element)
    {
        if (m_value.size() >= kMaxListSize)
            detail::throwListFull(m_value.size());
        m_value.push_back(element);
        m_elementSet.push(true);
    }
    const std::vector<T>& elements() const noexcept { return m_value; }

    bool isSet() const override { return m_value.empty() || m_elementSet.allSet(m_value.size()); }
    bool isDefault() const override { return m_value.empty(); }

    using ISerializable::read;
    void write(COutStream& out) const override
    {
        if (!isPresent(out.protocolVersion()))
            return;
        if (m_value.size() > kMaxListSize)
            detail::throwListFull(m_value.size());
        const auto count = static_cast<std::uint16_t>(m_value.size());
        out.write(&count, 2);
        for (const T& element : m_value)
            Element::write(out, element);
    }

    void read(CInStream& in) override
    {
        if (!isPresent(in.protocolVersion()))
            return;
        std::uint16_t count = 0;
        in.read(&count, 2);
        if (count > kMaxListSize)
            detail::throwListCountTooLarge();
        if (in.isFailed())
            count = 0; // the data ended in the count: an empty list; the message reports it
        // A value element takes at least one byte: a count that the bytes left in a memory
        // block cannot hold is refused before anything is allocated for it. (A record may
        // have no field at a version, so records are not sized in advance.)
        if constexpr (!Element::kRecord) {
            if (in.cursor() && count > in.available())
                detail::throwListCountTooLarge();
        }
        if constexpr (Element::kRecord)
            m_value = std::vector<T>(count); // new records: none moved, none kept from a read before
        else
            m_value.resize(count);
        m_elementSet.resize(count);
        if constexpr (Element::kFixedWidth) {
            // Little-endian numbers of fixed width: one copy for the whole list.
            if (in.available() >= count * sizeof(T)) {
                in.read(m_value.data(), count * sizeof(T));
                m_elementSet.setFirst(count);
                return;
            }
        }
        if constexpr (std::is_same_v<T, std::int64_t> && std::is_same_v<typename S::Codec, codec::Packed64>) {
            codec::Packed64::readMany(in, m_value.data(), count); // cannot throw
            m_elementSet.setFirst(count);
            return;
        }
        std::size_t i = 0;
        try {
            // Elements past the end of the data are not read; the message reports the short read.
            for (; i < count && !in.isFailed(); ++i)
                Element::read(in, m_value[i]);
        } catch (...) {
            m_elementSet.setFirst(i); // the elements read before the failing one count as set
            throw;
        }
        m_elementSet.setFirst(count);
    }

    std::uint64_t size(std::uint32_t protocolVersion) const override
    {
        if (!isPresent(protocolVersion))
            return 0;
        if constexpr (Element::kFixedWidth) {
            return 2 + sizeof(T) * static_cast<std::uint64_t>(m_value.size());
        } else {
            std::uint64_t total = 2;
            for (const T& element : m_value)
                total += Element::size(element, protocolVersion);
            return total;
        }
    }

    vex::base::CStringUtf8 toString(std::uint32_t protocolVersion) const override
    {
        vex::base::CStringUtf8 text = detail::arrayDumpHeader(m_value.size());
        const S& serializer = S::instance();
        for (std::size_t i = 0; i < m_value.size(); ++i)
            detail::appendArrayDumpLine(text, i, serializer.toString(m_value[i], protocolVersion));
        return text;
    }

    std::vector<T> m_value;
    detail::CElementFlags m_elementSet;
};

} // namespace Poker
