#include "protocol/converters/AccountTables.h"
#include "protocol/converters/ClubAndConfigTables.h"
#include "protocol/convertercatalogue/ConverterCatalogue.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/converters/PermissionTable.h"
#include "protocol/converters/PlayerActionTables.h"
#include "protocol/converters/SideGameTables.h"
#include "protocol/converters/TableThemeTables.h"
#include "protocol/converters/TournamentTables.h"

#include <gtest/gtest.h>

#include <set>

namespace Poker {
namespace {

using vex::base::CStringUtf8;

struct Table {
    const char* name;
    CValueTextConverter& (*converter)();
    std::size_t items;
    const char* unknownText;
    bool converterFlag;
};

// Names, counts and texts for unknown values as the server's vocabulary defines them.
const Table kTables[] = {
    {"ClubMoneyType", clubMoneyTypeConverter, 8, "unknown CMT", false},
    {"ClubTransferDirection", clubTransferDirectionConverter, 3, "unknown CTD", false},
    {"ClubTransferOption", clubTransferOptionConverter, 21, "unknown CTO", false},
    {"ClubFeatureype", clubFeatureTypeConverter, 2, "unknown CLFT", false},
    {"ConfigFileType", configFileTypeConverter, 12, "unknown CFT", false},
    {"BlockViolatorMethodType", blockViolatorMethodTypeConverter, 3, "unknown VBMT", false},
    {"PlayerAction", playerActionConverter, 52, "unknown PA", true},
    {"PlayerCommand", playerCommandConverter, 44, "unknown PC", true},
    {"MessageRestrictionAction", messageRestrictionActionConverter, 5, "unknown MRA", false},
    {"CowboyBetTypeConverter", cowboyBetTypeConverter, 14, "unknown bet type", false},
    {"HoldemGuessemBetTypeConverter", holdemGuessemBetTypeConverter, 4, "unknown bet type", false},
    {"CBetDealJackpotType", betDealJackpotTypeConverter, 5, "unknown BDJC", false},
    {"JackpotType", jackpotTypeConverter, 10, "unknown JT", false},
    {"CPermissionConverter", permissionConverter, 147, "unknown permission", false},
    {"TournamentState", tournamentStateConverter, 9, "unknown TS", false},
    {"TournamentType", tournamentTypeConverter, 3, "unknown TT", false},
    {"TournamentPrizeDistribution", tournamentPrizeDistributionConverter, 7, "unknown PD", false},
    {"TournamentPlayerCommand", tournamentPlayerCommandConverter, 10, "unknown TPC", true},
    {"TicketScheme", ticketSchemeConverter, 3, "unknown TICKET", false},
    {"SharedPrizeType", sharedPrizeTypeConverter, 5, "unknown SPTC", false},
    {"TournamentFeatureTypeConverter", tournamentFeatureTypeConverter, 9, "unknown tournament feature type", false},
    {"TableThemeTypeConverter", tableThemeTypeConverter, 4, "unknown table theme type", false},
    {"TableFamilyTypeConverter", tableFamilyTypeConverter, 4, "unknown table family type", false},
    {"TableFeatureTypeConverter", tableFeatureTypeConverter, 9, "unknown table feature type", false},
    {"TableThemePriorityConverter", tableThemePriorityConverter, 3, "unknown table theme priority", false},
    {"PlayerFeatureype", playerFeatureTypeConverter, 16, "unknown PFT", false},
    {"SpendingMoneyPriority", spendingMoneyPriorityConverter, 15, "unknown SMP", false},
    {"TFATypeConverter", tfaTypeConverter, 8, "unknown 2FA", false},
    {"RateCalculationSchemeConverter", rateCalculationSchemeConverter, 7, "unknown scheme", false},
    {"ServerRoleType", serverRoleTypeConverter, 3, "unknown server role", false},
};

class EnumerationTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CValueTextConverter::registerBuiltInTables(); }
};

TEST_F(EnumerationTables, EveryTableHasUniqueKeysAndValuesThatMapBothWays)
{
    for (const auto& table : kTables) {
        SCOPED_TRACE(table.name);
        CValueTextConverter& converter = table.converter();
        EXPECT_EQ(converter.name(), table.name);
        EXPECT_EQ(converter.unknownText(), table.unknownText);
        EXPECT_EQ(converter.converterFlag(), table.converterFlag);
        std::vector<CStringUtf8> keys;
        converter.getKeys(keys);
        EXPECT_EQ(keys.size(), table.items);
        std::set<std::int32_t> values;
        for (const auto& key : keys) {
            const auto item = converter.findByKey(key);
            EXPECT_EQ(item.format, "%1");
            EXPECT_EQ(converter.findByValue(item.value).key, key);
            values.insert(item.value);
        }
        EXPECT_EQ(values.size(), table.items);
    }
}

TEST_F(EnumerationTables, LookupsByValue)
{
    const struct {
        CValueTextConverter& (*converter)();
        std::int32_t value;
        const char* key; // "default": the fallback item
        const char* text;
        bool flag;
    } cases[] = {
        {clubMoneyTypeConverter, 'c', "cmt.chips-2", "Chips 2", false},
        {clubMoneyTypeConverter, 'C', "cmt.chips", "Chips", false},
        {configFileTypeConverter, 11, "cf.last", "Service Member - must not be converted!!!", false},
        {configFileTypeConverter, 12, "default", "unknown", false},
        {clubFeatureTypeConverter, 'L', "cft.level", "Club level", false},
        {playerActionConverter, 1, "pa.fold", "Fold", true},
        {playerActionConverter, 2, "pa.check", "Check", false},
        {playerActionConverter, 17, "pa.fold-show", "Fold&Show", true},
        {playerActionConverter, 52, "default", "unknown", false},
        {playerActionConverter, 154, "default", "unknown", false},
        {playerCommandConverter, 47, "pc.become-away-at-next-hand.enable", "Enable Become Away at Next Hand", true},
        {playerCommandConverter, 5, "default", "unknown", false},
        {messageRestrictionActionConverter, 3, "mra.slowdown",
         "Slow down session for player or IP for a specified time", false},
        {jackpotTypeConverter, 65, "jpt.bet-deal-vip", "BetDeal Jackpot VIP", false},
        {betDealJackpotTypeConverter, 65, "bdjt.micro", "BetDeal Jackpot Micro", false},
        {jackpotTypeConverter, 66, "jpt.bad-beat", "Bad Beat Jackpot", false},
        {jackpotTypeConverter, 69, "jpt.bet-deal-low", "BetDeal Jackpot Low", false},
        {jackpotTypeConverter, 70, "jpt.bet-deal-micro", "BetDeal Jackpot Micro", false},
        {cowboyBetTypeConverter, 0, "cwbt.unknown", "Unknown", false},
        {cowboyBetTypeConverter, 14, "default", "unknown", false},
        {tournamentStateConverter, 82, "ts.running", "Running", false},
        {tournamentStateConverter, 66, "default", "unknown", false},
        {tournamentPlayerCommandConverter, 8, "tpc.enable.auto-top-up-rebuy", "Enable Auto-TopUp Rebuy", false},
        {tournamentPlayerCommandConverter, 9, "tpc.disable.auto-top-up-rebuy", "Disable Auto-TopUp Rebuy", true},
        {tournamentPlayerCommandConverter, 10, "default", "unknown", false},
        {tableFeatureTypeConverter, 3, "tfrt.fast-fold", "Fast Fold", false},
        {tableFeatureTypeConverter, 0, "tfrt.none", "Unknown", false},
        {tableThemePriorityConverter, 3, "default", "unknown", false},
        {spendingMoneyPriorityConverter, 10, "smp.global", "Global (config) priority", false},
        {spendingMoneyPriorityConverter, 15, "default", "unknown", false},
        {tfaTypeConverter, '_', "tfa.unknown", "Unknown", false},
        {tfaTypeConverter, 0, "default", "unknown", false},
        {serverRoleTypeConverter, 0, "default", "unknown", false},
        {playerFeatureTypeConverter, 'O', "pft.show-opponent-game-statistics", "Show oopponent ggame statistics", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.converter().name().c_str() << " " << c.value);
        const auto item = c.converter().findByValue(c.value);
        EXPECT_EQ(item.key, c.key);
        EXPECT_EQ(item.text, c.text);
        EXPECT_EQ(item.flag, c.flag);
    }
}

TEST_F(EnumerationTables, LookupsByKey)
{
    const struct {
        CValueTextConverter& (*converter)();
        const char* key;
        std::int32_t value;
    } cases[] = {
        {clubTransferOptionConverter, "cto.option-20", 'T'},
        {clubTransferOptionConverter, "cto.option-21", 0},
        {playerActionConverter, "pa.call", 3},
        {playerActionConverter, "pa.bet", 8},
        {playerActionConverter, "pa.raise", 9},
        {playerActionConverter, "pa.time", 15},
        {playerActionConverter, "pa.rummy.finish", 35},
        {jackpotTypeConverter, "jpt.monte-carlo-aof", 81},
        {holdemGuessemBetTypeConverter, "hgbt.hand_3", 3},
        {tournamentStateConverter, "ts.cancelled", 'C'},
        {sharedPrizeTypeConverter, "spt.none", '_'},
        {tableThemeTypeConverter, "ttt.okey-rummy", 3},
        {playerFeatureTypeConverter, "pft.vip-card", 'V'},
        {playerFeatureTypeConverter, "pft.unknown", 'X'},
        {permissionConverter, "system.system.sports.bet", 98},
        {permissionConverter, "tournament.player-session-statistic", 2012},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.converter().findByKey(c.key).value, c.value);
    }
}

TEST_F(EnumerationTables, PermissionsComposeOneTabPerGameType)
{
    const auto holdem = permissionConverter().findByValue(272);
    EXPECT_EQ(holdem.key, "system.gt.holdem.show");
    EXPECT_EQ(holdem.text, "Show tab with game 'Hold'em'");
    EXPECT_EQ(permissionConverter().findByValue(234).key, "system.gt.custom.show");
    EXPECT_EQ(permissionConverter().findByValue(308).text, "Show tab with game 'Hold'em Guess'em'");
    for (std::int32_t value : {113, 200, 236, 309})
        EXPECT_EQ(permissionConverter().findByValue(value).key, "default") << value;

    registerPermissionTable();
    std::vector<CStringUtf8> keys;
    permissionConverter().getKeys(keys);
    EXPECT_EQ(keys.size(), 147u);
}

TEST(PermissionTable, TabPermissionStaysInsideItsRange)
{
    const struct {
        std::int32_t gameType;
        std::optional<std::int32_t> permission;
    } cases[] = {{0, 200}, {72, 272}, {199, 399}, {200, std::nullopt}, {-200, 0}, {-201, std::nullopt},
                 {INT32_MAX, std::nullopt}, {INT32_MIN, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(gameTabPermission(c.gameType), c.permission) << c.gameType;
    EXPECT_EQ(kGameTabGameTypes.front(), 34);
    EXPECT_EQ(kGameTabGameTypes[4], 63);
    EXPECT_EQ(kGameTabGameTypes.back(), 108);
}

TEST(PermissionTable, GameTypesMissingFromTheVocabularyShareTheFallbackKey)
{
    // Without game types every tab permission is composed from the fallback item: they
    // share one key (the last wins it) but each keeps its own value.
    gameTypeConverter().addItems({});
    registerPermissionTable();
    const auto item = permissionConverter().findByValue(272);
    EXPECT_EQ(item.key, "system.default.show");
    EXPECT_EQ(item.text, "Show tab with game 'unknown'");
    EXPECT_EQ(permissionConverter().findByKey("system.default.show").value, 308);
    EXPECT_EQ(permissionConverter().findByValue(234).key, "system.default.show");
    registerGameTypeTable();
    registerPermissionTable();
}

} // namespace
} // namespace Poker
