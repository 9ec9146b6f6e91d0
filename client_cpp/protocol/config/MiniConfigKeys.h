#pragma once

#include "base/CStringUtf8.h"
#include "protocol/config/CMiniConfig.h"

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

namespace Poker {

class CValueTextConverter;

// One row per configuration key: the key, its kind, the member that holds it, its default, how
// the loader reads it and how a load commits it. Every generic step of the record (defaults,
// loading, commit, text) is one loop over these rows.
namespace miniconfig {

using CStringUtf8 = vex::base::CStringUtf8;
using M = CMiniConfig;

enum class Kind : std::uint8_t {
    Bool,         // "property-bool"
    UInt,         // "property-uint", unsigned 32-bit
    Funds,        // "property-uint", signed 64-bit money amount
    Float,        // "property-float"
    Str,          // "property-str"
    MoneyTypeStr, // "property-str" holding a "MoneyType" key
    Enum,         // "property-enum", int32
    CharEnum,     // "property-enum", held in one byte
    UIntList,     // "property-uint-list"
    FundsList,    // "property-uint-list" of money amounts
    FloatList,    // "property-float-list"
    StrList,      // "property-str-list"
    EnumList,     // "property-enum-list"
};

enum class Read : std::uint8_t { Loop, Special };       // Special: a step of its own in the loader
enum class List : std::uint8_t { Sorted, DocumentOrder }; // lists read from a document
enum class Commit : std::uint8_t { Always, WhenNotEmpty }; // lists: an empty new list keeps the live one

using Member = std::variant<bool M::*, std::uint32_t M::*, std::int64_t M::*, double M::*, CStringUtf8 M::*,
                            std::int32_t M::*, char M::*, std::vector<std::uint32_t> M::*,
                            std::vector<std::int64_t> M::*, std::vector<double> M::*,
                            std::vector<CStringUtf8> M::*, std::vector<std::int32_t> M::*>;

struct KeyRow {
    const char* key;
    Kind kind;
    Member member;
    const char* defaultText; // lists: values separated by ","; enums: the value in decimal
    Read read;
    List order;
    Commit commit;
    CValueTextConverter& (*converter)();
};

std::span<const KeyRow> keyRows();
const KeyRow& keyRow(const char* key);

// Sets every keyed member to its default (the local configuration's lists come on top).
void applyDefaults(CMiniConfig& config);
// Copies one key's member from `fresh` into `live` by the row's commit rule.
void commitKey(const KeyRow& row, CMiniConfig& live, const CMiniConfig& fresh);
// The member's value as text: numbers in decimal, lists as "[a, b]", enumerations as their keys.
CStringUtf8 keyText(const KeyRow& row, const CMiniConfig& config);

} // namespace miniconfig
} // namespace Poker
