#pragma once

// A run of record fields that nearly always travel with their default values (zero amounts,
// "none" markers, empty lists), taken in one test: the run's bytes are compared with the wire
// form of its defaults; on a match every field takes its default and the bytes are skipped,
// otherwise the fields are read one by one as the record's walk reads them.
//
// Each entry of a run carries the field as the walk reads it, the bytes its default travels
// as and how to set that default, so a field cannot join the run without its share of the
// compared bytes. An entry without bytes is one that is not on the wire where the run is
// taken: either its gate is closed there (the shortcut then does what the walk does with a
// closed gate) or it travels only on a condition, which the shortcut requires to be false.
// The shortcut tests the conditions before it sets anything, so a condition may look only at
// fields read before the run (a presence bit of a flag word), never at a field of the run.
// The run is taken only at versions where every entry with bytes is on the wire and every
// entry without is off it; below, the walk reads it.

#include "protocol/serialization/CInStream.h"
#include "protocol/serialization/RecordFields.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <iterator>
#include <type_traits>
#include <utility>

namespace Poker::rec {

// The wire form of one field's default value (a packed amount's longest form is 9 bytes).
struct DefaultBytes {
    std::array<std::uint8_t, 9> bytes{};
    std::uint8_t count = 0;

    constexpr DefaultBytes() = default;
    constexpr DefaultBytes(std::initializer_list<std::uint8_t> list)
    {
        for (const std::uint8_t b : list)
            bytes[count++] = b;
    }
};

template <class R>
struct RunField {
    Field<R> field;
    void (*toDefault)(R&) = nullptr; // what reading `wire` leaves in the record
    DefaultBytes wire;
    bool on = false;                  // on the wire where the run is taken
};

template <class R>
struct RunOf {
    // A member whose value `Default` (rec::zero or a constant) travels as `wire`.
    template <auto Member, class Codec, auto Default, auto OnAbsent = keep>
    static constexpr RunField<R> field(const char* label, Gate gate, DefaultBytes wire) noexcept
    {
        static_assert(!std::is_same_v<std::remove_cvref_t<decltype(Default)>, KeepTag>, "a default is a value");
        return {FieldsOf<R>::template field<Member, Codec, OnAbsent>(label, gate),
                &detail::FieldOps<R, Member, Codec, Default>::absent, wire, true};
    }
    // Any entry, with its own way to its default.
    static constexpr RunField<R> entry(Field<R> f, void (*toDefault)(R&), DefaultBytes wire) noexcept
    {
        return {f, toDefault, wire, true};
    }
    // An entry that is off the wire where the run is taken (closed gate or a false condition).
    static constexpr RunField<R> off(Field<R> f) noexcept { return {f, nullptr, {}, false}; }
};

template <class R, const auto& Run, std::uint32_t MinVersion = 0>
class DefaultRun {
    static constexpr std::size_t kCount = std::size(Run);

    static constexpr bool isOn(const RunField<R>& e) { return e.on; }

public:
    // The run's fields in wire order, for the record's full table.
    static constexpr std::array<Field<R>, kCount> kFields = [] {
        std::array<Field<R>, kCount> fields{};
        for (std::size_t i = 0; i < kCount; ++i)
            fields[i] = Run[i].field;
        return fields;
    }();

    static constexpr std::size_t kSize = [] {
        std::size_t n = 0;
        for (const RunField<R>& e : Run)
            n += e.wire.count;
        return n;
    }();

    static constexpr std::array<std::uint8_t, kSize> kBytes = [] {
        std::array<std::uint8_t, kSize> all{};
        std::size_t n = 0;
        for (const RunField<R>& e : Run)
            for (std::size_t i = 0; i < e.wire.count; ++i)
                all[n++] = e.wire.bytes[i];
        return all;
    }();

    // The first version where every entry with bytes is on the wire and every other is off it.
    static constexpr std::uint32_t kFrom = [] {
        std::uint32_t from = MinVersion;
        for (const RunField<R>& e : Run)
            if (isOn(e))
                from = std::max(from, e.field.gate.first);
            else if (!e.field.conditional)
                from = std::max(from, e.field.gate.last + 1);
        return from;
    }();

private:
    static constexpr bool wellFormed()
    {
        for (const RunField<R>& e : Run) {
            if (isOn(e)) {
                // On the wire at every version from the run's first on, unconditionally, with
                // bytes as many as a fixed-width codec writes, and a way to its default.
                if (e.wire.count == 0 || e.field.gate.last != 0xFFFFFFFFu || e.field.conditional)
                    return false;
                if (e.field.fixedSize != 0 && e.field.fixedSize != e.wire.count)
                    return false;
            } else if (!e.field.conditional && e.field.gate.last == 0xFFFFFFFFu) {
                return false; // an entry without bytes that is on the wire
            }
        }
        return kSize != 0;
    }
    static_assert(wellFormed(), "every field of a default run has its default bytes where the run is taken");

    // The bytes at `p` against the defaults, a word at a time (the last word overlapping the
    // one before it where the run is not a whole number of words).
    static bool matches(const std::uint8_t* p) noexcept
    {
        using Small = std::conditional_t<(kSize >= 2), std::uint16_t, std::uint8_t>;
        using Word = std::conditional_t<(kSize >= 8), std::uint64_t,
                                        std::conditional_t<(kSize >= 4), std::uint32_t, Small>>;
        constexpr std::size_t kWords = (kSize + sizeof(Word) - 1) / sizeof(Word);
        Word diff = 0;
        for (std::size_t w = 0; w < kWords; ++w) {
            const std::size_t at = std::min(w * sizeof(Word), kSize - sizeof(Word));
            Word have = 0;
            Word want = 0;
            std::memcpy(&have, p + at, sizeof(Word));
            std::memcpy(&want, kBytes.data() + at, sizeof(Word));
            diff |= static_cast<Word>(have ^ want);
        }
        return diff == 0;
    }

    template <std::size_t I>
    static bool conditionFalse(const R& r) noexcept
    {
        constexpr RunField<R> e = Run[I];
        if constexpr (!isOn(e) && e.field.conditional)
            return !e.field.present(r);
        else
            return true;
    }

    template <std::size_t I>
    static void setDefault(R& r) noexcept
    {
        constexpr RunField<R> e = Run[I];
        if constexpr (isOn(e))
            e.toDefault(r);
        else if constexpr (!e.field.conditional) {
            if (e.field.absent != nullptr)
                e.field.absent(r); // a closed gate, as the walk treats it
        }
    }

public:
    // The run in one test when it holds its defaults (and its conditions are false); false
    // leaves the record and the stream as they were. A cut or failed stream has fewer bytes
    // available than the run and is left to the walk.
    static bool take(R& r, CInStream& in) noexcept
    {
        if (!in.atLeast(kFrom) || in.available() < kSize)
            return false;
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            if (!(conditionFalse<I>(r) && ...) || !matches(in.cursor()))
                return false;
            (setDefault<I>(r), ...);
            in.advance(kSize);
            return true;
        }(std::make_index_sequence<kCount>{});
    }

    // The walk over the run, out of line: the rare case.
    [[gnu::noinline]] static void walk(R& r, CInStream& in) { readFieldsInline<R, kFields>(r, in); }

    static void read(R& r, CInStream& in)
    {
        if (!take(r, in))
            walk(r, in);
    }
};

} // namespace Poker::rec
