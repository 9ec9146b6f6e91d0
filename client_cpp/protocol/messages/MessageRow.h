#pragma once

#include "protocol/serialization/FieldRow.h"

#include <span>

namespace Poker {

// One message type as a constant row: its id, its name, its fields in wire order and its
// description. The type registered from it keeps a view over the field rows.
struct MessageRow {
    int id;
    const char* name;
    std::span<const FieldRow> fields;
    const char* description = "";
};

} // namespace Poker
