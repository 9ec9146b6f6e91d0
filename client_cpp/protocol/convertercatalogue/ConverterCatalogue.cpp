#include "protocol/convertercatalogue/ConverterCatalogue.h"

#include "base/xml/CXmlElem.h"
#include "base/xml/EXmlException.h"
#include "protocol/converters/AccountTables.h"
#include "protocol/converters/ClubAndConfigTables.h"
#include "protocol/converters/GameEnumTables.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/converters/HandEventTables.h"
#include "protocol/converters/PermissionTable.h"
#include "protocol/converters/PlayerActionTables.h"
#include "protocol/converters/SideGameTables.h"
#include "protocol/converters/TableThemeTables.h"
#include "protocol/converters/TournamentTables.h"
#include "protocol/money/MoneyTables.h"

#include <algorithm>

namespace Poker {

namespace {

using R = ConverterReload;

constexpr ConverterCatalogueEntry kCatalogue[] = {
    {animationTypeConverter, R::None},
    {anteTypeConverter, R::None},
    {blockViolatorMethodTypeConverter, R::UpdateOptional},
    {baccaratBetTypeConverter, R::None},
    {betDealJackpotTypeConverter, R::None},
    {configFileTypeConverter, R::UpdateRequired},
    {chineseHandTypeConverter, R::UpdateRequired},
    {clubFeatureTypeConverter, R::None},
    {clubMoneyTypeConverter, R::None},
    {chineseNaturalTypeConverter, R::UpdateRequired},
    {clubTransferDirectionConverter, R::None},
    {clubTransferOptionConverter, R::None},
    {cardSuitConverter, R::None},
    {combinationConverter, R::None},
    {cowboyBetTypeConverter, R::None},
    {dealerButtonModeConverter, R::None},
    {digitGroupingTypeConverter, R::UpdateOptional},
    {gameSpeedConverter, R::UpdateRequired},
    {gameTypeConverter, R::UpdateRequired},
    {holdemGuessemBetTypeConverter, R::None},
    {insuranceTypeConverter, R::UpdateRequired},
    {jackpotTypeConverter, R::None},
    {messageRestrictionActionConverter, R::UpdateOptional},
    {moneyTypeConverter, R::None},
    {moneyTransactionTypeConverter, R::UpdateRequired},
    {playerActionConverter, R::UpdateRequired},
    {playerCommandConverter, R::UpdateOptional},
    {tournamentPrizeDistributionConverter, R::UpdateRequired},
    {playerFeatureTypeConverter, R::None},
    {playerRateConverter, R::LoadOptional},
    {potTypeConverter, R::UpdateRequired},
    {permissionConverter, R::None},
    {rateCalculationSchemeConverter, R::None},
    {runItTwiceModeConverter, R::UpdateOptional},
    {rummyPoolTypeConverter, R::UpdateOptional},
    {selectingModeConverter, R::UpdateOptional},
    {serverRoleTypeConverter, R::None},
    {sharedPrizeTypeConverter, R::UpdateRequired},
    {sicBoBetTypeConverter, R::None},
    {skillLevelTypeConverter, R::UpdateOptional},
    {spendingMoneyPriorityConverter, R::None},
    {stakesTypeConverter, R::UpdateOptional},
    {tfaTypeConverter, R::None},
    {ticketSchemeConverter, R::UpdateRequired},
    {tournamentPlayerCommandConverter, R::UpdateOptional},
    {tournamentStateConverter, R::UpdateRequired},
    {tournamentTypeConverter, R::UpdateRequired},
    {tableFamilyTypeConverter, R::UpdateOptional},
    {tableFeatureTypeConverter, R::UpdateOptional},
    {tableThemePriorityConverter, R::UpdateOptional},
    {tableThemeTypeConverter, R::UpdateOptional},
    {tournamentFeatureTypeConverter, R::UpdateOptional},
};

// The reload's own order: a required converter without element stops the reload there, so
// the order decides which converters a faulty document still updates.
constexpr ConverterCatalogueEntry kReloadOrder[] = {
    {moneyTransactionTypeConverter, R::UpdateRequired},
    {playerActionConverter, R::UpdateRequired},
    {playerCommandConverter, R::UpdateOptional},
    {tournamentPlayerCommandConverter, R::UpdateOptional},
    {gameTypeConverter, R::UpdateRequired},
    {gameSpeedConverter, R::UpdateRequired},
    {ticketSchemeConverter, R::UpdateRequired},
    {tournamentStateConverter, R::UpdateRequired},
    {tournamentTypeConverter, R::UpdateRequired},
    {tournamentPrizeDistributionConverter, R::UpdateRequired},
    {potTypeConverter, R::UpdateRequired},
    {configFileTypeConverter, R::UpdateRequired},
    {insuranceTypeConverter, R::UpdateRequired},
    {blockViolatorMethodTypeConverter, R::UpdateOptional},
    {playerRateConverter, R::LoadOptional},
    {chineseHandTypeConverter, R::UpdateRequired},
    {chineseNaturalTypeConverter, R::UpdateRequired},
    {sharedPrizeTypeConverter, R::UpdateRequired},
    {runItTwiceModeConverter, R::UpdateOptional},
    {messageRestrictionActionConverter, R::UpdateOptional},
    {rummyPoolTypeConverter, R::UpdateOptional},
    {selectingModeConverter, R::UpdateOptional},
    {digitGroupingTypeConverter, R::UpdateOptional},
    {tableThemeTypeConverter, R::UpdateOptional},
    {tableFamilyTypeConverter, R::UpdateOptional},
    {tableThemePriorityConverter, R::UpdateOptional},
    {tableFeatureTypeConverter, R::UpdateOptional},
    {tournamentFeatureTypeConverter, R::UpdateOptional},
    {skillLevelTypeConverter, R::UpdateOptional},
    {stakesTypeConverter, R::UpdateOptional},
};

constexpr CValueTextConverter::TableRow kClubFeatureTypeRows[] = {
    {88, "cft.unknown", "Unknown"},
    {76, "cft.level", "Club level"},
};

void registerClubFeatureTypeItems() { registerBuiltInTable<kClubFeatureTypeRows>(clubFeatureTypeConverter()); }

// Start-up order. The permission table composes its tab permissions from the game types, so
// the game types come first; otherwise each step only replaces its own converter's items.
constexpr void (*kRegistrationOrder[])() = {
    registerMoneyTransactionTypeTable,
    registerMoneyTypeTable,
    registerPlayerActionTable,
    registerPlayerCommandTable,
    registerTournamentPlayerCommandTable,
    registerGameTypeTable,
    registerGameSpeedTable,
    registerTicketSchemeTable,
    registerTournamentStateTable,
    registerTournamentTypeTable,
    registerTournamentPrizeDistributionTable,
    registerPotTypeTable,
    registerConfigFileTypeTable,
    registerAnimationTypeTable,
    registerChineseHandTypeTable,
    registerChineseNaturalTypeTable,
    registerSharedPrizeTypeTable,
    registerClubMoneyTypeTable,
    registerPlayerFeatureTypeTable,
    registerClubFeatureTypeItems,
    registerClubTransferOptionTable,
    registerClubTransferDirectionTable,
    registerJackpotTypeTables,
    registerRunItTwiceModeTable,
    registerPermissionTable,
    registerBlockViolatorMethodTypeTable,
    registerServerRoleTypeTable,
    registerDealerButtonModeTable,
    registerSpendingMoneyPriorityTable,
    registerMessageRestrictionActionTable,
    registerCombinationTable,
    registerCardSuitTable,
    registerInsuranceTypeTable,
    registerAnteTypeTable,
    registerRummyPoolTypeTable,
    registerTFATypeTable,
    registerCowboyBetTypeTable,
    registerBaccaratBetTypeTable,
    registerSicBoBetTypeTable,
    registerRateCalculationSchemeTable,
    registerSelectingModeTable,
    registerDigitGroupingTypeTable,
    registerTableThemeTypeTable,
    registerTableFamilyTypeTable,
    registerTableThemePriorityTable,
    registerTableFeatureTypeTable,
    registerTournamentFeatureTypeTable,
    registerHoldemGuessemBetTypeTable,
    registerSkillLevelTypeTable,
    registerStakesTypeTable,
};

void reloadOne(const ConverterCatalogueEntry& entry, const vex::base::xml::CXmlElem& root)
{
    CValueTextConverter& converter = entry.converter();
    try {
        if (entry.reload == R::LoadOptional)
            converter.loadItemsFromXml(root);
        else
            converter.updateFromXml(root);
    } catch (const vex::base::xml::EElementNotFound&) {
        if (entry.reload == R::UpdateRequired)
            throw;
        // An optional converter without element keeps what it had (a replacing load has
        // already emptied it) and the reload goes on.
    }
}

} // namespace

std::span<const ConverterCatalogueEntry> converterCatalogue() { return kCatalogue; }

std::span<const ConverterCatalogueEntry> converterReloadOrder() { return kReloadOrder; }

CValueTextConverter& playerRateConverter()
{
    static CValueTextConverter converter("unknown PR", "PlayerRate", false);
    return converter;
}

CValueTextConverter* findConverter(const vex::base::CStringUtf8& name)
{
    for (const auto& entry : kCatalogue)
        if (entry.converter().name() == name)
            return &entry.converter();
    return nullptr;
}

const char* converterReloadText(ConverterReload reload) noexcept
{
    switch (reload) {
    case R::None: return "none";
    case R::UpdateRequired: return "update, required";
    case R::UpdateOptional: return "update, optional";
    case R::LoadOptional: return "replacing load, optional";
    }
    return "none";
}

void CValueTextConverter::registerBuiltInTables()
{
    for (const auto registerTable : kRegistrationOrder)
        registerTable();
}

void CValueTextConverter::reloadAllFromXml(const vex::base::xml::CXmlElem& root)
{
    for (const auto& entry : kReloadOrder)
        reloadOne(entry, root);
}

} // namespace Poker
