#include "common/RecordAttributes.h"

#include "base/CDateTime.h"
#include "base/EException.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/serialization/CAttributesMixin.h"

namespace Poker::common {

using vex::base::CDateTime;
using vex::base::CStringUtf8;

namespace {

enum class Bound { Start, Stop };

// True when the bound lets the record be pinned at `now`; a missing or unreadable bound does.
bool withinBound(const CAttributesMixin& record, const char* key, const CStringUtf8& now, Bound bound)
{
    const CStringUtf8 text = record.attributeValue(key, {});
    if (text.empty() || text == CDateTime::nullDateTime())
        return true;
    try {
        const std::int64_t at = CDateTime::toTime(text);
        const std::int64_t current = CDateTime::toTime(now);
        if (at < 0 || current < 0)
            return true;
        return bound == Bound::Start ? current >= at : current < at;
    } catch (const vex::base::EException&) {
        return true;
    }
}

} // namespace

bool isCutDeckEnabled(const CTableInfo& table)
{
    return table.attributeAsBool("EnableCutDeck", false);
}

bool isPinnedToTopNow(const CAttributesMixin& record, const CStringUtf8& nowUtc)
{
    if (record.attributeAsInt("pinToTop", 0) != 1)
        return false;
    const CStringUtf8 now = nowUtc.empty() ? vex::base::utcNowAsString() : nowUtc;
    return withinBound(record, "pinToTopStart", now, Bound::Start) &&
           withinBound(record, "pinToTopStop", now, Bound::Stop);
}

} // namespace Poker::common
