#include "protocol/records/ConverterKeyText.h"

#include "protocol/converters/ClubAndConfigTables.h"
#include "protocol/converters/CValueTextConverter.h"
#include "protocol/converters/GameEnumTables.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/converters/TournamentTables.h"
#include "protocol/money/MoneyTables.h"

namespace Poker::rec {

void GameTypeKey::text(vex::base::CStringUtf8& out, std::int32_t value)
{
    out.append(gameTypeConverter().findByValue(value).key);
}

void PotTypeKey::text(vex::base::CStringUtf8& out, std::int32_t value)
{
    out.append(potTypeConverter().findByValue(value).key);
}

void MoneyTypeKey::text(vex::base::CStringUtf8& out, std::int32_t value)
{
    out.append(moneyTypeConverter().findByValue(value).key);
}

void MoneyTransactionTypeKey::text(vex::base::CStringUtf8& out, std::int32_t value)
{
    out.append(moneyTransactionTypeConverter().findByValue(value).key);
}

void TournamentTypeKey::text(vex::base::CStringUtf8& out, std::int32_t value)
{
    out.append(tournamentTypeConverter().findByValue(value).key);
}

void ClubFeatureTypeKey::text(vex::base::CStringUtf8& out, std::int32_t value)
{
    out.append(clubFeatureTypeConverter().findByValue(value).key);
}

} // namespace Poker::rec
