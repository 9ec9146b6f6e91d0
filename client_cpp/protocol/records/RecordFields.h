#pragma once

// Field declarations of protocol records.
//
// A record lists its wire fields once, in wire order, as a constant table in its .cpp:
//
//     using F = rec::FieldsOf<CTableSpectatorInfo>;
//     constexpr rec::Field<CTableSpectatorInfo> kFields[] = {
//         F::field<&CTableSpectatorInfo::tableId, rec::Id>("tableId"),
//         F::field<&CTableSpectatorInfo::nickName, rec::Text>("nickName"),
//         F::field<&CTableSpectatorInfo::playerCountryId, rec::Id, rec::zero>("playerCountryId", rec::from(292)),
//     };
//
// and its write, read and size are one line each (rec::writeFields, rec::readFields,
// rec::sizeFields over that table). Size and write walk the same entries with the same
// codec, so size equals the bytes written by construction.
//
// An entry holds:
//   - the member and its codec (the wire encoding: rec::Id, rec::VarU32, rec::As<char>, ...);
//   - a protocol gate: rec::always, rec::from(N), rec::below(N), rec::between(A, B), all
//     compared as unsigned numbers, so version -1 opens every "from" gate;
//   - what read does when the gate is closed: rec::keep (the default: the member keeps its
//     value), rec::zero (T{}), or any constant (`F::field<&R::numOfTables, rec::VarU32, 1>`);
//   - optionally `.onlyIf(predicate)` for presence decided by the record's own content
//     (a kind byte, an event type); read evaluates it on the fields read so far, and a
//     field it rules out is left alone whatever its gate says;
//   - the label, which rec::appendFieldsText uses for records whose text form is simply
//     "label=value" pieces in wire order. Other text forms are written by hand with the
//     helpers of RecordText.h.
// A field whose encoding changes with the version is two entries on one member with
// adjacent gates (read walks the entries in order, so an absence rule on the older entry
// is overwritten by the newer one). Irregular pieces (a flag word assembled from several members, an
// attribute carried as a plain text in old versions) are F::custom entries: three small
// functions over the whole record, still at their place in the table.
//
// List codecs (rec::List, rec::SetOf, rec::PairMap) check their count before anything of
// the record is written, so an oversized list never leaves half a record in the stream.
// Each record offers `static std::vector<std::uint32_t> versionEdges()` (rec::gateEdges of
// its table): every version at which a field appears or disappears. The round-trip tests
// walk those edges (N-1 and N) and check size == bytes written and a byte-identical re-write.
//
// This header is for the records' .cpp files only; record headers stay free of it.

#include "base/CStringUtf8.h"
#include "protocol/serialization/Codecs.h"

#include <cstdint>
#include <set>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace Poker::rec {

// ---------------------------------------------------------------------------------------
// Gates

struct Gate {
    std::uint32_t first = 0;
    std::uint32_t last = 0xFFFFFFFFu;
    constexpr bool open(std::uint32_t protocolVersion) const noexcept
    {
        return protocolVersion >= first && protocolVersion <= last;
    }
};
inline constexpr Gate always{};
constexpr Gate from(std::uint32_t version) noexcept { return {version, 0xFFFFFFFFu}; }
constexpr Gate below(std::uint32_t version) noexcept { return {0, version - 1}; }
constexpr Gate between(std::uint32_t first, std::uint32_t last) noexcept { return {first, last}; }

// What read does with a member whose gate is closed.
struct KeepTag {};
struct ZeroTag {};
inline constexpr KeepTag keep{};
inline constexpr ZeroTag zero{};

// ---------------------------------------------------------------------------------------
// Errors shared by the list codecs

[[noreturn]] void throwListTooLongOnWrite(std::uint64_t count, std::uint64_t limit);
[[noreturn]] void throwListTooLongOnRead(std::uint64_t count, std::uint64_t limit);
// A list behind a one-byte count that holds 256 entries or more.
[[noreturn]] void throwByteCountTooLong();

// ---------------------------------------------------------------------------------------
// Codecs: write(out, value), read(in, value), size(value, protocolVersion), and text(out,
// value) where a plain text exists. They adapt the value encodings of the serialization
// layer to whatever member type holds the value.

void appendDouble(vex::base::CStringUtf8& out, double value); // "%0.13g"

// Object id: from protocol 459 a var-uint of 64 bits, below it 4 bytes of the low half.
struct Id {
    static void write(COutStream& out, std::uint64_t v) { codec::ObjectId::write(out, v); }
    static void read(CInStream& in, std::uint64_t& v) { codec::ObjectId::read(in, v); }
    static std::uint64_t size(std::uint64_t v, std::uint32_t pv) noexcept { return codec::ObjectId::size(v, static_cast<int>(pv)); }
    static void text(vex::base::CStringUtf8& out, std::uint64_t v) { out.appendUInt64(v); }
};

// Compact id: from protocol 459 a var-uint of 64 bits, below it a var-uint of the low half.
struct VarId {
    static void write(COutStream& out, std::uint64_t v) { codec::VarId::write(out, v); }
    static void read(CInStream& in, std::uint64_t& v) { codec::VarId::read(in, v); }
    static std::uint64_t size(std::uint64_t v, std::uint32_t pv) noexcept { return codec::VarId::size(v, static_cast<int>(pv)); }
    static void text(vex::base::CStringUtf8& out, std::uint64_t v) { out.appendUInt64(v); }
};

struct Text {
    static void write(COutStream& out, const vex::base::CStringUtf8& v) { codec::String::write(out, v); }
    static void read(CInStream& in, vex::base::CStringUtf8& v) { codec::String::read(in, v); }
    static std::uint64_t size(const vex::base::CStringUtf8& v, std::uint32_t) noexcept { return codec::String::size(v); }
    static void text(vex::base::CStringUtf8& out, const vex::base::CStringUtf8& v) { out.append(v); }
};

// One byte, 1 or 0; any non-zero byte reads as true. Prints 1 or 0.
struct Bool8 {
    static constexpr std::uint32_t kFixedSize = 1;
    static void write(COutStream& out, bool v) { codec::Bool::write(out, v); }
    static void read(CInStream& in, bool& v) noexcept { codec::Bool::read(in, v); }
    static std::uint64_t size(bool, std::uint32_t) noexcept { return 1; }
    static void text(vex::base::CStringUtf8& out, bool v) { out.append(v ? '1' : '0'); }
};

// Money and other signed 64-bit amounts in the packed form (1, 3, 5 or 9 bytes).
struct Packed {
    static void write(COutStream& out, std::int64_t v) { codec::Packed64::write(out, v); }
    static void read(CInStream& in, std::int64_t& v) noexcept { codec::Packed64::read(in, v); }
    static std::uint64_t size(std::int64_t v, std::uint32_t) noexcept { return codec::Packed64::size(v); }
    static void text(vex::base::CStringUtf8& out, std::int64_t v) { out.appendInt64(v); }
};

// The member's own fixed width, little-endian (int32, uint32, uint16, double ...).
struct Raw {
    template <class T>
    static constexpr std::uint32_t kFixedSizeOf = sizeof(T);
    template <class T>
    static void write(COutStream& out, const T& v) { codec::Fixed<T>::write(out, v); }
    template <class T>
    static void read(CInStream& in, T& v) noexcept { codec::Fixed<T>::read(in, v); }
    template <class T>
    static std::uint64_t size(const T&, std::uint32_t) noexcept { return sizeof(T); }
    template <class T>
    static void text(vex::base::CStringUtf8& out, const T& v)
    {
        if constexpr (std::is_floating_point_v<T>)
            appendDouble(out, v);
        else
            out.append(v);
    }
};

// A member carried as the narrower (or other) integer W: its low bytes on write; read
// sign-extends a signed W (char = signed byte everywhere) and zero-extends an unsigned one.
template <class W>
struct As {
    template <class T>
    static constexpr std::uint32_t kFixedSizeOf = sizeof(W);
    template <class T>
    static void write(COutStream& out, const T& v) { codec::As<T, W>::write(out, v); }
    template <class T>
    static void read(CInStream& in, T& v) noexcept { codec::As<T, W>::read(in, v); }
    template <class T>
    static std::uint64_t size(const T&, std::uint32_t) noexcept { return sizeof(W); }
    template <class T>
    static void text(vex::base::CStringUtf8& out, const T& v) { out.append(v); }
};
using I8 = As<char>;
using U8 = As<std::uint8_t>;
using U32 = As<std::uint32_t>;

// var-u32 of the member's low 32 bits; read back zero-extended (a signed member takes the
// bits as they are).
struct VarU32 {
    template <class T>
    static void write(COutStream& out, const T& v) { codec::VarUInt<std::uint32_t>::write(out, static_cast<std::uint32_t>(v)); }
    template <class T>
    static void read(CInStream& in, T& v)
    {
        std::uint32_t wire = 0;
        codec::VarUInt<std::uint32_t>::read(in, wire);
        v = static_cast<T>(wire);
    }
    template <class T>
    static std::uint64_t size(const T& v, std::uint32_t) noexcept
    {
        return codec::VarUInt<std::uint32_t>::size(static_cast<std::uint32_t>(v));
    }
    template <class T>
    static void text(vex::base::CStringUtf8& out, const T& v) { out.append(v); }
};

struct VarU64 {
    static void write(COutStream& out, std::uint64_t v) { codec::VarUInt<std::uint64_t>::write(out, v); }
    static void read(CInStream& in, std::uint64_t& v) { codec::VarUInt<std::uint64_t>::read(in, v); }
    static std::uint64_t size(std::uint64_t v, std::uint32_t) noexcept { return codec::VarUInt<std::uint64_t>::size(v); }
    static void text(vex::base::CStringUtf8& out, std::uint64_t v) { out.appendUInt64(v); }
};

// IEEE double; a float member is widened on write and narrowed on read.
struct F64 {
    template <class T>
    static constexpr std::uint32_t kFixedSizeOf = 8;
    template <class T>
    static void write(COutStream& out, const T& v) { codec::Fixed<double>::write(out, static_cast<double>(v)); }
    template <class T>
    static void read(CInStream& in, T& v) noexcept
    {
        double wire = 0;
        codec::Fixed<double>::read(in, wire);
        v = static_cast<T>(wire);
    }
    template <class T>
    static std::uint64_t size(const T&, std::uint32_t) noexcept { return 8; }
    template <class T>
    static void text(vex::base::CStringUtf8& out, const T& v) { appendDouble(out, static_cast<double>(v)); }
};

// A share kept as a double and carried as a u32 of hundredths, the rest dropped (0.255 travels
// as 25). The product's binary error does not count as a rest: 0.29 * 100 is
// 28.999999999999996 and travels as 29.
struct PartTimes100 {
    static constexpr std::uint32_t kFixedSize = 4;
    static void write(COutStream& out, double v);
    static void read(CInStream& in, double& v) noexcept;
    static std::uint64_t size(double, std::uint32_t) noexcept { return 4; }
    static void text(vex::base::CStringUtf8& out, double v) { appendDouble(out, v); }
};

// A nested record: its own write, read and size, no prefix.
struct Nested {
    template <class T>
    static void write(COutStream& out, const T& v) { v.write(out); }
    template <class T>
    static void read(CInStream& in, T& v) { v.read(in); }
    template <class T>
    static std::uint64_t size(const T& v, std::uint32_t pv) { return v.size(pv); }
    template <class T>
    static void text(vex::base::CStringUtf8& out, const T& v, std::uint32_t pv) { out.append(v.toString(pv)); }
};

// List counts.
struct CountVarU32 {
    static constexpr std::uint64_t kLimit = 50000;
    static void write(COutStream& out, std::uint32_t n) { codec::VarUInt<std::uint32_t>::write(out, n); }
    static std::uint32_t read(CInStream& in)
    {
        std::uint32_t n = 0;
        codec::VarUInt<std::uint32_t>::read(in, n);
        return n;
    }
    static std::uint64_t size(std::uint32_t n) noexcept { return codec::VarUInt<std::uint32_t>::size(n); }
    [[noreturn]] static void tooLongOnWrite(std::uint64_t n) { throwListTooLongOnWrite(n, kLimit); }
};
struct CountU32 {
    static constexpr std::uint64_t kLimit = 50000;
    static void write(COutStream& out, std::uint32_t n) { codec::Fixed<std::uint32_t>::write(out, n); }
    static std::uint32_t read(CInStream& in)
    {
        std::uint32_t n = 0;
        codec::Fixed<std::uint32_t>::read(in, n);
        return n;
    }
    static std::uint64_t size(std::uint32_t) noexcept { return 4; }
    [[noreturn]] static void tooLongOnWrite(std::uint64_t n) { throwListTooLongOnWrite(n, kLimit); }
};
struct CountU8 {
    static constexpr std::uint64_t kLimit = 255;
    static void write(COutStream& out, std::uint32_t n) { out.writeByte(static_cast<int>(n)); }
    static std::uint32_t read(CInStream& in)
    {
        std::uint8_t n = 0;
        in.readByte(&n);
        return n;
    }
    static std::uint64_t size(std::uint32_t) noexcept { return 1; }
    [[noreturn]] static void tooLongOnWrite(std::uint64_t) { throwByteCountTooLong(); }
};

// The count of a list codec: refused above the limit before anything is written, and on
// read before any element is read.
template <class Count>
struct Counted {
    template <class C>
    static void check(const C& c)
    {
        if (c.size() > Count::kLimit)
            Count::tooLongOnWrite(c.size());
    }
    template <class C>
    static void writeCount(COutStream& out, const C& c)
    {
        check(c);
        Count::write(out, static_cast<std::uint32_t>(c.size()));
    }
    static std::uint32_t readCount(CInStream& in)
    {
        const std::uint32_t n = Count::read(in);
        if (n > Count::kLimit)
            throwListTooLongOnRead(n, Count::kLimit);
        return n;
    }
    template <class C>
    static std::uint64_t countSize(const C& c) noexcept
    {
        return Count::size(static_cast<std::uint32_t>(c.size()));
    }
};

// A vector: count, then the elements. Read empties the vector and appends
// default-constructed elements read in place.
template <class Elem, class Count>
struct List : Counted<Count> {
    template <class V>
    static void write(COutStream& out, const V& v)
    {
        List::writeCount(out, v);
        for (const auto& e : v)
            Elem::write(out, e);
    }
    template <class V>
    static void read(CInStream& in, V& v)
    {
        v.clear();
        const std::uint32_t n = List::readCount(in);
        v.reserve(n);
        for (std::uint32_t i = 0; i < n && !in.isFailed(); ++i)
            Elem::read(in, v.emplace_back());
    }
    template <class V>
    static std::uint64_t size(const V& v, std::uint32_t pv)
    {
        std::uint64_t total = List::countSize(v);
        for (const auto& e : v)
            total += Elem::size(e, pv);
        return total;
    }
};

// An ordered set: count, then the elements in ascending order. Read adds to the set.
template <class Elem, class Count>
struct SetOf : Counted<Count> {
    template <class S>
    static void write(COutStream& out, const S& s)
    {
        SetOf::writeCount(out, s);
        for (const auto& e : s)
            Elem::write(out, e);
    }
    template <class S>
    static void read(CInStream& in, S& s)
    {
        const std::uint32_t n = SetOf::readCount(in);
        for (std::uint32_t i = 0; i < n && !in.isFailed(); ++i) {
            typename S::value_type e{};
            Elem::read(in, e);
            s.insert(e);
        }
    }
    template <class S>
    static std::uint64_t size(const S& s, std::uint32_t pv)
    {
        std::uint64_t total = SetOf::countSize(s);
        for (const auto& e : s)
            total += Elem::size(e, pv);
        return total;
    }
};

// An ordered map sent as a list of (key, value) pairs. Read adds to the map; a key read
// again takes the new value.
template <class KeyCodec, class ValueCodec, class Count>
struct PairMap : Counted<Count> {
    template <class M>
    static void write(COutStream& out, const M& m)
    {
        PairMap::writeCount(out, m);
        for (const auto& [k, v] : m) {
            KeyCodec::write(out, k);
            ValueCodec::write(out, v);
        }
    }
    template <class M>
    static void read(CInStream& in, M& m)
    {
        const std::uint32_t n = PairMap::readCount(in);
        for (std::uint32_t i = 0; i < n && !in.isFailed(); ++i) {
            typename M::key_type k{};
            typename M::mapped_type v{};
            KeyCodec::read(in, k);
            ValueCodec::read(in, v);
            m[k] = v;
        }
    }
    template <class M>
    static std::uint64_t size(const M& m, std::uint32_t pv)
    {
        std::uint64_t total = PairMap::countSize(m);
        for (const auto& [k, v] : m)
            total += KeyCodec::size(k, pv) + ValueCodec::size(v, pv);
        return total;
    }
};

// ---------------------------------------------------------------------------------------
// Field entries

template <class R>
struct Field {
    Gate gate;
    const char* label;
    void (*write)(const R&, COutStream&);
    void (*read)(R&, CInStream&);
    std::uint64_t (*size)(const R&, std::uint32_t);
    void (*absent)(R&);                        // null: keep the member as it is
    void (*text)(const R&, vex::base::CStringUtf8&, std::uint32_t); // null: not printable generically
    void (*check)(const R&);                   // null: nothing to refuse before writing
    bool (*present)(const R&) = nullptr;       // null: the gate alone decides
    std::uint32_t fixedSize = 0;               // non-zero: the size whatever the value

    constexpr Field onlyIf(bool (*predicate)(const R&)) const noexcept
    {
        Field f = *this;
        f.present = predicate;
        return f;
    }
};

namespace detail {

template <class C, class T>
concept HasCheck = requires(const T& v) { C::check(v); };
template <class C, class T>
concept HasPlainText = requires(vex::base::CStringUtf8& out, const T& v) { C::text(out, v); };
template <class C, class T>
constexpr std::uint32_t fixedSizeOf() noexcept
{
    if constexpr (requires { C::kFixedSize; })
        return C::kFixedSize;
    else if constexpr (requires { C::template kFixedSizeOf<T>; })
        return C::template kFixedSizeOf<T>;
    else
        return 0;
}
template <class C, class T>
concept HasVersionedText = requires(vex::base::CStringUtf8& out, const T& v) { C::text(out, v, 0u); };

template <class R, auto Member, class Codec, auto OnAbsent>
struct FieldOps {
    using Value = std::remove_cvref_t<decltype(std::declval<const R&>().*Member)>;
    using Absent = std::remove_cvref_t<decltype(OnAbsent)>;

    static void write(const R& r, COutStream& out) { Codec::write(out, r.*Member); }
    static void read(R& r, CInStream& in) { Codec::read(in, r.*Member); }
    static std::uint64_t size(const R& r, std::uint32_t pv) { return Codec::size(r.*Member, pv); }
    static void absent(R& r)
    {
        if constexpr (std::is_same_v<Absent, ZeroTag>)
            r.*Member = Value{};
        else if constexpr (!std::is_same_v<Absent, KeepTag>)
            r.*Member = static_cast<Value>(OnAbsent);
    }
    static void text(const R& r, vex::base::CStringUtf8& out, std::uint32_t pv)
    {
        if constexpr (HasVersionedText<Codec, Value>)
            Codec::text(out, r.*Member, pv);
        else
            Codec::text(out, r.*Member);
    }
    static void check(const R& r) { Codec::check(r.*Member); }

    static constexpr bool kKeeps = std::is_same_v<Absent, KeepTag>;
    static constexpr bool kPrintable = HasPlainText<Codec, Value> || HasVersionedText<Codec, Value>;
    static constexpr bool kChecks = HasCheck<Codec, Value>;
};

} // namespace detail

template <class R>
struct FieldsOf {
    template <auto Member, class Codec, auto OnAbsent = keep>
    static constexpr Field<R> field(const char* label, Gate gate = always) noexcept
    {
        using Ops = detail::FieldOps<R, Member, Codec, OnAbsent>;
        Field<R> f{gate, label, &Ops::write, &Ops::read, &Ops::size, nullptr, nullptr, nullptr};
        f.fixedSize = detail::fixedSizeOf<Codec, typename Ops::Value>();
        if constexpr (!Ops::kKeeps)
            f.absent = &Ops::absent;
        if constexpr (Ops::kPrintable)
            f.text = &Ops::text;
        if constexpr (Ops::kChecks)
            f.check = &Ops::check;
        return f;
    }

    // A hand-written piece at its place in the wire order.
    static constexpr Field<R> custom(const char* label, Gate gate, void (*write)(const R&, COutStream&),
                                     void (*read)(R&, CInStream&), std::uint64_t (*size)(const R&, std::uint32_t),
                                     void (*absent)(R&) = nullptr, void (*check)(const R&) = nullptr) noexcept
    {
        return Field<R>{gate, label, write, read, size, absent, nullptr, check};
    }
};

// ---------------------------------------------------------------------------------------
// The three walks over a table, and the text of "label=value" pieces

template <class R>
bool isPresent(const Field<R>& f, const R& r, std::uint32_t protocolVersion)
{
    return f.gate.open(protocolVersion) && (f.present == nullptr || f.present(r));
}

template <class R>
void writeFields(std::span<const Field<R>> fields, const R& r, COutStream& out)
{
    const auto pv = static_cast<std::uint32_t>(out.protocolVersion());
    for (const auto& f : fields)
        if (f.check != nullptr && isPresent(f, r, pv))
            f.check(r);
    for (const auto& f : fields)
        if (isPresent(f, r, pv))
            f.write(r, out);
}

template <class R>
void readFields(std::span<const Field<R>> fields, R& r, CInStream& in)
{
    const auto pv = static_cast<std::uint32_t>(in.protocolVersion());
    for (const auto& f : fields) {
        if (f.present != nullptr && !f.present(r))
            continue;
        if (f.gate.open(pv))
            f.read(r, in);
        else if (f.absent != nullptr)
            f.absent(r);
    }
}

template <class R>
std::uint64_t sizeFields(std::span<const Field<R>> fields, const R& r, std::uint32_t protocolVersion)
{
    std::uint64_t total = 0;
    for (const auto& f : fields)
        if (isPresent(f, r, protocolVersion))
            total += f.fixedSize != 0 ? f.fixedSize : f.size(r, protocolVersion);
    return total;
}

// Appends "label=value" for every present printable field, pieces joined by `separator`.
template <class R>
void appendFieldsText(std::span<const Field<R>> fields, const R& r, vex::base::CStringUtf8& out,
                      std::uint32_t protocolVersion, const char* separator = ", ")
{
    bool first = true;
    for (const auto& f : fields) {
        if (f.text == nullptr || !isPresent(f, r, protocolVersion))
            continue;
        if (!first)
            out.append(separator);
        first = false;
        out.append(f.label).append('=');
        f.text(r, out, protocolVersion);
    }
}

// Every version at which a field of the table appears or disappears, ascending.
template <class R>
std::vector<std::uint32_t> gateEdges(std::span<const Field<R>> fields)
{
    std::set<std::uint32_t> edges;
    for (const auto& f : fields) {
        if (f.gate.first != 0)
            edges.insert(f.gate.first);
        if (f.gate.last != 0xFFFFFFFFu)
            edges.insert(f.gate.last + 1);
    }
    return {edges.begin(), edges.end()};
}

} // namespace Poker::rec
