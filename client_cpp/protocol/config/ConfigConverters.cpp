#include "protocol/config/ConfigConverters.h"

#include "protocol/converters/ClubAndConfigTables.h"
#include "protocol/converters/GameEnumTables.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/converters/HandEventTables.h"
#include "protocol/converters/TournamentTables.h"
#include "protocol/money/MoneyTables.h"

namespace Poker {

void registerConfigConverterTables()
{
    registerGameTypeTable();
    registerInsuranceTypeTable();
    registerPotTypeTable();
    registerRunItTwiceModeTable();
    registerRummyPoolTypeTable();
    registerCombinationTable();
    registerCardSuitTable();
    registerAnteTypeTable();
    registerMoneyTypeTable();
    registerDigitGroupingTypeTable();
    registerClubMoneyTypeTable();
    registerClubTransferOptionTable();
    registerClubTransferDirectionTable();
    registerTournamentPrizeDistributionTable();
}

} // namespace Poker
