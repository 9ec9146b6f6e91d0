#include "protocol/converters/TournamentTables.h"

#include "protocol/converters/FlaggedTableRow.h"

namespace Poker {

namespace {

constexpr CValueTextConverter::TableRow kTournamentStateRows[] = {
    {65, "ts.announced", "Announced"},
    {71, "ts.registering", "Registering"},
    {80, "ts.preseating", "Preparation for seating"},
    {83, "ts.seating", "Seating"},
    {82, "ts.running", "Running"},
    {67, "ts.cancelled", "Canceled"},
    {68, "ts.done", "Completed"},
    {85, "ts.unfinished", "Unfinished"},
    {87, "ts.wait-for-announce", "Waiting for announce"},
};

constexpr CValueTextConverter::TableRow kTournamentTypeRows[] = {
    {83, "tt.scheduled", "Scheduled"},
    {71, "tt.sit-and-go", "Sit&Go"},
    {77, "tt.manual", "Manual"},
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

// Every command but the automatic top-up rebuy carries the converter's flag.
constexpr FlaggedTableRow kTournamentPlayerCommandRows[] = {
    {0, "tpc.unknown", "Unknown", true},
    {1, "tpc.enable.auto-rebuy", "Enable Auto-Rebuy", true},
    {2, "tpc.enable.auto-rebuy2x", "Enable Auto-Rebuy2X", true},
    {3, "tpc.disable.auto-rebuy", "Disable Auto-Rebuy", true},
    {4, "tpc.enable.auto-addon", "Enable Auto-Addon", true},
    {5, "tpc.disable.auto-addon", "Disable Auto-Addon", true},
    {6, "tpc.refuse.addon", "Refuse Addon", true},
    {7, "tpc.stop.server-wait-rebuy", "Start Wait Rebuy", true},
    {8, "tpc.enable.auto-top-up-rebuy", "Enable Auto-TopUp Rebuy", false},
    {9, "tpc.disable.auto-top-up-rebuy", "Disable Auto-TopUp Rebuy", true},
};

constexpr CValueTextConverter::TableRow kTicketSchemeRows[] = {
    {0, "ticket.fixed-number", "Fixed number of tickets"},
    {1, "ticket.percent", "Percent of players in tournament"},
    {2, "ticket.ticket-price", "Ticket price"},
};

constexpr CValueTextConverter::TableRow kSharedPrizeTypeRows[] = {
    {69, "spt.equal", "AllEqual"},
    {73, "spt.icm", "ICM"},
    {95, "spt.none", "None"},
    {80, "spt.player-decision", "Player decision"},
    {83, "spt.stake", "Stake"},
};

constexpr CValueTextConverter::TableRow kTournamentFeatureTypeRows[] = {
    {0, "tourfrt.none", "Unknown"},
    {1, "tourfrt.aof", "All-in or Fold"},
    {2, "tourfrt.bounty", "Bounty"},
    {3, "tourfrt.mystery-bounty", "Mystery Bounty"},
    {4, "tourfrt.phased-tournament", "Phased Tournament"},
    {5, "tourfrt.phased-final-tournament", "Phased Final Tournament"},
    {6, "tourfrt.rapid-tournament", "Rapid Tournament"},
    {7, "tourfrt.satellite-tournament", "Satellite Tournament"},
    {8, "tourfrt.bomb-pot", "Bomb Pot"},
};

} // namespace

CValueTextConverter& tournamentStateConverter()
{
    static CValueTextConverter converter("unknown TS", "TournamentState", false);
    return converter;
}

void registerTournamentStateTable() { registerBuiltInTable<kTournamentStateRows>(tournamentStateConverter()); }

CValueTextConverter& tournamentTypeConverter()
{
    static CValueTextConverter converter("unknown TT", "TournamentType", false);
    return converter;
}

void registerTournamentTypeTable() { registerBuiltInTable<kTournamentTypeRows>(tournamentTypeConverter()); }

CValueTextConverter& tournamentPrizeDistributionConverter()
{
    static CValueTextConverter converter("unknown PD", "TournamentPrizeDistribution", false);
    return converter;
}

void registerTournamentPrizeDistributionTable()
{
    registerBuiltInTable<kTournamentPrizeDistributionRows>(tournamentPrizeDistributionConverter());
}

CValueTextConverter& tournamentPlayerCommandConverter()
{
    static CValueTextConverter converter("unknown TPC", "TournamentPlayerCommand", true);
    return converter;
}

void registerTournamentPlayerCommandTable()
{
    registerFlaggedTable<kTournamentPlayerCommandRows>(tournamentPlayerCommandConverter());
}

CValueTextConverter& ticketSchemeConverter()
{
    static CValueTextConverter converter("unknown TICKET", "TicketScheme", false);
    return converter;
}

void registerTicketSchemeTable() { registerBuiltInTable<kTicketSchemeRows>(ticketSchemeConverter()); }

CValueTextConverter& sharedPrizeTypeConverter()
{
    static CValueTextConverter converter("unknown SPTC", "SharedPrizeType", false);
    return converter;
}

void registerSharedPrizeTypeTable() { registerBuiltInTable<kSharedPrizeTypeRows>(sharedPrizeTypeConverter()); }

CValueTextConverter& tournamentFeatureTypeConverter()
{
    static CValueTextConverter converter("unknown tournament feature type", "TournamentFeatureTypeConverter", false);
    return converter;
}

void registerTournamentFeatureTypeTable()
{
    registerBuiltInTable<kTournamentFeatureTypeRows>(tournamentFeatureTypeConverter());
}

} // namespace Poker
