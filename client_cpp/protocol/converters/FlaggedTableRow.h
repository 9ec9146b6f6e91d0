#pragma once

#include "protocol/converters/CValueTextConverter.h"

#include <span>
#include <vector>

namespace Poker {

// One row of a built-in table whose items carry a flag: rows marked `takesConverterFlag`
// copy their converter's flag, the others keep it clear (player actions, player commands,
// tournament player commands).
struct FlaggedTableRow {
    std::int32_t value;
    const char* key;
    const char* text;
    bool takesConverterFlag;
};

std::vector<CValueTextConverter::Item> flaggedItemsOf(std::span<const FlaggedTableRow> rows, bool converterFlag);

// Hands the flagged table `Rows` to `converter`. The item array is built on the first call,
// with the converter's flag as it is then, and kept for the life of the program.
template <const auto& Rows>
void registerFlaggedTable(CValueTextConverter& converter)
{
    static const std::vector<CValueTextConverter::Item> items = flaggedItemsOf(Rows, converter.converterFlag());
    converter.registerItems(items.data(), items.size());
}

} // namespace Poker
