#pragma once

#include "base/CStringUtf8.h"

namespace Poker {

// Reports an error caught while building game rules: one error line in the category
// "Poker.Common.Logic.CGameParameters", an error-level crash report with the extra
// ("error", errorText), and the log text with a line end on the standard error stream.
void reportGameRulesError(const vex::base::CStringUtf8& logText, const vex::base::CStringUtf8& reportText,
                          const vex::base::CStringUtf8& errorText);

} // namespace Poker
