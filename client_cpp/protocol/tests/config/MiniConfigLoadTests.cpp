#include "ConfigTestSupport.h"

#include "base/tests/LocaleGuard.h"
#include "base/tests/logging/CaptureAppender.h"
#include "protocol/config/CLocalConfigValues.h"

#include <gmock/gmock.h>

namespace Poker::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using vex::base::CStringUtf8;

TEST(MiniConfigDefaults, FreshRecordHoldsTheTableDefaults)
{
    const CMiniConfig config;
    EXPECT_EQ(config.m_clientAutoLogoutTimeout, 900u);
    EXPECT_TRUE(config.m_enableGuests);
    EXPECT_EQ(config.m_jackpotMoneyType, 'R');
    EXPECT_EQ(config.m_clubDefaultPotTypeForGameCreation, 'F');
    EXPECT_EQ(config.m_tournamentDigitGroupingType, 'A');
    EXPECT_EQ(config.m_tournamentDigitGroupSeparator, ",");
    EXPECT_DOUBLE_EQ(config.m_clubMaxAnteValueInBB, 15.0);
    EXPECT_THAT(config.m_clubTournamentAllowedRebuyTimes, ElementsAre(1u, 2u, 3u, 0u));
    EXPECT_THAT(config.m_clubTournamentAllowedReentries, ElementsAre(1u, 2u, 3u));
    EXPECT_THAT(config.m_clubTournamentBountyKnockoutParts, ElementsAre("1/4", "1/2"));
    EXPECT_THAT(config.m_tableAllowedChineseUnits, ElementsAre(10000));
    EXPECT_THAT(config.m_tableAllowedGameTypesForVPIP, ElementsAre('H', 'O'));
    EXPECT_THAT(config.m_tournamentSnGAllowedMaxPlayers, ElementsAre(2u, 4u, 6u, 9u, 12u, 18u, 27u, 45u, 90u));
    EXPECT_EQ(config.m_tableAllowedCalltimeFreezeFactor.size(), 10u);
    EXPECT_TRUE(config.m_stakesFilterThresholdsUseSBInsteadBB);
    EXPECT_EQ(config.m_clientTitle, "");
}

TEST(MiniConfigDefaults, LocalConfigurationDecidesTitleClubListsAndStakesFilter)
{
    CLocalConfigValues& local = CLocalConfigValues::instance();
    const CLocalConfigValues saved = local;
    local.useHardcodedAppCaption = true;
    local.useClubsParadigm = true;
    local.useBigBlindInStakesFilter = true;
    const CMiniConfig config;
    local = saved;
    EXPECT_EQ(config.m_clientTitle, "Velmora");
    EXPECT_FALSE(config.m_stakesFilterThresholdsUseSBInsteadBB);
    EXPECT_EQ(config.m_tableAllowedBuyInsInBB.size(), 12u);
    EXPECT_THAT(config.m_tournamentAllowedBuyIns.front(), 10);
    EXPECT_EQ(config.m_tournamentSnGAllowedMaxPlayers, config.m_tournamentAllowedMaxPlayers);
    EXPECT_EQ(config.m_tournamentAllowedMaxPlayers.back(), 500u);
    EXPECT_THAT(config.m_tableAllowedSeats, ElementsAre(6u)); // not a club list
}

class FullDocument : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(load(config, fullDocumentText(), 77), ""); }
    CMiniConfig config;
};

TEST_F(FullDocument, ScalarsListsAndAddressesLoad)
{
    EXPECT_EQ(config.m_miniConfigVersion, 77);
    EXPECT_EQ(config.m_clientTitle, "Velmora Poker Live");
    EXPECT_EQ(config.m_avatarUrl, "https://cdn.velmora.test/files/avatars/"); // trailing slash added
    EXPECT_EQ(config.m_filesUrl, "https://cdn.velmora.test/files/");
    EXPECT_EQ(config.m_clientAutoLogoutTimeout, 1200u);
    EXPECT_EQ(config.m_jackpotMoneyType, 'P');
    EXPECT_FALSE(config.m_enableGuests);
    EXPECT_EQ(config.m_maxChatStringLength, 147u);
    EXPECT_EQ(config.m_defaultClubsJackpotMinBankToEnable, 1000043);
    EXPECT_DOUBLE_EQ(config.m_clubMaxAnteValueInBB, 15.25);
    EXPECT_EQ(config.m_clubDefaultPotTypeForGameCreation, 'P');
    EXPECT_EQ(config.m_clubCreateTableDefaultGameType, 'O');
    EXPECT_EQ(config.m_prizeDistribution, 'P');
    EXPECT_EQ(config.m_tournamentDigitGroupingType, 'B');
    EXPECT_EQ(config.m_tournamentDigitGroupSeparator, " ");
    EXPECT_THAT(config.m_clientTrustedHosts, ElementsAre("pay.velmora.test", "help.velmora.test"));
    EXPECT_THAT(config.m_forbiddenProcesses, ElementsAre("cheat.exe", "bot.exe"));
    EXPECT_THAT(config.m_tableAllowedSeats, ElementsAre(2u, 6u, 9u));                // sorted
    EXPECT_THAT(config.m_clubTournamentAllowedRebuyTimes, ElementsAre(3u, 1u, 2u));  // document order
    EXPECT_THAT(config.m_tableAllowedAntesInBB, ElementsAre(0.1, 0.25, 0.5));
    EXPECT_THAT(config.m_tournamentAllowedBuyIns, ElementsAre(1000, 5000, 100000));
    EXPECT_THAT(config.m_tableAllowedGameTypesForVPIP, ElementsAre('O', 'H'));
    EXPECT_THAT(config.m_tableAllowedInsuranceTypes, ElementsAre(0, 1, 2)); // an empty list keeps the default
    EXPECT_THAT(config.m_allowedChineseScoringMethods, ElementsAre('W', 'O'));
    EXPECT_EQ(config.m_chineseOpenFaceScoringMethod, 'T');
    EXPECT_TRUE(config.m_filterMixedGameLikeComposingGames);
}

TEST_F(FullDocument, StructuredMembersAndSectionsLoad)
{
    ASSERT_EQ(config.m_rateTable.size(), 3u);
    EXPECT_EQ(config.m_rateTable[2].name, "Gold");
    EXPECT_EQ(config.m_rateTable[2].amountFrom, 1000000);
    EXPECT_EQ(config.getSpinPrizeMaxMultiplier("spin-max"), 5000u);
    EXPECT_THAT(config.m_reservedEndpoints,
                ElementsAre("wss://gs1.velmora.test:9443/ws", "wss://gs2.velmora.test:9443/ws"));
    EXPECT_EQ(config.getStakesFilterThresholds('_'), (CMiniConfig::StakeThresholds{{1, 100000}, {2, 1000}, {3, 100}}));
    EXPECT_EQ(config.getStakesFilterThresholds('P'), (CMiniConfig::StakeThresholds{{3, 50}}));
    EXPECT_EQ(config.getStakesFilterThresholds('R'), config.getStakesFilterThresholds('_'));
    ASSERT_EQ(config.m_vpipLimits.size(), 2u);
    EXPECT_EQ(config.m_vpipLimits[1].bbTo, 10000);
    EXPECT_EQ(config.getAddMoneyAmountStep('P'), 250000);
    EXPECT_EQ(config.getAddMoneyPeriod('P'), 7200);
    EXPECT_EQ(config.m_mixedGames.m_mixedGames.size(), 2u);
    EXPECT_EQ(config.getCustomGame("Double Board Omaha").handRanking, 2);
    EXPECT_EQ(config.m_tableCashTable.items.size(), 2u);
    EXPECT_EQ(config.m_clubMoneyTable.getMoneyType('D'), '}');
    EXPECT_EQ(config.m_clubMoneyTable.getMoneyType('C'), '_');
    EXPECT_EQ(config.m_clubTransferOptions.m_options.size(), 3u);
    EXPECT_EQ(config.m_clubTableAutoResume.m_resumeNumPlayers.size(), 2u);
    EXPECT_EQ(config.m_rummyOptions.m_options.size(), 3u);
    EXPECT_DOUBLE_EQ(config.m_fixedRake.m_defaultCapPartMax, 3.0);
    // Insurance: odds of the largest configured outs count not above the asked one.
    EXPECT_DOUBLE_EQ(config.m_insuranceOdds.oddsFor('H', 5, false), 7.5);
    EXPECT_DOUBLE_EQ(config.m_insuranceOdds.oddsFor('H', 9, true), 25.0);
    EXPECT_DOUBLE_EQ(config.m_insuranceOdds.oddsFor('O', 5, false), -1.0);
    const std::vector<CInsurancePlayersConfig::Entry> players = {{2, 12, 2}, {3, 8, 1}};
    EXPECT_EQ(config.m_insurancePlayers.entries(), players);
    EXPECT_EQ(config.m_insuranceSliderSteps.stepFor(500), 100);
    EXPECT_EQ(config.m_insuranceSliderSteps.stepFor(20000), 1000);
    EXPECT_EQ(config.m_insuranceSliderSteps.stepFor(2000000), 0);
}

// The insurance sections are whole values of the record: a second document replaces them,
// and a section the document leaves out comes back to its built-in content.
TEST_F(FullDocument, InsuranceSectionsAreReplacedByTheNextDocument)
{
    ASSERT_EQ(load(config, minimalDocument(R"(
        <insurance-slider-steps><item min="0" max="10" step="1"/></insurance-slider-steps>)"), 8),
              "");
    EXPECT_EQ(config.m_insuranceSliderSteps.entries().size(), 1u);
    EXPECT_EQ(config.m_insuranceSliderSteps.stepFor(5), 1);
    EXPECT_DOUBLE_EQ(config.m_insuranceOdds.oddsFor('H', 5, false), -1.0);
    const std::vector<CInsurancePlayersConfig::Entry> builtIn = {{2, 14, 1}, {3, 14, 1}};
    EXPECT_EQ(config.m_insurancePlayers.entries(), builtIn);
}

TEST_F(FullDocument, SecondDocumentResetsScalarsAndFollowsListCommitRules)
{
    ASSERT_EQ(load(config, minimalDocument(), 78), "");
    EXPECT_EQ(config.m_miniConfigVersion, 78);
    EXPECT_EQ(config.m_clientAutoLogoutTimeout, 900u);           // default again, not the first document's
    EXPECT_TRUE(config.m_tableAllowedSeats.empty());             // always replaced
    EXPECT_THAT(config.m_tableAllowedBuyInsInBB, ElementsAre(40u, 100u, 200u)); // empty new list keeps live
    EXPECT_TRUE(config.m_rateTable.empty());
    EXPECT_EQ(config.m_clubMoneyTable.getMoneyType('C'), '['); // section back to built-in rows
}

// Each document is the full one broken in one place; the load fails with that text and the live
// record keeps the first document, version included.
TEST_F(FullDocument, BrokenDocumentLeavesLiveRecordUnchanged)
{
    const std::string full = fullDocumentText();
    const struct {
        const char* from;
        const char* to;
        const char* error;
    } cases[] = {
        {"custom-options>", "custom-options-gone>", "CXmlElem: Child node custom-options not found in"},
        {"rate-table>", "rate-table-gone>", "CXmlElem: Child node rate-table not found in"},
        {"name=\"MaxChatStringLength\" value=\"147\"", "name=\"MaxChatStringLength\" value=\"4294967296\"",
         "CStringUtf8 conversion to uint32: '4294967296' overflow in key 'MaxChatStringLength'"},
        {"name=\"MaxPasswordLength\" value=\"30\"", "name=\"MaxPasswordLength\" value=\"-1\"",
         "'-1' has bad format in key 'MaxPasswordLength'"},
        {"name=\"DefaultClubsJackpotMinBankToEnable\" value=\"1000043\"",
         "name=\"DefaultClubsJackpotMinBankToEnable\" value=\"9223372036854775808\"", "overflow in key 'DefaultClubsJackpotMinBankToEnable'"},
        {"name=\"EnableGuests\" value=\"false\"", "name=\"EnableGuests\"", "CXmlElem: Attribute value not found in"},
        {"<item value=\"9\"/>", "<item value=\"9x\"/>", "'9x' has bad format in key 'TableAllowedSeats'"},
        {"rate-item level=\"3\"", "rate-item level=\"x3\"", "has bad format in key 'rate-table'"},
        {"players-max=\"3\"", "players-max=\"three\"", "'three' has bad format"},
        {"<property-str name=\"handRanking\" value=\"HighLow\"/>", "<property-str name=\"handRanking\" value=\"both\"/>",
         "Avaliable values are \"high\", \"low\", \"highlow\". Value from the config is both."},
        {"bb-from=\"11\" bb-to=\"1000\"", "bb-from=\"10\" bb-to=\"1000\"", "Found intersected BB ranges"},
        {"<table-cash-item name=\"Default\"", "<table-cash-item name=\"Other\"", "Table cash item config: No default item has been found."},
        {"low-bet=\"100\" run-it-twice", "low-bet=\"1x\" run-it-twice", "'1x' has bad format"},
        {"option-type=\"cto.option-02\" direction=\"ctd.transfer\"", "option-type=\"cto.option-01\" direction=\"ctd.transfer\"",
         "club transfer options can not repeated"},
        {"money-type=\"mt.money-57\"", "money-type=\"mt.money-55\"", "money types can not repeated"},
        {"<players from=\"2\"", "<players from=\"1\"", "From value must be greater or equal than 2"},
        {"num-deals=\" 2, 6 \"", "num-deals=\"2,,6\"", "has bad format"},
        {"club-creation-amount=\"9000\"", "club-creation-amount=\"-1\"", "conversion to uint32: '-1' has bad format"},
        // Not an XML error: the whole load fails rather than the section alone.
        {"game-type=\"gt.holdem\" allin-or-fold", "game-type=\"gt.nowhere\" allin-or-fold",
         "Unknown game type 'gt.nowhere' in odds"},
    };
    for (const auto& c : cases) {
        CMiniConfig live;
        ASSERT_EQ(load(live, full, 5), "");
        const CStringUtf8 before = live.toText();
        std::string broken = replaced(full, c.from, c.to);
        if (broken.find(std::string("</") + c.from) != std::string::npos) // a renamed element: its end tag too
            broken = replaced(broken, std::string("</") + c.from, std::string("</") + c.to);
        EXPECT_THAT(load(live, broken, 6), HasSubstr(c.error)) << c.from;
        EXPECT_EQ(live.m_miniConfigVersion, 5) << c.from;
        EXPECT_EQ(live.toText(), before) << c.from;
    }
}

// XML errors inside a tolerant section end that section alone; the rest loads.
TEST(MiniConfigLoad, XmlErrorInsideASectionKeepsWhatTheSectionRead)
{
    CMiniConfig config;
    ASSERT_EQ(load(config, minimalDocument(R"(
        <mixed-games>
          <mixed-game name="A"><game type="gt.holdem" pot-type="pt.fixed"/></mixed-game>
          <mixed-game name="B"><game type="gt.holdem"/></mixed-game>
        </mixed-games>
        <fixed-rake><rake-entry players-min="1" players-max="2" rake-part="0.1"/></fixed-rake>
        <property-uint name="MaxChatStringLength" value="99"/>)")),
              "");
    ASSERT_EQ(config.m_mixedGames.m_mixedGames.size(), 1u);
    EXPECT_EQ(config.m_mixedGames.m_mixedGames[0].name, "A");
    EXPECT_DOUBLE_EQ(config.m_fixedRake.m_defaultRakePart, 0.01); // no default-rake-part: defaults stay
    EXPECT_EQ(config.m_maxChatStringLength, 99u);
}

TEST(MiniConfigLoad, EdgeCasesOfKeys)
{
    CMiniConfig config;
    ASSERT_EQ(load(config, minimalDocument(R"(
        <property-bool name="EnableGuests" value="True"/>
        <property-bool name="Animation" value="1"/>
        <property-enum name="ClubDefaultPotTypeForGameCreation" value="pt.nonsense"/>
        <property-uint name="MaxChatStringLength" value="  +42"/>
        <property-uint name="MaxChatStringLength" value="7"/>
        <property-uint name="MaxNameLength" value="4294967295"/>
        <property-str name="AvatarUrl" value="https://a.test/files/av/x"/>
        <property-str name="FilesUrl" value="FILESURLNOTDEFINED"/>)")),
              "");
    EXPECT_FALSE(config.m_enableGuests);
    EXPECT_FALSE(config.m_animation);
    EXPECT_EQ(config.m_clubDefaultPotTypeForGameCreation, 0);
    EXPECT_EQ(config.m_maxChatStringLength, 42u);      // the first element wins
    EXPECT_EQ(config.m_maxNameLength, 4294967295u);
    EXPECT_EQ(config.m_filesUrl, "https://a.test/files/"); // cut after "files/", no second slash
}

TEST(MiniConfigLoad, NumbersIgnoreTheProcessLocale)
{
    vex::base::test::LocaleGuard locale;
    if (!locale.useCommaDecimalLocale())
        GTEST_SKIP() << "no locale with a decimal comma installed";
    CMiniConfig config;
    ASSERT_EQ(load(config, minimalDocument(R"(<property-float name="StudBringInPart" value="0.75"/>
        <property-float-list name="TableAllowedVPIP"><item value="0.5"/><item value="0.25"/></property-float-list>)")),
              "");
    EXPECT_DOUBLE_EQ(config.m_studBringInPart, 0.75);
    EXPECT_THAT(config.m_tableAllowedVPIP, ElementsAre(0.25, 0.5));
    EXPECT_THAT(load(config, minimalDocument(R"(<property-float name="StudBringInPart" value="0,75"/>)")),
                HasSubstr("'0,75' has bad format in key 'StudBringInPart'"));
}

TEST(MiniConfigLoad, MissingKeyWarnsWithReaderName)
{
    vex::base::logging::test::GlobalLogCapture capture;
    CMiniConfig config;
    ASSERT_EQ(load(config, minimalDocument()), "");
    EXPECT_THAT(capture.text(), HasSubstr("CMiniConfig::loadUIntValue CXmlElem: Child node property-uint[name='MaxChatStringLength'] not found in"));
    EXPECT_THAT(capture.text(), HasSubstr("CMiniConfig::loadVector CXmlElem: Child node property-uint-list[name='TableAllowedSeats']"));
    EXPECT_THAT(capture.text(), HasSubstr("CMiniConfig::loadHttpEndpoints CXmlElem: Child node reserved-endpoints not found"));
}

TEST(MiniConfigLoad, HardcodedCaptionIgnoresTheDocumentTitle)
{
    CLocalConfigValues& local = CLocalConfigValues::instance();
    local.useHardcodedAppCaption = true;
    CMiniConfig config;
    const std::string error = load(config, minimalDocument(R"(<property-str name="ClientTitle" value="Other"/>)"));
    local.useHardcodedAppCaption = false;
    EXPECT_EQ(error, "");
    EXPECT_EQ(config.m_clientTitle, "Velmora");
}

// Rules configuration: tables arrive with state value 1; any other value only moves the
// version. The configuration document never touches them.
TEST(MiniConfigRules, PrizeAndLevelTablesFollowTheStateValue)
{
    CMiniConfig config;
    EXPECT_EQ(config.getPrizeConfig().mode, 1);
    EXPECT_EQ(config.getLevelsConfig().mode, 1);
    const auto builtInLevels = config.getLevelsConfig().levelTables.size();
    ASSERT_GT(builtInLevels, 0u);

    CLevelsConfig levels(1);
    levels.levelTables = {{"Turbo", {{10, 0}, {20, 5}}}};
    CPrizeConfig prizes(1);
    prizes.prizeTables.clear();
    prizes.prizeTables["Top3"].shares = {{0.5, 0.3, 0.2}};
    config.setPrizeConfig(prizes, 41);
    config.setLevelsConfig(levels, 42);
    EXPECT_EQ(config.m_prizeConfigVersion, 41);
    EXPECT_EQ(config.m_levelsConfigVersion, 42);
    ASSERT_EQ(config.getPrizeConfig().prizeTables.size(), 1u);
    EXPECT_EQ(config.getPrizeConfig().prizeTables.begin()->first, "Top3");
    ASSERT_EQ(config.getLevelsConfig().levelTables.size(), 1u);
    EXPECT_EQ(config.getLevelsConfig().findLevels("Turbo").size(), 2u);

    // State value 2: the server had nothing new; the tables stay, the version moves.
    CLevelsConfig noTables(2);
    noTables.levelTables.clear();
    CPrizeConfig noPrizes(2);
    noPrizes.prizeTables.clear();
    config.setPrizeConfig(noPrizes, 50);
    config.setLevelsConfig(noTables, 51);
    EXPECT_EQ(config.m_prizeConfigVersion, 50);
    EXPECT_EQ(config.m_levelsConfigVersion, 51);
    EXPECT_EQ(config.getPrizeConfig().prizeTables.size(), 1u);
    EXPECT_EQ(config.getLevelsConfig().levelTables.size(), 1u);

    // The record's own tables handed back keep their content.
    config.setLevelsConfig(config.m_levelsConfig, 52);
    EXPECT_EQ(config.getLevelsConfig().findLevels("Turbo").size(), 2u);

    ASSERT_EQ(load(config, fullDocumentText(), 9), "");
    EXPECT_EQ(config.m_levelsConfigVersion, 52);
    EXPECT_EQ(config.getLevelsConfig().levelTables.size(), 1u);
    EXPECT_EQ(config.getPrizeConfig().prizeTables.size(), 1u);
}

} // namespace
} // namespace Poker::test
