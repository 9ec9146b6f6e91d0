#pragma once

#include "base/CStringUtf8.h"
#include "protocol/serialization/HolderClass.h"
#include "protocol/serialization/SerializationTypes.h"

#include <bit>
#include <cstdint>
#include <memory>

namespace Poker {

class CHolder;

// The kinds of message field. Plain kinds make their holders themselves; the kinds that carry
// an object (a record, a list of records, client seats, a card set, a nested message) make
// them through the RecordBinding of the object's kind.
enum class FieldKind : std::uint8_t {
    Id, Str, Pwd, I32, U32, I64, F64, Bool8, Int8, Ids,
    ListI32, ListU32, ListI64, ListF64, ListStr,
    Seats, List, Rec, Cards, Msg,
};

// How the fields of one object kind are carried: the kind's name as message rows name it,
// the makers of its holders and the type names of its fields. One binding per kind, kept
// in one table; a kind whose record does not exist yet is bound to a pending placeholder.
struct RecordBinding {
    using Maker = std::unique_ptr<CHolder> (*)(const RecordBinding&, bool removed, ProtocolVersion version);
    using Namer = const char* (*)(const RecordBinding&);

    const char* kindName;
    Maker makeOne;   // a field holding one object
    Maker makeList;  // a field holding a counted list of them
    Namer oneTypeName;
    Namer listTypeName;
    bool pending = false;
};

// The protocol versions in which a field is on the wire: from `version` on, or, when it
// carries a removal mark, only below it.
struct FieldPresence {
    ProtocolVersion version = 0;
    bool removed = false;
};
constexpr FieldPresence from(ProtocolVersion version) noexcept { return {version, false}; }
constexpr FieldPresence below(ProtocolVersion version) noexcept { return {version, true}; }

// One field of one message type as a constant row. Fields are compared by name exactly;
// names and descriptions are static texts that are never copied.
struct FieldRow {
    const char* name;
    FieldKind kind;
    FieldPresence presence = {};
    // The default of the value kinds: the number itself, a double as its bits, a bool as 0/1.
    std::int64_t defaultBits = 0;
    const RecordBinding* record = nullptr; // Seats, List, Rec, Cards and Msg only
    const char* description = "";
    bool secret = false;                   // a text masked in text forms (the wire is untouched)

    constexpr double realDefault() const noexcept { return std::bit_cast<double>(defaultBits); }
};

constexpr std::int64_t realBits(double value) noexcept { return std::bit_cast<std::int64_t>(value); }

// A new holder for one message's field: not set, with the row's presence and default.
// Throws ELogicError for an object kind without a binding.
std::unique_ptr<CHolder> makeHolder(const FieldRow& row);
// The class and starting state of the field's holder when a message may build it straight into
// its holder block; a null class for the object kinds, which their binding makes.
PlacedHolder rowPlacement(const FieldRow& row) noexcept;

// The words a row is listed with: "i32", "list CTableInfo", "rec CServerInfo"; "0", "-1",
// "0.0", "false", "empty", "default", "none"; "all", "from N", "below N".
const char* kindWord(FieldKind kind) noexcept;
vex::base::CStringUtf8 kindText(const FieldRow& row);
vex::base::CStringUtf8 defaultText(const FieldRow& row);
vex::base::CStringUtf8 presenceText(const FieldRow& row);
// The type name of the field's holder kind ("int", "string", "CTablesInfo", ...).
const char* typeName(const FieldRow& row);

} // namespace Poker
