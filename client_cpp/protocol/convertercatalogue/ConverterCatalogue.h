#pragma once

#include "protocol/converters/CValueTextConverter.h"

#include <span>

namespace Poker {

// How a converter takes part in the reload from the server's converters document.
enum class ConverterReload {
    None,           // keeps its built-in texts for the life of the program
    UpdateRequired, // texts updated; a missing element fails the reload
    UpdateOptional, // texts updated; a missing element is skipped
    LoadOptional,   // items replaced by the element's; a missing element is skipped
};

struct ConverterCatalogueEntry {
    CValueTextConverter& (*converter)();
    ConverterReload reload;
};

// Every process-wide converter, in the order they are defined, with its reload mode.
std::span<const ConverterCatalogueEntry> converterCatalogue();

// The converters the reload visits, in the order it visits them.
std::span<const ConverterCatalogueEntry> converterReloadOrder();

// The player rate vocabulary: no built-in items; only a converters document fills it.
CValueTextConverter& playerRateConverter();

// The converter of that name ("GameType"), or null.
CValueTextConverter* findConverter(const vex::base::CStringUtf8& name);

const char* converterReloadText(ConverterReload reload) noexcept;

} // namespace Poker
