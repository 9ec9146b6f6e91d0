#pragma once

// The entries of a record schema and the walks over them. Record .cpp files reach this
// through RecordSchema.h; record headers stay free of it (see Record.h for how a record is
// declared).
//
// A wire entry holds:
//   - the member and its codec (the wire encoding: rec::Id, rec::VarU32, rec::As<char>, ...);
//   - a protocol gate: rec::always, rec::from(N), rec::below(N), rec::between(A, B), all
//     compared as unsigned numbers, so version -1 opens every "from" gate;
//   - what read does when the gate is closed: rec::keep (the default: the member keeps its
//     value), rec::zero (T{}), or any constant (`F::field<&R::numOfTables, rec::VarU32, 1>`);
//   - optionally `.onlyIf(predicate)` for presence decided by the record's own content
//     (a kind byte, an event type); read evaluates it on the fields read so far, and a
//     field it rules out is left alone whatever its gate says;
//   - the label, which the plain text form prints as "label=value".
// A member whose encoding changes with the version is two entries with adjacent gates (read
// walks the entries in order, so an absence rule on the older entry is overwritten by the
// newer one). Irregular pieces (a flag word assembled from several members) are F::custom
// entries: three small functions over the whole record, still at their place in the table,
// naming the member they carry so that its text takes their gate.
//
// Entry kinds besides members: F::part<P>() walks the schema of a part P that the record
// derives from (the permanent and state parts of a table descriptor), F::base<B>() the
// schema of the record it extends, F::attributes(gate) the attribute map.
//
// Text entries (rec::TextOf<R>::show<&R::member>(" label=")) print a member when its wire
// entry is on the wire at the version asked for: the gate is never written twice.

#include "base/CStringUtf8.h"
#include "protocol/serialization/FieldCodecs.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <set>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace Poker {
template <class R>
struct RecordCodec;
}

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

// The identity of what an entry carries: a member, a part, a base record. Wire and text
// entries of one member share it, which is how a text finds its gate.
template <auto What>
struct Tag {
    static constexpr char id = 0;
};
template <class P>
struct PartTag {
    static constexpr char id = 0;
};
// The attribute map's entries (F::attributes) carry this tag.
struct AttributesPart;

// ---------------------------------------------------------------------------------------
// Wire entries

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
    const void* tag = nullptr;                 // what the entry carries (see Tag)
    std::vector<std::uint32_t> (*edges)() = nullptr; // parts and bases: their own version edges
    bool checkAlways = false;                  // check also where the gate is closed
    bool conditional = false;                  // has `present` (a constant a compiled walk can test)
    void (*checkAt)(const R&, std::uint32_t) = nullptr; // parts and bases: their checks at a version
    // Short values: the decode straight from memory that holds at least maxBytes bytes, valid
    // from version readAtFrom on; returns the bytes taken. maxBytes 0 (a constant a compiled
    // walk can test): the entry reads only through `read`.
    std::size_t (*readAt)(R&, const std::uint8_t*) = nullptr;
    std::uint32_t maxBytes = 0;
    std::uint32_t readAtFrom = 0;

    constexpr Field onlyIf(bool (*predicate)(const R&)) const noexcept
    {
        Field f = *this;
        f.present = predicate;
        f.conditional = true;
        return f;
    }
    // Refuse bad values at every version, also where the member does not travel.
    constexpr Field checkedAtEveryVersion() const noexcept
    {
        Field f = *this;
        f.checkAlways = true;
        return f;
    }
};

namespace detail {

template <class C, class T>
concept HasCheck = requires(const T& v) { C::check(v); };
template <class C, class T>
concept HasPlainText = requires(vex::base::CStringUtf8& out, const T& v) { C::text(out, v); };
template <class C, class T>
concept HasVersionedText = requires(vex::base::CStringUtf8& out, const T& v) { C::text(out, v, 0u); };
template <class C>
concept ReadsInPlace = requires { requires C::kReadsInPlace; };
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
// A codec that decodes a T straight from memory, with a bound on the bytes it takes.
template <class C, class T>
concept ReadsAt = codec::kDecodesAt<C> && requires(const std::uint8_t* p, T& v) {
    { C::readAt(p, v) } -> std::same_as<std::size_t>;
} && (fixedSizeOf<C, T>() != 0 || requires { C::kMaxBytes; });
template <class C, class T>
constexpr std::uint32_t maxBytesOf() noexcept
{
    if constexpr (fixedSizeOf<C, T>() != 0)
        return fixedSizeOf<C, T>();
    else
        return static_cast<std::uint32_t>(C::kMaxBytes);
}
template <class C>
constexpr std::uint32_t readAtFromOf() noexcept
{
    if constexpr (requires { C::kReadAtFrom; })
        return C::kReadAtFrom;
    else
        return 0;
}

// One out-of-line function per codec and member type, shared by every field of that
// kind in the program; a field's own functions only find its member and call these.
template <class Codec, class V>
struct Shared {
    [[gnu::noinline]] static void write(COutStream& out, const V& v) { Codec::write(out, v); }
    [[gnu::noinline]] static void read(CInStream& in, V& v) { Codec::read(in, v); }
    [[gnu::noinline]] static std::uint64_t size(const V& v, std::uint32_t pv) { return Codec::size(v, pv); }
    [[gnu::noinline]] static void text(vex::base::CStringUtf8& out, const V& v, std::uint32_t pv)
    {
        if constexpr (HasVersionedText<Codec, V>)
            Codec::text(out, v, pv);
        else
            Codec::text(out, v);
    }
};

// A member pointer, or an accessor object with `static auto& get(R&)` (an element of an
// array member, see rec::Element).
template <auto Member, class R>
decltype(auto) access(R& r)
{
    if constexpr (std::is_member_object_pointer_v<decltype(Member)>)
        return (r.*Member);
    else
        return decltype(Member)::get(r);
}

template <class R, auto Member, class Codec, auto OnAbsent>
struct FieldOps {
    using Value = std::remove_cvref_t<decltype(access<Member>(std::declval<R&>()))>;
    using Absent = std::remove_cvref_t<decltype(OnAbsent)>;
    using Calls = Shared<Codec, Value>;

    // Fixed-width values, and codecs whose common case is a few instructions with the rest
    // out of line (they say so with kReadsInPlace), decode in place in the walk that reads
    // the record instead of through a call to the shared reader.
    static constexpr bool kReadsInPlace = fixedSizeOf<Codec, Value>() != 0 || ReadsInPlace<Codec>;

    static void write(const R& r, COutStream& out) { Calls::write(out, access<Member>(r)); }
    static void read(R& r, CInStream& in)
    {
        if constexpr (kReadsInPlace)
            Codec::read(in, access<Member>(r));
        else
            Calls::read(in, access<Member>(r));
    }
    static std::size_t readAt(R& r, const std::uint8_t* p) { return Codec::readAt(p, access<Member>(r)); }
    static std::uint64_t size(const R& r, std::uint32_t pv) { return Calls::size(access<Member>(r), pv); }
    static void absent(R& r)
    {
        if constexpr (std::is_same_v<Absent, ZeroTag>)
            access<Member>(r) = Value{};
        else if constexpr (!std::is_same_v<Absent, KeepTag>)
            access<Member>(r) = static_cast<Value>(OnAbsent);
    }
    static void text(const R& r, vex::base::CStringUtf8& out, std::uint32_t pv) { Calls::text(out, access<Member>(r), pv); }
    static void check(const R& r) { Codec::check(access<Member>(r)); }

    static constexpr bool kKeeps = std::is_same_v<Absent, KeepTag>;
    static constexpr bool kPrintable = HasPlainText<Codec, Value> || HasVersionedText<Codec, Value>;
    static constexpr bool kChecks = HasCheck<Codec, Value>;
};

// A part or base P of the record R, through P's own schema.
template <class R, class P>
struct PartOps {
    static void write(const R& r, COutStream& out) { RecordCodec<P>::write(r, out); }
    static void read(R& r, CInStream& in) { RecordCodec<P>::read(r, in); }
    static std::uint64_t size(const R& r, std::uint32_t pv) { return RecordCodec<P>::size(r, pv); }
    static void text(const R& r, vex::base::CStringUtf8& out, std::uint32_t pv) { RecordCodec<P>::appendText(r, out, pv); }
    static void check(const R& r, std::uint32_t pv) { RecordCodec<P>::check(r, pv); }
};

template <class R>
struct AttributeOps {
    static void write(const R& r, COutStream& out) { r.writeAttributes(out); }
    static void read(R& r, CInStream& in) { r.readAttributes(in); }
    static std::uint64_t size(const R& r, std::uint32_t pv) { return r.attributesSize(pv); }
};

} // namespace detail

// An element of an array member, for entries that carry one row of several.
template <auto Array, std::size_t Index>
struct Element {
    template <class R>
    static auto& get(R& r) { return (r.*Array)[Index]; }
};

template <class R>
struct FieldsOf {
    template <auto Member, class Codec, auto OnAbsent = keep>
    static constexpr Field<R> field(const char* label, Gate gate = always) noexcept
    {
        using Ops = detail::FieldOps<R, Member, Codec, OnAbsent>;
        Field<R> f{gate, label, &Ops::write, &Ops::read, &Ops::size, nullptr, nullptr, nullptr};
        f.fixedSize = detail::fixedSizeOf<Codec, typename Ops::Value>();
        f.tag = &Tag<Member>::id;
        if constexpr (!Ops::kKeeps)
            f.absent = &Ops::absent;
        if constexpr (Ops::kPrintable)
            f.text = &Ops::text;
        if constexpr (Ops::kChecks)
            f.check = &Ops::check;
        if constexpr (detail::ReadsAt<Codec, typename Ops::Value>) {
            f.readAt = &Ops::readAt;
            f.maxBytes = detail::maxBytesOf<Codec, typename Ops::Value>();
            f.readAtFrom = detail::readAtFromOf<Codec>();
        }
        return f;
    }

    // A hand-written piece at its place in the wire order. `Carries` names the member it
    // travels for, so that the member's text takes this entry's gate.
    template <auto Carries = nullptr>
    static constexpr Field<R> custom(const char* label, Gate gate, void (*write)(const R&, COutStream&),
                                     void (*read)(R&, CInStream&), std::uint64_t (*size)(const R&, std::uint32_t),
                                     void (*absent)(R&) = nullptr, void (*check)(const R&) = nullptr) noexcept
    {
        Field<R> f{gate, label, write, read, size, absent, nullptr, check};
        if constexpr (Carries != nullptr)
            f.tag = &Tag<Carries>::id;
        return f;
    }

    // The fields of a part P of the record (a base class holding a run of fields of its own
    // schema), at this place in the wire order.
    template <class P>
    static constexpr Field<R> part(const char* label = "part", Gate gate = always) noexcept
    {
        static_assert(std::is_base_of_v<P, R>);
        using Ops = detail::PartOps<R, P>;
        Field<R> f{gate, label, &Ops::write, &Ops::read, &Ops::size, nullptr, &Ops::text, nullptr};
        f.checkAt = &Ops::check;
        f.tag = &PartTag<P>::id;
        f.edges = &RecordCodec<P>::edges;
        // A part decides its own checks by its own gates.
        f.checkAlways = true;
        return f;
    }
    // The record this one extends: its fields first, then the fields of this schema.
    template <class B>
    static constexpr Field<R> base() noexcept { return part<B>("base"); }

    // The attribute map (R has writeAttributes, readAttributes and attributesSize).
    static constexpr Field<R> attributes(Gate gate = always) noexcept
    {
        using Ops = detail::AttributeOps<R>;
        Field<R> f{gate, "attributes", &Ops::write, &Ops::read, &Ops::size, nullptr, nullptr, nullptr};
        f.tag = &PartTag<AttributesPart>::id;
        return f;
    }
};

// ---------------------------------------------------------------------------------------
// The walks over a table

template <class R>
bool isPresent(const Field<R>& f, const R& r, std::uint32_t protocolVersion)
{
    return f.gate.open(protocolVersion) && (f.present == nullptr || f.present(r));
}

// Every refusal (an oversized list) before the first byte, so a refused record never
// leaves half its bytes in the stream.
template <class R>
void checkFields(std::span<const Field<R>> fields, const R& r, std::uint32_t pv)
{
    for (const auto& f : fields) {
        if ((f.check == nullptr && f.checkAt == nullptr) || (f.present != nullptr && !f.present(r)))
            continue;
        if (!f.checkAlways && !f.gate.open(pv))
            continue;
        if (f.check != nullptr)
            f.check(r);
        else
            f.checkAt(r, pv);
    }
}

template <class R>
void writeFieldsUnchecked(std::span<const Field<R>> fields, const R& r, COutStream& out)
{
    const auto pv = out.protocolVersion();
    for (const auto& f : fields)
        if (rec::isPresent<R>(f, r, pv))
            f.write(r, out);
}

template <class R>
void writeFields(std::span<const Field<R>> fields, const R& r, COutStream& out)
{
    rec::checkFields<R>(fields, r, out.protocolVersion());
    rec::writeFieldsUnchecked<R>(fields, r, out);
}

template <class R>
void readFields(std::span<const Field<R>> fields, R& r, CInStream& in)
{
    const auto pv = in.protocolVersion();
    for (const auto& f : fields) {
        if (f.present != nullptr && !f.present(r))
            continue;
        if (f.gate.open(pv))
            f.read(r, in);
        else if (f.absent != nullptr)
            f.absent(r);
    }
}

namespace detail {

template <class R, const auto& Fields, std::size_t I>
inline void readEntry(R& r, CInStream& in, std::uint32_t pv)
{
    // A constant entry: the optimiser drops the tests that cannot fail and inlines the calls.
    constexpr Field<R> f = Fields[I];
    if constexpr (f.conditional)
        if (!f.present(r))
            return;
    if (f.gate.open(pv))
        f.read(r, in);
    else if (f.absent != nullptr)
        f.absent(r);
}

// Runs: consecutive entries that each either decode in place (readAt) or are closed at every
// recent version (an older encoding of a member, an entry that was dropped). From the run's
// `window` version on, the same entries travel at every version, and the run is decoded with
// the cursor in a register: the entry-by-entry walk must load the stream's cursor again after
// every member stored, as the record could alias it. Where the data holds the most bytes the
// whole run can take, one bounds check covers it; near the end of the data (the last event
// of a message) bounds are checked per group: the fixed-width entries up to and including
// the next one of variable width, against the most bytes they can take.
template <class R>
constexpr bool closedAtTop(const Field<R>& f) noexcept
{
    return f.gate.last != 0xFFFFFFFFu;
}
template <class R>
constexpr bool runnable(const Field<R>& f) noexcept
{
    return !f.conditional && (closedAtTop(f) || f.maxBytes != 0);
}
template <class R>
constexpr bool variableAtTop(const Field<R>& f) noexcept
{
    return !closedAtTop(f) && f.fixedSize == 0;
}

struct Run {
    std::size_t end = 0;        // one past the run's last entry
    std::uint32_t window = 0;   // the first version of the run's fixed layout
    std::uint32_t bytes = 0;    // the most bytes the run takes there
    std::size_t decodes = 0;    // entries on the wire there
};
template <class R, const auto& Fields>
constexpr Run runFrom(std::size_t begin) noexcept
{
    Run run;
    std::size_t i = begin;
    for (; i < std::size(Fields) && runnable<R>(Fields[i]); ++i) {
        const Field<R>& f = Fields[i];
        run.window = std::max(run.window, f.gate.first);
        if (closedAtTop<R>(f)) {
            run.window = std::max(run.window, f.gate.last + 1);
        } else {
            run.window = std::max(run.window, f.readAtFrom);
            run.bytes += f.maxBytes;
            ++run.decodes;
        }
    }
    run.end = i;
    return run;
}
// The group that starts at entry `at` of a run that starts at `begin`: 0 where none starts,
// else the most bytes its entries take.
template <class R, const auto& Fields, std::size_t End>
constexpr std::uint32_t groupBytes(std::size_t begin, std::size_t at) noexcept
{
    if (at != begin && !variableAtTop<R>(Fields[at - 1]))
        return 0;
    std::uint32_t bytes = 0;
    for (std::size_t i = at; i < End; ++i) {
        if (!closedAtTop<R>(Fields[i]))
            bytes += Fields[i].maxBytes;
        if (variableAtTop<R>(Fields[i]))
            break;
    }
    return bytes;
}

template <class R, const auto& Fields, std::size_t Begin, std::size_t End>
inline void readEntries(R& r, CInStream& in, std::uint32_t pv)
{
    [&r, &in, pv]<std::size_t... K>(std::index_sequence<K...>) {
        (readEntry<R, Fields, Begin + K>(r, in, pv), ...);
    }(std::make_index_sequence<End - Begin>{});
}

// A run's rest near the end of the data, a run of an older version, of a wrapped or of a
// failed stream: entry by entry, out of line so that the hot walk stays small.
template <class R, const auto& Fields, std::size_t Begin, std::size_t End>
[[gnu::noinline]] void readRunByEntry(R& r, CInStream& in, std::uint32_t pv)
{
    readEntries<R, Fields, Begin, End>(r, in, pv);
}

// The cursor of a run being decoded in place.
struct RunCursor {
    const std::uint8_t* const start;
    const std::uint8_t* const end;
    const std::uint8_t* p;
};

// Entry I of a run at the run's fixed layout.
template <class R, const auto& Fields, std::size_t I>
inline void takeAt(R& r, const std::uint8_t*& p)
{
    constexpr Field<R> f = Fields[I];
    if constexpr (!closedAtTop<R>(f))
        p += f.readAt(r, p);
    else if (f.absent != nullptr)
        f.absent(r);
}

// The same with its group's bounds check; false when the data ran short and the walk took
// the rest of the run.
template <class R, const auto& Fields, std::size_t Begin, std::size_t End, std::size_t I>
inline bool takeCheckedAt(R& r, CInStream& in, std::uint32_t pv, RunCursor& c)
{
    if constexpr (constexpr std::uint32_t bytes = groupBytes<R, Fields, End>(Begin, I); bytes != 0) {
        if (static_cast<std::size_t>(c.end - c.p) < bytes) {
            in.advance(static_cast<std::size_t>(c.p - c.start));
            readRunByEntry<R, Fields, I, End>(r, in, pv);
            return false;
        }
    }
    takeAt<R, Fields, I>(r, c.p);
    return true;
}

// A run that the data may not hold at its longest.
template <class R, const auto& Fields, std::size_t Begin, std::size_t End, std::uint32_t Window>
[[gnu::noinline]] void readRunChecked(R& r, CInStream& in, std::uint32_t pv)
{
    if (pv < Window) {
        readRunByEntry<R, Fields, Begin, End>(r, in, pv);
        return;
    }
    // A wrapped or failed stream has nothing available: its first group takes the walk.
    RunCursor c{in.cursor(), in.cursor() + in.available(), in.cursor()};
    const bool whole = [&]<std::size_t... K>(std::index_sequence<K...>) {
        return (takeCheckedAt<R, Fields, Begin, End, Begin + K>(r, in, pv, c) && ...);
    }(std::make_index_sequence<End - Begin>{});
    if (whole)
        in.advance(static_cast<std::size_t>(c.p - c.start));
}

template <class R, const auto& Fields, std::size_t Begin, std::size_t End, std::uint32_t Window, std::uint32_t Bytes>
inline void readRun(R& r, CInStream& in, std::uint32_t pv)
{
    // Enough bytes left also means a memory stream that has not failed.
    if (pv >= Window && in.available() >= Bytes) [[likely]] {
        const std::uint8_t* const start = in.cursor();
        const std::uint8_t* p = start;
        [&r, &p]<std::size_t... K>(std::index_sequence<K...>) {
            (takeAt<R, Fields, Begin + K>(r, p), ...);
        }(std::make_index_sequence<End - Begin>{});
        in.advance(static_cast<std::size_t>(p - start));
        return;
    }
    readRunChecked<R, Fields, Begin, End, Window>(r, in, pv);
}

template <class R, const auto& Fields, std::size_t I>
inline void readFrom(R& r, CInStream& in, std::uint32_t pv)
{
    if constexpr (I < std::size(Fields)) {
        constexpr Run run = runFrom<R, Fields>(I);
        // A run pays off from two values on.
        if constexpr (run.decodes >= 2) {
            readRun<R, Fields, I, run.end, run.window, run.bytes>(r, in, pv);
            readFrom<R, Fields, run.end>(r, in, pv);
        } else {
            readEntry<R, Fields, I>(r, in, pv);
            readFrom<R, Fields, I + 1>(r, in, pv);
        }
    }
}

} // namespace detail

// readFields over a table known when compiling: the same entries, rules and order, but every
// entry's gate, presence rule and reader are constants, so the walk is straight code with
// direct calls, and runs of short values are decoded in place (see detail::readRun). For the
// records read many times a second (game states, seats, boards, hand events); a schema asks
// for it with `static constexpr bool kCompiledRead = true;`.
template <class R, const auto& Fields>
void readFieldsInline(R& r, CInStream& in)
{
    // The version by value: passed by reference it would be loaded again after every
    // member written, as the compiler cannot tell that the record does not alias it.
    detail::readFrom<R, Fields, 0>(r, in, static_cast<std::uint32_t>(in.protocolVersion()));
}

// The most bytes the table's first run of in-place entries takes (0: it starts with none).
template <class R, const auto& Fields>
constexpr std::uint32_t leadingRunBytes() noexcept
{
    return detail::runFrom<R, Fields>(0).bytes;
}

// The compiled walk entry by entry, without the in-place runs: for a small record that
// often ends the data (the last hand event of a message), where a run would seldom find
// its longest length left and would take the slower path.
template <class R, const auto& Fields>
void readFieldsByEntry(R& r, CInStream& in)
{
    detail::readEntries<R, Fields, 0, std::size(Fields)>(r, in, static_cast<std::uint32_t>(in.protocolVersion()));
}

template <class R>
std::uint64_t sizeFields(std::span<const Field<R>> fields, const R& r, std::uint32_t protocolVersion)
{
    std::uint64_t total = 0;
    for (const auto& f : fields)
        if (rec::isPresent<R>(f, r, protocolVersion))
            total += f.fixedSize != 0 ? f.fixedSize : f.size(r, protocolVersion);
    return total;
}

// Whether what `tag` names travels at that version (any of its entries).
template <class R>
bool isOnWire(std::span<const Field<R>> fields, const void* tag, const R& r, std::uint32_t protocolVersion)
{
    for (const auto& f : fields)
        if (f.tag == tag && rec::isPresent<R>(f, r, protocolVersion))
            return true;
    return false;
}

// Appends "label=value" for every present printable field, pieces joined by `separator`.
template <class R>
void appendFieldsText(std::span<const Field<R>> fields, const R& r, vex::base::CStringUtf8& out,
                      std::uint32_t protocolVersion, const char* separator = ", ")
{
    bool first = true;
    for (const auto& f : fields) {
        if (f.text == nullptr || !rec::isPresent<R>(f, r, protocolVersion))
            continue;
        if (!first)
            out.append(separator);
        first = false;
        if (f.edges == nullptr)
            out.append(f.label).append('=');
        f.text(r, out, protocolVersion);
    }
}

// Every version at which a field of the table appears or disappears, ascending; parts and
// bases add theirs.
template <class R>
std::vector<std::uint32_t> gateEdges(std::span<const Field<R>> fields)
{
    std::set<std::uint32_t> edges;
    for (const auto& f : fields) {
        if (f.gate.first != 0)
            edges.insert(f.gate.first);
        if (f.gate.last != 0xFFFFFFFFu)
            edges.insert(f.gate.last + 1);
        if (f.edges != nullptr)
            for (std::uint32_t e : f.edges())
                edges.insert(e);
    }
    return {edges.begin(), edges.end()};
}

// The newest version at which a field of the table appears, disappears or changes form: from
// it on, a read sets every field the table has on the wire. The last of gateEdges, known when
// compiling, for tables without parts or bases (whose edges are found by a call).
template <class R>
constexpr std::uint32_t newestEdge(std::span<const Field<R>> fields) noexcept
{
    std::uint32_t newest = 0;
    for (const Field<R>& f : fields) {
        newest = std::max(newest, f.gate.first);
        if (f.gate.last != 0xFFFFFFFFu)
            newest = std::max(newest, f.gate.last + 1);
    }
    return newest;
}

namespace detail {
template <class Table>
inline constexpr std::size_t kCountOf = std::extent_v<Table>;
template <class T, std::size_t N>
inline constexpr std::size_t kCountOf<std::array<T, N>> = N;
} // namespace detail

// The entries of several tables one after the other, for the whole record's write, size,
// checks and version edges.
template <class R, class... Tables>
constexpr auto joinFields(const Tables&... tables)
{
    std::array<Field<R>, (detail::kCountOf<Tables> + ...)> all{};
    auto out = all.begin();
    ((out = std::copy(std::begin(tables), std::end(tables), out)), ...);
    return all;
}

// ---------------------------------------------------------------------------------------
// Text entries

// Value formats of the text entries.
struct Plain {
    template <class T>
    static void text(vex::base::CStringUtf8& out, const T& v)
    {
        if constexpr (std::is_same_v<T, bool>)
            out.append(v ? '1' : '0');
        else if constexpr (std::is_floating_point_v<T>)
            appendDouble(out, static_cast<double>(v));
        else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
            out.appendInt64(static_cast<std::int64_t>(v));
        else if constexpr (std::is_integral_v<T>)
            out.appendUInt64(static_cast<std::uint64_t>(v));
        else
            out.append(v);
    }
};
struct BoolWord {
    static void text(vex::base::CStringUtf8& out, bool v) { out.append(v ? "true" : "false"); }
};

template <class R>
struct Show {
    const void* tag;  // the wire entry whose presence gates the piece; null: always printed
    const char* label;
    void (*piece)(const R&, vex::base::CStringUtf8&, std::uint32_t);
    bool (*when)(const R&) = nullptr; // null: the wire gate alone decides

    constexpr Show onlyIf(bool (*predicate)(const R&)) const noexcept
    {
        Show s = *this;
        s.when = predicate;
        return s;
    }
};

namespace detail {
template <class R, auto Member, class Format>
struct ShowOps {
    static void piece(const R& r, vex::base::CStringUtf8& out, std::uint32_t)
    {
        Format::text(out, access<Member>(const_cast<R&>(r)));
    }
};
template <class R, class P>
struct ShowPart {
    static void piece(const R& r, vex::base::CStringUtf8& out, std::uint32_t pv)
    {
        RecordCodec<P>::appendText(r, out, pv);
    }
};
} // namespace detail

template <class R>
struct TextOf {
    // `label` then the member in Format, where the member is on the wire.
    template <auto Member, class Format = Plain>
    static constexpr Show<R> show(const char* label) noexcept
    {
        return {&Tag<Member>::id, label, &detail::ShowOps<R, Member, Format>::piece};
    }
    // The same, printed at every version (a member that is not on the wire at all).
    template <auto Member, class Format = Plain>
    static constexpr Show<R> showAlways(const char* label) noexcept
    {
        return {nullptr, label, &detail::ShowOps<R, Member, Format>::piece};
    }
    // `label` then a hand-written piece, where the member `GatedBy` is on the wire
    // (nullptr: at every version).
    template <auto GatedBy = nullptr>
    static constexpr Show<R> piece(const char* label,
                                   void (*write)(const R&, vex::base::CStringUtf8&, std::uint32_t)) noexcept
    {
        if constexpr (GatedBy == nullptr)
            return {nullptr, label, write};
        else
            return {&Tag<GatedBy>::id, label, write};
    }
    // Just the label, where `GatedBy` is on the wire.
    template <auto GatedBy = nullptr>
    static constexpr Show<R> label(const char* text) noexcept
    {
        return piece<GatedBy>(text, nullptr);
    }
    // The text pieces of a part or base, where its wire entry is present.
    template <class P>
    static constexpr Show<R> part(const char* label = "") noexcept
    {
        return {&PartTag<P>::id, label, &detail::ShowPart<R, P>::piece};
    }
    // The attribute map, where it is on the wire.
    static constexpr Show<R> attributes(const char* label) noexcept
    {
        return {&PartTag<AttributesPart>::id, label,
                [](const R& r, vex::base::CStringUtf8& out, std::uint32_t pv) { out.append(r.attributesToString(pv)); }};
    }
};

template <class R>
void appendShown(std::span<const Show<R>> pieces, std::span<const Field<R>> fields, const R& r,
                 vex::base::CStringUtf8& out, std::uint32_t protocolVersion)
{
    for (const auto& s : pieces) {
        if (s.tag != nullptr && !rec::isOnWire<R>(fields, s.tag, r, protocolVersion))
            continue;
        if (s.when != nullptr && !s.when(r))
            continue;
        out.append(s.label);
        if (s.piece != nullptr)
            s.piece(r, out, protocolVersion);
    }
}

} // namespace Poker::rec
