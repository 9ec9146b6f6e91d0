#pragma once

#include "base/CStringUtf8.h"

namespace Poker {
class CAttributesMixin;
class CTableInfo;
} // namespace Poker

namespace Poker::common {

// The table's "EnableCutDeck" attribute; false when it is absent.
bool isCutDeckEnabled(const CTableInfo& table);

// A lobby record is pinned to the top of its list while "pinToTop" is 1 and the current UTC time
// is within its optional "pinToTopStart" (inclusive) and "pinToTopStop" (exclusive) bounds. A
// bound that is not a date-time is ignored. `nowUtc` defaults to the current time.
bool isPinnedToTopNow(const CAttributesMixin& record, const vex::base::CStringUtf8& nowUtc = {});

} // namespace Poker::common
