#include "protocol/records/RecordText.h"

#include "protocol/games/GameTypeText.h"
#include "protocol/money/MoneyFormat.h"

namespace Poker::rec {

void appendLetter(vex::base::CStringUtf8& out, std::int32_t code)
{
    out.append(gameTypeCharText(code));
}

void appendBoolWord(vex::base::CStringUtf8& out, bool value)
{
    out.append(value ? "true" : "false");
}

vex::base::CStringUtf8 plainMoney(Funds amount)
{
    return formatMoney(amount, -1);
}

} // namespace Poker::rec
