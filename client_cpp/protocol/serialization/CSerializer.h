#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/Codecs.h"
#include "protocol/serialization/ISerializable.h"
#include "protocol/serialization/SerializationTypes.h"

#include <cstdint>
#include <limits>
#include <type_traits>

namespace Poker {

namespace detail {

template <class T> struct DefaultCodec { using type = codec::Fixed<T>; };
template <> struct DefaultCodec<ISerializable> { using type = codec::Record<ISerializable>; };
template <> struct DefaultCodec<bool> { using type = codec::Bool; };
template <> struct DefaultCodec<std::int64_t> { using type = codec::Packed64; };
template <> struct DefaultCodec<vex::base::CStringUtf8> { using type = codec::String; };

// Value types whose serializers also write and read list counts.
template <class T>
inline constexpr bool kCountType =
    std::is_same_v<T, int> || std::is_same_v<T, unsigned> || std::is_same_v<T, short> ||
    std::is_same_v<T, unsigned short> || std::is_same_v<T, unsigned char> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::uint64_t>;

// Value texts of the log: numbers with a bracketed type label, int64 bare, bool as a word.
vex::base::CStringUtf8 valueText(bool value);
vex::base::CStringUtf8 valueText(char value);
vex::base::CStringUtf8 valueText(unsigned char value);
vex::base::CStringUtf8 valueText(short value);
vex::base::CStringUtf8 valueText(unsigned short value);
vex::base::CStringUtf8 valueText(int value);
vex::base::CStringUtf8 valueText(unsigned value);
vex::base::CStringUtf8 valueText(double value);
vex::base::CStringUtf8 valueText(std::int64_t value);
vex::base::CStringUtf8 valueText(std::uint64_t value);
vex::base::CStringUtf8 valueText(const vex::base::CStringUtf8& value);

// The number of a list count as the error texts show it.
vex::base::CStringUtf8 countText(double count);
vex::base::CStringUtf8 countText(std::int64_t count);
vex::base::CStringUtf8 countText(std::uint64_t count);

[[noreturn]] void throwListTooLongOnWrite(const vex::base::CStringUtf8& count, std::uint64_t limit);
[[noreturn]] void throwListTooLongOnRead(const vex::base::CStringUtf8& count, std::uint64_t limit);

template <class T>
vex::base::CStringUtf8 countTextOf(T count)
{
    if constexpr (std::is_floating_point_v<T>)
        return countText(static_cast<double>(count));
    else if constexpr (std::is_signed_v<T>)
        return countText(static_cast<std::int64_t>(count));
    else
        return countText(static_cast<std::uint64_t>(count));
}

// A count is valid when it is not negative and not above the limit (NaN is not valid).
template <class T>
bool countWithin(T count, std::uint64_t limit) noexcept
{
    if constexpr (std::is_floating_point_v<T>)
        return count >= 0 && count <= static_cast<double>(limit);
    else if constexpr (std::is_signed_v<T>)
        return count >= 0 && static_cast<std::uint64_t>(count) <= limit;
    else
        return static_cast<std::uint64_t>(count) <= limit;
}

template <class W>
constexpr std::uint64_t wireCountLimit() noexcept
{
    if constexpr (!std::is_arithmetic_v<W>)
        return 0;
    else if constexpr (std::is_floating_point_v<W>)
        return kMaxListSize;
    else if constexpr (static_cast<std::uint64_t>(std::numeric_limits<W>::max()) < kMaxListSize)
        return static_cast<std::uint64_t>(std::numeric_limits<W>::max());
    else
        return kMaxListSize;
}

} // namespace detail

// The serializer of one value type over its default codec of Codecs.h: writes, reads,
// measures and prints single values. One immutable shared instance per class
// (`instance()`); the virtual operations let CCodecSerializer<T, C> (another encoding of
// the same value type) stand in for it. Code that knows its encoding at compile time calls
// `Codec` directly and skips the virtual call.
template <class T>
class CSerializer {
public:
    using value_type = T;
    using Codec = typename detail::DefaultCodec<T>::type;

    static const CSerializer& instance() noexcept
    {
        static constexpr CSerializer shared;
        return shared;
    }

    constexpr CSerializer() noexcept = default;
    CSerializer(const CSerializer&) = delete;
    CSerializer& operator=(const CSerializer&) = delete;

    virtual void writeSince(COutStream& out, const T& value, std::uint32_t since) const
    {
        if (out.atLeast(since))
            write(out, value);
    }
    virtual void write(COutStream& out, const T& value) const { Codec::write(out, value); }
    virtual void readSince(CInStream& in, T& value, const T& defaultValue, std::uint32_t since) const
    {
        if (in.atLeast(since))
            read(in, value);
        else
            value = defaultValue;
    }
    virtual void read(CInStream& in, T& value) const { Codec::read(in, value); }
    virtual std::uint64_t size(const T& value, std::uint32_t protocolVersion) const
    {
        return Codec::size(value, protocolVersion);
    }
    virtual vex::base::CStringUtf8 toString(const T& value, std::uint32_t /*protocolVersion*/) const
    {
        return detail::valueText(value);
    }

    // A list count: refused (EVectorMaxSizeExceed) when negative, above 50000 or above
    // what the wire form can carry, before anything is written.
    void writeListSize(COutStream& out, const T& count, std::uint32_t since) const
        requires detail::kCountType<T>
    {
        const std::uint64_t limit = maxListCount();
        if (!detail::countWithin(count, limit))
            detail::throwListTooLongOnWrite(detail::countTextOf(count), limit);
        writeSince(out, count, since);
    }
    // Reads a list count (or takes the default when absent) and refuses one that is
    // negative or above 50000; the count's bytes are consumed either way.
    void readListSize(CInStream& in, T& count, const T& defaultValue, std::uint32_t since) const
        requires detail::kCountType<T>
    {
        readSince(in, count, defaultValue, since);
        if (!detail::countWithin(count, kMaxListSize))
            detail::throwListTooLongOnRead(detail::countTextOf(count), kMaxListSize);
    }

    // The largest list count this serializer writes.
    virtual std::uint64_t maxListCount() const noexcept { return detail::wireCountLimit<T>(); }

    virtual constexpr ~CSerializer() = default;
};

// Records: every operation is the record's own.
// The one serializer of a value type T over any codec C of Codecs.h; reached through
// CSerializer<T>, it still writes its own form. The named serializers (CAsSerializer,
// CVarUIntMSBSerializer ...) are this class over their codec.
template <class T, class C>
class CCodecSerializer : public CSerializer<T> {
public:
    using Codec = C;

    static const CCodecSerializer& instance() noexcept
    {
        static constexpr CCodecSerializer shared;
        return shared;
    }
    constexpr CCodecSerializer() noexcept = default;

    void write(COutStream& out, const T& value) const override { Codec::write(out, value); }
    void read(CInStream& in, T& value) const override { Codec::read(in, value); }
    std::uint64_t size(const T& value, std::uint32_t protocolVersion) const override
    {
        return Codec::size(value, protocolVersion);
    }
    std::uint64_t maxListCount() const noexcept override
    {
        if constexpr (requires { Codec::kMaxCount; })
            return Codec::kMaxCount;
        else
            return detail::wireCountLimit<T>();
    }
};

template <>
class CSerializer<ISerializable> {
public:
    using value_type = ISerializable;
    using Codec = codec::Record<ISerializable>;

    static const CSerializer& instance() noexcept;

    constexpr CSerializer() noexcept = default;
    CSerializer(const CSerializer&) = delete;
    CSerializer& operator=(const CSerializer&) = delete;

    virtual void writeSince(COutStream& out, const ISerializable& record, std::uint32_t since) const;
    virtual void write(COutStream& out, const ISerializable& record) const;
    // Absent: the default record is copied through its wire form at protocol version -1.
    virtual void readSince(CInStream& in, ISerializable& record, const ISerializable& defaultRecord,
                           std::uint32_t since) const;
    virtual void readIfPresent(CInStream& in, ISerializable& record, std::uint32_t since) const;
    virtual void read(CInStream& in, ISerializable& record) const;
    virtual void read(CInStream& in, ISerializable& record, const vex::base::CStringUtf8& mode) const;
    virtual std::uint64_t size(const ISerializable& record, std::uint32_t protocolVersion) const;
    virtual vex::base::CStringUtf8 toString(const ISerializable& record, std::uint32_t protocolVersion) const;

    virtual constexpr ~CSerializer() = default;
};

// Copies a record into another through the wire form at protocol version -1.
void copyThroughWire(const ISerializable& from, ISerializable& to);

} // namespace Poker
