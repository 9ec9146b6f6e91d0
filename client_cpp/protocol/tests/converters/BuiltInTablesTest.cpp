#include "protocol/converters/GameEnumTables.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/converters/HandEventTables.h"

#include <gtest/gtest.h>

#include <set>

namespace Poker {
namespace {

struct Table {
    const char* name;
    void (*registerTable)();
    CValueTextConverter& (*converter)();
    std::size_t items;
    const char* unknownText;
};

const Table kTables[] = {
    {"GameType", registerGameTypeTable, gameTypeConverter, 51, "unknown GT"},
    {"GameSpeed", registerGameSpeedTable, gameSpeedConverter, 5, "unknown GS"},
    {"DealerButtonMode", registerDealerButtonModeTable, dealerButtonModeConverter, 4, "unknown DBM"},
    {"InsuranceTypeConverter", registerInsuranceTypeTable, insuranceTypeConverter, 3, "unknown insurance"},
    {"PotType", registerPotTypeTable, potTypeConverter, 7, "unknown PT"},
    {"CRunItTwiceMode", registerRunItTwiceModeTable, runItTwiceModeConverter, 5, "unknown RiT"},
    {"RummyPoolTypeConverter", registerRummyPoolTypeTable, rummyPoolTypeConverter, 7, "unknown pool type"},
    {"StakesTypeConverter", registerStakesTypeTable, stakesTypeConverter, 6, "unknown stakes type"},
    {"SkillLevelTypeConverter", registerSkillLevelTypeTable, skillLevelTypeConverter, 5, "unknown skill level"},
    {"SelectingModeConverter", registerSelectingModeTable, selectingModeConverter, 3, "unknown selecting mode"},
    {"SicBoBetTypeConverter", registerSicBoBetTypeTable, sicBoBetTypeConverter, 51, "unknown bet type"},
    {"AnimationType", registerAnimationTypeTable, animationTypeConverter, 59, "unknown AT"},
    {"CombinationConverter", registerCombinationTable, combinationConverter, 39, "unknown comb"},
    {"CardSuitConverter", registerCardSuitTable, cardSuitConverter, 4, "unknown suit"},
    {"AnteTypeConverter", registerAnteTypeTable, anteTypeConverter, 7, "unknown ante type"},
    {"ChineseHandTypeConverter", registerChineseHandTypeTable, chineseHandTypeConverter, 4, "unknown CHT"},
    {"ChineseNaturalType", registerChineseNaturalTypeTable, chineseNaturalTypeConverter, 6, "unknown CNHT"},
    {"BaccaratBetTypeConverter", registerBaccaratBetTypeTable, baccaratBetTypeConverter, 9, "unknown bet type"},
};

TEST(BuiltInTables, EveryTableHasUniqueKeysAndValuesThatMapBothWays)
{
    for (const auto& table : kTables) {
        SCOPED_TRACE(table.name);
        table.registerTable();
        CValueTextConverter& converter = table.converter();
        EXPECT_EQ(converter.name(), table.name);
        EXPECT_EQ(converter.unknownText(), table.unknownText);
        EXPECT_FALSE(converter.converterFlag());
        std::vector<vex::base::CStringUtf8> keys;
        converter.getKeys(keys);
        EXPECT_EQ(keys.size(), table.items);
        std::set<std::int32_t> values;
        for (const auto& key : keys) {
            const auto item = converter.findByKey(key);
            EXPECT_EQ(item.format, "%1");
            EXPECT_FALSE(item.flag);
            EXPECT_EQ(converter.findByValue(item.value).key, key);
            values.insert(item.value);
        }
        EXPECT_EQ(values.size(), table.items);
    }
}

TEST(BuiltInTables, SpotChecks)
{
    for (const auto& table : kTables)
        table.registerTable();
    const struct {
        CValueTextConverter& (*converter)();
        std::int32_t value;
        const char* key;
        const char* text;
    } byValue[] = {
        {gameTypeConverter, 72, "gt.holdem", "Hold'em"},
        {gameTypeConverter, 34, "gt.custom", "Custom"},
        {gameTypeConverter, 0, "gt.unknown", "Unknown"},
        {gameTypeConverter, 92, "gt.telesina", "Telesina"},
        {insuranceTypeConverter, 0, "ins.unknown", "No insurance"},
        {dealerButtonModeConverter, 3, "dbm.by-card-n-suit", "Choice by card and suit rank"},
        {potTypeConverter, 85, "pt.unlimited", "NL"},
        {potTypeConverter, 0, "pt.none", "-"},
        {sicBoBetTypeConverter, 31, "sbbt.three-number-total17", "ThreeNumberTotal17"},
        {animationTypeConverter, 53, "at.squid-activated", ""},
        {animationTypeConverter, 16, "at.card-to-widow", "Player's card to widow"},
        {chineseNaturalTypeConverter, 2, "cnt.three-straights", "Three Straights"},
        {anteTypeConverter, 95, "ant.none", "No ante"},
        {combinationConverter, -112, "cmb.low-other", "Low other"},
        {chineseHandTypeConverter, -1, "cht.none", "None"},
    };
    for (const auto& c : byValue) {
        const auto item = c.converter().findByValue(c.value);
        EXPECT_EQ(item.key, c.key) << c.value;
        EXPECT_EQ(item.text, c.text) << c.value;
    }
    const struct {
        CValueTextConverter& (*converter)();
        const char* key;
        std::int32_t value;
    } byKey[] = {
        {gameSpeedConverter, "gs.normal", 5},   {combinationConverter, "cmb.wheel", -79},
        {combinationConverter, "cmb.low-badugi", -89}, {runItTwiceModeConverter, "rit.off", '_'},
        {potTypeConverter, "pt.mixed", 0},      {gameSpeedConverter, "gs.unknown", 0},
    };
    for (const auto& c : byKey)
        EXPECT_EQ(c.converter().findByKey(c.key).value, c.value) << c.key;
    const struct {
        CValueTextConverter& (*converter)();
        std::int32_t value;
    } unknown[] = {{gameTypeConverter, 1},          {gameTypeConverter, 109}, {animationTypeConverter, 59},
                   {chineseNaturalTypeConverter, 5}, {anteTypeConverter, 0},  {sicBoBetTypeConverter, 51}};
    for (const auto& c : unknown)
        EXPECT_EQ(c.converter().findByValue(c.value).key, "default") << c.value;
    EXPECT_EQ(potTypeConverter().findByKey("pt.mixed").key, "default");
}

} // namespace
} // namespace Poker
