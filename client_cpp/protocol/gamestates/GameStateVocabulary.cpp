#include "protocol/gamestates/GameStateVocabulary.h"

#include "protocol/converters/CValueTextConverter.h"
#include "protocol/converters/GameEnumTables.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/converters/HandEventTables.h"
#include "protocol/converters/PlayerActionTables.h"
#include "protocol/converters/SideGameTables.h"

namespace Poker::gs {

namespace {

vex::base::CStringUtf8 keyOf(const CValueTextConverter& converter, std::int32_t value)
{
    return converter.findByValue(value).key;
}

} // namespace

vex::base::CStringUtf8 gameTypeKey(std::int32_t gameType) { return keyOf(gameTypeConverter(), gameType); }
vex::base::CStringUtf8 potTypeKey(std::int32_t potType) { return keyOf(potTypeConverter(), potType); }
vex::base::CStringUtf8 playerActionKey(std::int32_t action) { return keyOf(playerActionConverter(), action); }
vex::base::CStringUtf8 sicBoBetTypeKey(std::int32_t betType) { return keyOf(sicBoBetTypeConverter(), betType); }
vex::base::CStringUtf8 cowboyBetTypeKey(std::int32_t betType) { return keyOf(cowboyBetTypeConverter(), betType); }
vex::base::CStringUtf8 baccaratBetTypeKey(std::int32_t betType)
{
    return keyOf(baccaratBetTypeConverter(), betType);
}
vex::base::CStringUtf8 holdemGuessemBetTypeKey(std::int32_t betType)
{
    return keyOf(holdemGuessemBetTypeConverter(), betType);
}

void registerGameStateVocabularies()
{
    registerGameTypeTable();
    registerPotTypeTable();
    registerSicBoBetTypeTable();
    registerBaccaratBetTypeTable();
    registerAnimationTypeTable();
    registerPlayerActionTable();
    registerCowboyBetTypeTable();
    registerHoldemGuessemBetTypeTable();
}

} // namespace Poker::gs
