#pragma once
// Texts that users see, made from native values: translated messages, combination names, table
// and tournament display names with their tags, and time spans. None of these keeps state.

#include "base/CStringUtf8.h"
#include "protocol/money/Funds.h"

#include <cstdint>

namespace Poker {
class CCombination;
class CTournamentInfo;
struct CTableInfoPermanentData;
} // namespace Poker

namespace Poker::gui {
class CSkinLSBase;
}

namespace Poker::utils {

using vex::base::CStringUtf8;

// What the lobby's name tags depend on besides the record.
struct NameTagOptions {
    // The configuration switch that leaves every tag out of table and tournament lists.
    bool hideNameSuffixes = false;
    // The money type that amounts in tags are shown in ('_': the record's own).
    std::int32_t displayMoneyType = '_';
};

// The key's text from the process-wide strings with "%1" replaced by `argument`.
CStringUtf8 translateFormat(const CStringUtf8& key, const CStringUtf8& argument);

// The translation key of a combination kind; the pair-based kinds have none (empty) in razz.
CStringUtf8 combinationKey(std::int32_t kind, bool isRazz);
CStringUtf8 combinationName(gui::CSkinLSBase& strings, const CCombination& combination);

CStringUtf8 tableNameSuffixes(gui::CSkinLSBase& strings, const CTableInfoPermanentData& table,
                              const NameTagOptions& options);
CStringUtf8 tournamentNameSuffixes(gui::CSkinLSBase& strings, const CTournamentInfo& tournament,
                                   const NameTagOptions& options);
CStringUtf8 multiFlightTournamentName(gui::CSkinLSBase& strings, const CTournamentInfo& tournament);

// The money text of an amount of minor units: in the display money type of the session when
// `convertToDisplayMoneyType` (`displayMoneyType`, '_' for none), else in its own type; the other
// options as the common money formatter takes them.
CStringUtf8 formatMoney(Funds amount, std::int32_t moneyType, bool useCurrencyUnit, bool useLeadingZeroBeforePoint,
                        bool useTrailingZerosAfterPoint, const CStringUtf8& truncationTemplate,
                        bool convertToDisplayMoneyType, bool useReverseExchangeRate, std::int32_t displayMoneyType);

// The text of a span of seconds (its absolute value), in the largest units that show it.
CStringUtf8 formatTimePeriod(gui::CSkinLSBase& strings, std::int32_t seconds);

// A printf-style template with integer conversions (%d, %5i, %02u ...) filled from `values` in
// order. A conversion beyond the values, or of any other kind, is copied as it stands: the
// template is outside data and must never make the formatter read more than it was given.
CStringUtf8 formatPrintfIntegers(const CStringUtf8& pattern, const std::int64_t* values, std::size_t count);

} // namespace Poker::utils
