#include "protocol/config/ConfigConverters.h"

#include "protocol/converters/GameEnumTables.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/converters/HandEventTables.h"
#include "protocol/money/MoneyTables.h"

namespace Poker {

namespace {

constexpr CValueTextConverter::TableRow kClubMoneyTypeRows[] = {
    {95, "cmt.unknown", "Unknown"},         {68, "cmt.diamonds", "Diamonds"},
    {67, "cmt.chips", "Chips"},             {88, "cmt.club-chips", "Club chips"},
    {65, "cmt.agent-chips", "Agent chips"}, {70, "cmt.club-funds", "Club funds"},
    {90, "cmt.club-funds-debt", "Club funds debt"}, {99, "cmt.chips-2", "Chips 2"},
};

constexpr CValueTextConverter::TableRow kClubTransferDirectionRows[] = {
    {88, "ctd.unknown", "Unknown"},
    {65, "ctd.transfer", "Club transfer direction"},
    {67, "ctd.claimback", "Club claimback direction"},
};

constexpr CValueTextConverter::TableRow kClubTransferOptionRows[] = {
    {88, "cto.unknown", "Unknown"},
    {65, "cto.option-01", "Club transfer option 1"},   {66, "cto.option-02", "Club transfer option 2"},
    {67, "cto.option-03", "Club transfer option 3"},   {68, "cto.option-04", "Club transfer option 4"},
    {69, "cto.option-05", "Club transfer option 5"},   {70, "cto.option-06", "Club transfer option 6"},
    {71, "cto.option-07", "Club transfer option 7"},   {72, "cto.option-08", "Club transfer option 8"},
    {73, "cto.option-09", "Club transfer option 9"},   {74, "cto.option-10", "Club transfer option 10"},
    {75, "cto.option-11", "Club transfer option 11"},  {76, "cto.option-12", "Club transfer option 12"},
    {77, "cto.option-13", "Club transfer option 13"},  {78, "cto.option-14", "Club transfer option 14"},
    {79, "cto.option-15", "Club transfer option 15"},  {80, "cto.option-16", "Club transfer option 16"},
    {81, "cto.option-17", "Club transfer option 17"},  {82, "cto.option-18", "Club transfer option 18"},
    {83, "cto.option-19", "Club transfer option 19"},  {84, "cto.option-20", "Club transfer option 20"},
};

constexpr CValueTextConverter::TableRow kTournamentPrizeDistributionRows[] = {
    {84, "td.table", "Table"},
    {83, "td.simple", "Simple"},
    {87, "td.winner-takes-all", "Winner Takes All"},
    {70, "td.fifty-fifty", "Fifty-Fifty"},
    {80, "td.spin", "Spin"},
    {68, "td.double-or-nothing", "Double or Nothing"},
    {77, "td.only.mph-final", "Only multiphased final"},
};

} // namespace

CValueTextConverter& clubMoneyTypeConverter()
{
    static CValueTextConverter converter("unknown CMT", "ClubMoneyType", false);
    return converter;
}

CValueTextConverter& clubTransferOptionConverter()
{
    static CValueTextConverter converter("unknown CTO", "ClubTransferOption", false);
    return converter;
}

CValueTextConverter& clubTransferDirectionConverter()
{
    static CValueTextConverter converter("unknown CTD", "ClubTransferDirection", false);
    return converter;
}

CValueTextConverter& tournamentPrizeDistributionConverter()
{
    static CValueTextConverter converter("unknown PD", "TournamentPrizeDistribution", false);
    return converter;
}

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
    registerBuiltInTable<kClubMoneyTypeRows>(clubMoneyTypeConverter());
    registerBuiltInTable<kClubTransferOptionRows>(clubTransferOptionConverter());
    registerBuiltInTable<kClubTransferDirectionRows>(clubTransferDirectionConverter());
    registerBuiltInTable<kTournamentPrizeDistributionRows>(tournamentPrizeDistributionConverter());
}

} // namespace Poker
