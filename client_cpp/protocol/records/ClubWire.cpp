#include "protocol/records/ClubWire.h"

#include "protocol/money/MoneyFormat.h"
#include "protocol/money/MoneyTables.h"

namespace Poker::rec {

void BalanceList::text(vex::base::CStringUtf8& out, const BalanceMap& m)
{
    out.appendUInt64(m.size());
    if (m.empty())
        return;
    out.append('\n');
    std::uint64_t i = 0;
    for (const auto& [moneyType, amount] : m) {
        out.append('[').appendUInt64(i++).append("] (");
        out.append(moneyTypeConverter().findByValue(moneyType).key).append(", ");
        out.append(formatMoney(amount, moneyType)).append(")\n");
    }
}

} // namespace Poker::rec
