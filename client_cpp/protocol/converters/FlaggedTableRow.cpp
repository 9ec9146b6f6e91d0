#include "protocol/converters/FlaggedTableRow.h"

namespace Poker {

std::vector<CValueTextConverter::Item> flaggedItemsOf(std::span<const FlaggedTableRow> rows, bool converterFlag)
{
    std::vector<CValueTextConverter::Item> items;
    items.reserve(rows.size());
    for (const auto& row : rows)
        items.emplace_back(row.value, row.key, row.text, row.takesConverterFlag && converterFlag);
    return items;
}

} // namespace Poker
