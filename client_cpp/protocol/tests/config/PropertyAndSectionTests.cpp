#include "ConfigTestSupport.h"

#include "base/Exceptions.h"
#include "base/tests/logging/CaptureAppender.h"
#include "base/xml/CXmlWriter.h"
#include "protocol/config/CAllinOrFoldTableCashConfig.h"
#include "protocol/config/CSectionConfig.h"
#include "protocol/converters/GameEnumTables.h"
#include "protocol/games/CGameParameters.h"

#include <gmock/gmock.h>

#include <chrono>
#include <future>

namespace Poker::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using vex::base::CStringUtf8;
using vex::base::xml::CXmlElem;

template <class Action>
std::string errorOf(Action action)
{
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// --- property elements ------------------------------------------------------------------------

TEST(PropertyReaders, UIntAcceptsOnlyWholeUnsignedDecimals)
{
    const struct {
        const char* text;
        std::uint32_t expected; // 99 is the fallback
    } cases[] = {{"42", 42}, {"  42", 42}, {"+7", 7}, {"4294967295", 4294967295u}, {"-1", 99},
                 {"12a", 99}, {"12 ", 99}, {"", 99}, {"4294967296", 99}};
    for (const auto& c : cases) {
        const Xml xml(std::string("<c><property-uint name=\"n\" value=\"") + c.text + "\"/></c>");
        EXPECT_EQ(CSectionConfig::readUInt(xml.root(), "n", 99), c.expected) << c.text;
    }
}

TEST(PropertyReaders, FallbacksWarningsAndExactMatches)
{
    vex::base::logging::test::GlobalLogCapture capture;
    const Xml xml(R"(<c>
        <property-bool name="b" value="True"/>
        <property-uint name="u" value="1"/><property-uint name="u" value="2"/>
        <property-str name="s" value="text"/>
        <property-enum name="e" value="pt.nonsense"/>
        <property-enum-list name="l"><item value="pt.fixed"/><item value="pt.unlimited"/><item/></property-enum-list>
        <property-float name="f" value="1"/>
      </c>)");
    const CXmlElem root = xml.root();
    EXPECT_FALSE(CSectionConfig::readBool(root, "b", true));
    EXPECT_EQ(CSectionConfig::readUInt(root, "u", 0), 1u);
    EXPECT_EQ(CSectionConfig::readEnum(root, "e", potTypeConverter(), 55), 0);
    EXPECT_THAT(CSectionConfig::readEnumList(root, "l", potTypeConverter(), {9}), ElementsAre(9));
    EXPECT_FALSE(CSectionConfig::hasUInt(root, "s"));
    EXPECT_EQ(capture.text().find("property-uint[name='s']"), std::string::npos); // existence tests are silent
    EXPECT_EQ(CSectionConfig::readUInt(root, "s", 5), 5u);                        // another kind is another property
    EXPECT_THAT(capture.text(), HasSubstr("CXmlElem: Child node property-uint[name='s'] not found in"));
    const Xml attributes(R"(<c x="abc" y="2.5"/>)");
    EXPECT_DOUBLE_EQ(CSectionConfig::readFloatAttribute(attributes.root(), "x", 7.0), 7.0);
    EXPECT_DOUBLE_EQ(CSectionConfig::readFloatAttribute(attributes.root(), "y", 7.0), 2.5);
    EXPECT_DOUBLE_EQ(CSectionConfig::readFloatAttribute(attributes.root(), "z", 7.0), 7.0);
}

TEST(PropertyWriters, WriteTheElementSyntaxTheReadersRead)
{
    vex::base::xml::CXmlWriter writer;
    writer.setIndentation(false, ' ', 0);
    writer.writeStartElement("c");
    CSectionConfig::writeBool(writer, "b", true);
    CSectionConfig::writeUInt(writer, "u", 4294967295u);
    CSectionConfig::writeStr(writer, "s", "a<b");
    CSectionConfig::writeEnum(writer, "e", 12345, potTypeConverter());
    CSectionConfig::writeEnumList(writer, "l", {80, 85}, potTypeConverter());
    writer.writeEndElement();
    EXPECT_EQ(writer.text(), "<c><property-bool name=\"b\" value=\"true\"/><property-uint name=\"u\" value=\"4294967295\"/>"
                             "<property-str name=\"s\" value=\"a&lt;b\"/><property-enum name=\"e\" value=\"default\"/>"
                             "<property-enum-list name=\"l\"><item value=\"pt.pot-limit\"/><item value=\"pt.unlimited\"/>"
                             "</property-enum-list></c>");
}

// --- custom games -----------------------------------------------------------------------------

std::string holdemGame(const std::string& properties, const char* templateKey = "gt.holdem")
{
    return std::string("<custom-games><game name=\"G\"><property-enum name=\"templateGameType\" value=\"") +
           templateKey + "\"/>" + properties + "</game></custom-games>";
}

std::string uintProperty(const char* name, int value)
{
    return std::string("<property-uint name=\"") + name + "\" value=\"" + std::to_string(value) + "\"/>";
}

TEST(CustomGames, ChecksRejectInconsistentCounts)
{
    const struct {
        std::string properties;
        const char* message;
    } cases[] = {
        {uintProperty("minPlayersToStart", 1), "Invalid value minPlayersToStart, must be greater or equal 2: name=G, value=1"},
        {uintProperty("cardsOnTableFirst", 6), "Invalid value cardsOnTableFirst, must be less or equal cardsOnTable: name=G, value=6"},
        {uintProperty("cardsOnTablePreflop", 4), "Invalid value cardsOnTablePreflop, must be less or equal cardsOnTableFirst: name=G, value=4"},
        {uintProperty("cardsFromTableInCombination", 6), "Invalid value cardsFromTableInCombination, must be less or equal cardsOnTable: name=G, value=6"},
        {uintProperty("cardsOnHand", 0), "Invalid value cardsOnHand, must be greater 1: name=G, value=0"},
        {uintProperty("cardsOnHandFirst", 0), "Invalid value cardsOnHandFirst, must be greater 1: name=G, value=0"},
        {uintProperty("cardsOnHandExtra", 1), "Invalid value cardsOnHandExtra, must be equal cardsOnHandFirst-cardsOnHand: name=G, cardsOnHandExtra=1, cardsOnHand=2, cardsOnHandFirst=2"},
        {uintProperty("cardsFromHandInCombination", 0), "Invalid value cardsFromHandInCombination, must be greater 1: name=G, value=0"},
        {uintProperty("cardsFromHandInCombination", 3), "Invalid value cardsFromHandInCombination, must be less or equal cardsOnHand: name=G, value=3"},
        {uintProperty("maxCardsToDraw", 3), "Invalid value maxCardsToDraw, must be less or equal cardsOnHand: name=G, value=3"},
        {uintProperty("cardsOnHandExtra", 1) + uintProperty("cardsOnHandFirst", 3) + uintProperty("maxCardsToDraw", 2),
         "Invalid value maxCardsToDraw, must be equal to cardsOnHandExtra: name=G, maxCardsToDraw=2, cardsOnHandExtra=1"},
        {uintProperty("cardsOnHandExtra", 1) + uintProperty("cardsOnHandFirst", 3) + uintProperty("numberOfDrawRounds", 1),
         "Invalid value numberOfDrawRounds, must be zero then cardsOnHandExtra has value: name=G, numberOfDrawRounds=1, cardsOnHandExtra=1"},
        {R"(<property-str name="lowerCardInDeck" value="##"/>)", "Invalid value lowerCardInDeck, too large: name=G, value=-1"},
        {R"(<property-str name="lowerCardInDeck" value="Joker"/>)", "Invalid value lowerCardInDeck, too large: name=G, value=52"},
        {R"(<property-str name="lowerCardInDeck" value="2c;3c"/>)", "Invalid format lowerCardInDeck, must be one card: name=G, value=2c;3c"},
        {R"(<property-str name="lowerCardInDeck" value=""/>)", "Invalid format lowerCardInDeck, must be one card: name=G, value="},
        {uintProperty("cardAmountForCombination", 4), "Invalid value cardAmountForCombination, should be 3 or 5: name=G, value=4"},
        {R"(<property-str name="handRanking" value="both"/>)", "Invalid value for handRanking attribute. Avaliable values are \"high\", \"low\", \"highlow\". Value from the config is both."},
    };
    for (const auto& c : cases) {
        CCustomGamesConfig games;
        const Xml xml(holdemGame(c.properties));
        EXPECT_EQ(errorOf([&] { games.configure(xml.root()); }), c.message) << c.properties;
    }
    CCustomGamesConfig games;
    const Xml unknown(holdemGame("", "gt.nonsense"));
    EXPECT_EQ(errorOf([&] { games.configure(unknown.root()); }), "Unknown custom game type template: name=G, type=0");
    const Xml highLow(holdemGame(R"(<property-str name="handRanking" value="HIGH"/>)", "gt.omaha-hl"));
    EXPECT_THAT(errorOf([&] { games.configure(highLow.root()); }), HasSubstr("High/Low parent game can only be used for High/Low custom games"));
}

TEST(CustomGames, TemplateValuesOverlaidByProperties)
{
    CCustomGamesConfig games;
    const Xml xml(R"(<custom-games>
        <game name="Low"><property-enum name="templateGameType" value="gt.badeucy"/>
          <property-str name="handRanking" value="HighLow"/></game>
        <game name="Up"><property-enum name="templateGameType" value="gt.holdem"/>
          <property-str name="handCardsVisibility" value="0111"/>
          <property-str name="lowerCardInDeck" value=" 6c ; "/>
          <property-enum-list name="suitOrder"><item value="suit.spades"/><item value="suit.clubs"/><item value="suit.spades"/></property-enum-list>
        </game>
        <other/>
        <game name="Low"><property-enum name="templateGameType" value="gt.holdem"/></game>
        <game><property-enum name="templateGameType" value="gt.holdem"/></game>
        <game name="Never"><property-enum name="templateGameType" value="gt.holdem"/></game>
      </custom-games>)");
    EXPECT_THAT(errorOf([&] { games.configure(xml.root()); }), HasSubstr("Attribute name not found"));
    ASSERT_EQ(games.games().size(), 3u); // entries before the failing one stay
    const CCustomGamesConfig::Game low = games.findGame("Low");
    EXPECT_EQ(low.templateGameType, CGameParameters('E').gameType);
    EXPECT_EQ(low.handRanking, 3); // high/low on a template with the low flag
    const CCustomGamesConfig::Game up = games.findGame("Up");
    EXPECT_EQ(up.cardsOnHand, 2u);
    EXPECT_EQ(up.handCardsVisibility, (std::vector<bool>{false, true})); // cut to the hand size
    EXPECT_EQ(up.lowerCardInDeck, 4 * 4 + 0);                              // six of clubs: rank 4, suit 0
    EXPECT_EQ(up.suitOrder, (std::map<std::int32_t, std::int32_t>{{3, 2}, {0, 1}}));
    EXPECT_EQ(games.findGame("Nobody").name, "");
    CGameParameters parameters('H');
    up.applyTo(parameters);
    EXPECT_EQ(parameters.lowerCardInDeck, 16);
}

TEST(CustomGames, LockIsReleasedWhenConfigureThrows)
{
    CCustomGamesConfig games;
    const Xml xml(holdemGame(uintProperty("minPlayersToStart", 1)));
    EXPECT_THROW(games.configure(xml.root()), vex::base::ELogicError);
    auto other = std::async(std::launch::async, [&] { return games.findGame("G").name; });
    ASSERT_EQ(other.wait_for(std::chrono::seconds(5)), std::future_status::ready);
}

TEST(CustomGames, SaveOfEmptySectionWritesOnlyTheExample)
{
    CCustomGamesConfig games;
    vex::base::xml::CXmlWriter writer;
    writer.writeStartElement("custom-games");
    games.save(writer);
    writer.writeEndElement();
    const std::string text = writer.text().toStdString();
    EXPECT_THAT(text, HasSubstr("<!-- "));
    EXPECT_THAT(text, HasSubstr("<game name=\"Example\">"));
    EXPECT_THAT(text, HasSubstr("<property-str name=\"lowerCardInDeck\" value=\"2c\"/>"));
    EXPECT_THAT(text, HasSubstr("<property-str name=\"handCardsVisibility\" value=\"00\"/>"));
}

// --- mixed games --------------------------------------------------------------------------------

TEST(MixedGames, UnsupportedOptionsAreResetWithWarnings)
{
    vex::base::logging::test::GlobalLogCapture capture;
    CMixedGamesConfig mixed;
    const Xml xml(R"(<mixed-games>
        <mixed-game name="M">
          <game type="gt.stud" pot-type="pt.fixed" straddle="true" num-restraddle="2"/>
          <game type="gt.holdem" pot-type="pt.fixed" run-it-twice="rit.always-on" allin-or-fold="True"/>
          <game type="gt.holdem" pot-type="pt.pot-limit" run-it-twice="rit.always-on" low-bet="-5" num-restraddle="0"/>
        </mixed-game>
        <mixed-game name="Empty"/>
        <mixed-game name="M"><game type="gt.razz" pot-type="pt.fixed"/></mixed-game>
      </mixed-games>)");
    mixed.configure(xml.root());
    ASSERT_EQ(mixed.m_mixedGames.size(), 3u);
    const auto& games = mixed.m_mixedGames[0].games;
    EXPECT_FALSE(games[0].straddle);
    EXPECT_EQ(games[0].numRestraddle, 0u);
    EXPECT_EQ(games[1].runItTwiceMode, 95);
    EXPECT_FALSE(games[1].allinOrFold);
    EXPECT_EQ(games[2].runItTwiceMode, 'A');
    EXPECT_EQ(games[2].lowBet, -5);
    EXPECT_TRUE(mixed.m_mixedGames[1].games.empty());
    const std::string log = capture.text();
    EXPECT_THAT(log, HasSubstr("Straddle used for unsupported mixed game: type=gt.stud, pot=pt.fixed"));
    EXPECT_THAT(log, HasSubstr("numRestraddle used without straddle: type=gt.stud, pot=pt.fixed"));
    EXPECT_THAT(log, HasSubstr("runItTwiceMode used for unsupported mixed game: type=gt.holdem, pot=pt.fixed"));
    EXPECT_THAT(log, HasSubstr("numRestraddle used without straddle: type=gt.holdem, pot=pt.pot-limit"));
    EXPECT_EQ(log.find("Allin or fold"), std::string::npos); // "True" is simply false
    EXPECT_TRUE(mixed.containsGameType("M", {'H'}));
    EXPECT_FALSE(mixed.containsGameType("M", {'R'})); // only the first "M" is examined
    EXPECT_TRUE(mixed.containsGameType("M", {'H'}, 'F'));
    EXPECT_FALSE(mixed.containsGameType("M", {'H'}, 'P')); // the first holdem game decides
    EXPECT_TRUE(mixed.containsGameType("M", {'H'}, 0));
}

TEST(MixedGames, CompactTextForm)
{
    std::vector<CMixedGamesConfig::Game> games;
    EXPECT_TRUE(CMixedGamesConfig::parseGamesText("72 70 100;79 80 200_0.5;69 70 50", games));
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[1].gameType, 79);
    EXPECT_EQ(games[1].potType, 80);
    EXPECT_EQ(games[1].lowBet, 200);
    EXPECT_DOUBLE_EQ(games[1].anteInBB, 0.5);
    EXPECT_FALSE(CMixedGamesConfig::parseGamesText("72 70 100; 79 80 200", games));
    EXPECT_EQ(games.size(), 1u);
    EXPECT_TRUE(CMixedGamesConfig::parseGamesText("", games));
    EXPECT_TRUE(games.empty());
}

// --- cash-table rates and lists ---------------------------------------------------------------------

std::string cashItem(const std::string& entries, const char* name = "Default")
{
    return std::string("<table-cash-item name=\"") + name + "\" default-min-rate=\"20\" default-max-rate=\"100\">" +
           entries + "</table-cash-item>";
}

std::string entry(const char* pot, int from, int to, const char* extra = "min-rate=\"1\" max-rate=\"2\"")
{
    return std::string("<cash-entry pot-type=\"") + pot + "\" bb-from=\"" + std::to_string(from) + "\" bb-to=\"" +
           std::to_string(to) + "\" " + extra + "/>";
}

TEST(TableCash, RangesMergeOrFail)
{
    const struct {
        std::string entries;
        std::size_t count;
        const char* error;
    } cases[] = {
        {entry("pt.unlimited", 5, 5), 1, ""},
        {entry("pt.unlimited", 6, 5), 0, "Table cash config. BBFrom can not be greater BBTo: name=Default, potType=pt.unlimited, bbFrom=6, bbTo=5"},
        {entry("pt.unlimited", 1, 10) + entry("pt.unlimited", 10, 20), 0, "Table cash config. Found intersected BB ranges: name=Default, potType=pt.unlimited, bbFrom1=10, bbTo1=20, bbFrom2=1, bbTo2=10"},
        {entry("pt.unlimited", 1, 10) + entry("pt.unlimited", 11, 20), 2, ""},
        {entry("pt.unlimited", 1, 10) + entry("pt.pot-limit", 1, 10), 2, ""},
        {entry("pt.unlimited", 5, 6) + entry("pt.unlimited", 1, 10), 0, "Found intersected BB ranges"},
        {entry("pt.unlimited", 1, 10) + entry("pt.unlimited", 1, 10, "min-rate=\"3\" max-rate=\"4\""), 1, ""},
        {entry("pt.unlimited", 1, 2, "min-rate=\"3\" max-rate=\"2.5\""), 0, "Table cash config. MinRate must be less MaxRate: name=Default, potType=pt.unlimited, bbFrom=1, bbTo=2, minRate=3, minRate=2.5"},
        {entry("pt.unlimited", 1, 2, "min-rate=\"1\" max-rate=\"2\" suggest-rate=\"2.5\""), 0, "SuggestRate must be between MinRate and MaxRate: name=Default, potType=pt.unlimited, bbFrom=1, bbTo=2, minRate=1, minRate=2, suggestRate=2.5"},
        {entry("pt.unlimited", 1, 2, "min-rate=\"x\" max-rate=\"2\""), 0, "CStringUtf8 conversion to float: 'x' has bad format"},
    };
    for (const auto& c : cases) {
        CTableCashConfig item;
        const Xml xml(cashItem(c.entries));
        EXPECT_THAT(errorOf([&] { item.configure(xml.root()); }), HasSubstr(c.error)) << c.entries;
        EXPECT_EQ(item.cashEntries.size(), c.count) << c.entries; // a failure keeps the section as it was
    }
    CTableCashConfig item;
    const Xml replacing(cashItem(entry("pt.unlimited", 1, 10) + entry("pt.pot-limit", 1, 5) +
                                 entry("pt.unlimited", 1, 10, "min-rate=\"3\" max-rate=\"4\"")));
    item.configure(replacing.root());
    ASSERT_EQ(item.cashEntries.size(), 2u);
    EXPECT_DOUBLE_EQ(item.cashEntries[0].minRate, 3.0); // replaced in place
    EXPECT_DOUBLE_EQ(item.cashEntries[0].suggestRate, 3.0);
    EXPECT_DOUBLE_EQ(item.defaultSuggestRate, 20.0);
    EXPECT_EQ(item.findRates('U', 10), std::make_pair(3.0, 4.0));
    EXPECT_EQ(item.findRates('U', 11), std::make_pair(20.0, 100.0));
}

TEST(TableCash, OtherClassesCheckTheirOwnRules)
{
    CAllinOrFoldTableCashConfig allin;
    const Xml zero(R"(<a default-rate="5"><cash-entry pot-type="pt.unlimited" bb-from="1" bb-to="2" rate="0"/></a>)");
    EXPECT_EQ(errorOf([&] { allin.configure(zero.root()); }), "AllinOrFold cash config. Rate must be non-zero: potType=pt.unlimited, bbFrom=1, bbTo=2");
    const Xml negative(R"(<a default-rate="5"><cash-entry pot-type="pt.nonsense" bb-from="1" bb-to="2" rate="-1"/></a>)");
    allin.configure(negative.root());
    EXPECT_EQ(allin.cashEntries.at(0).potType, 0);
    CTeenPattiCashConfig teenPatti;
    const Xml fixed(R"(<t default-min-rate="1" default-max-rate="2" default-max-blinds="3" default-max-chaal-rate="4" default-max-pot-rate="5">
        <cash-entry pot-type="pt.fixed" boot-from="1" boot-to="2" min-rate="1" max-rate="2" max-blinds="1" max-chaal-rate="1" max-pot-rate="1"/></t>)");
    EXPECT_EQ(errorOf([&] { teenPatti.configure(fixed.root()); }), "TeenPattiCashConfig. Unsupported pot type pt.fixed");
    CChineseTableCashConfig chinese;
    const Xml overlap(R"(<c default-min-units="1" default-max-units="2">
        <cash-entry unit-cost-from="1" unit-cost-to="10" min-units="1" max-units="2"/>
        <cash-entry unit-cost-from="10" unit-cost-to="20" min-units="1" max-units="2"/></c>)");
    EXPECT_EQ(errorOf([&] { chinese.configure(overlap.root()); }),
              "Chinese table cash config. Found intersected BB ranges: name=Default, potType=, unitCostFrom1=10, unitCostTo1=20, unitCostFrom2=1, unitCostTo2=10");
}

TEST(TableCashLists, DefaultItemDuplicatesAndLookup)
{
    vex::base::logging::test::GlobalLogCapture capture;
    CTableCashTableConfig list;
    EXPECT_EQ(list.findItem("x").findRates('U', 1), std::make_pair(10.0, -1.0));
    const Xml items("<l>" + cashItem("", "A") + cashItem("", "B") + cashItem("", "A") +
                    "<table-cash-item default-min-rate=\"1\" default-max-rate=\"2\"/><chinese-table-cash-item/></l>");
    list.configure(items.root());
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[2].name, "Default");
    EXPECT_THAT(capture.text(), HasSubstr("Duplicate cashTableItem found. Name=A"));
    EXPECT_EQ(&list.findItem("none"), &list.items[2]);
    const Xml noDefault("<l>" + cashItem("", "default") + "</l>");
    EXPECT_EQ(errorOf([&] { list.configure(noDefault.root()); }), "Table cash item config: No default item has been found.");
    EXPECT_EQ(list.items.size(), 3u);
    CTeenPattiCashTableConfig teenPatti;
    const Xml empty("<l/>");
    teenPatti.configure(empty.root());
    EXPECT_EQ(teenPatti.items.size(), 1u);
    CChineseTableCashTableConfig chinese;
    EXPECT_EQ(errorOf([&] { chinese.configure(empty.root()); }), "Chinese table cash item config: No default item has been found.");
}

// --- club sections --------------------------------------------------------------------------------

TEST(ClubSections, MoneyTableTransferOptionsAndAutoResume)
{
    CClubMoneyTableConfig money;
    EXPECT_EQ(money.getMoneyType('X'), ']');
    EXPECT_EQ(money.getMoneyType('Z'), '_');
    const Xml unknownTwice(R"(<t><club-money-entry money-type="a" club-money-type="cmt.chips" club-creation="True" club-creation-amount="1" union-creation="false" union-creation-amount="1"/>
        <Club-Money-Entry/>
        <club-money-entry money-type="b" club-money-type="cmt.diamonds" club-creation="true" club-creation-amount="1" union-creation="false" union-creation-amount="1"/></t>)");
    EXPECT_EQ(errorOf([&] { money.configure(unknownTwice.root()); }), "money types can not repeated");
    ASSERT_EQ(money.entries().size(), 1u);
    EXPECT_FALSE(money.entries()[0].clubCreation);
    EXPECT_EQ(money.getMoneyType('C'), 0);

    CClubTransferOptionsConfig transfer;
    const Xml options(R"(<t><option-entry option-type="cto.option-01" direction="ctd.transfer"/>
        <option-entry option-type="cto.option-01" direction="ctd.claimback"/>
        <option-entry option-type="cto.option-01" direction="odd"/><option-entry option-type="cto.option-01" direction="odd"/>
        <option-entry option-type="cto.option-01" direction="ctd.claimback"/></t>)");
    EXPECT_EQ(errorOf([&] { transfer.configure(options.root()); }), "club claim back options can not repeated");
    EXPECT_EQ(transfer.m_options.size(), 4u);

    CClubTableAutoResumeConfig resume;
    const Xml direct(R"(<r><players from="3" to="3"/><players from="4" to="8"><resume value="3"/><x/><resume value="2"/></players></r>)");
    resume.configure(direct.root());
    ASSERT_EQ(resume.m_resumeNumPlayers.size(), 2u);
    EXPECT_TRUE(resume.m_resumeNumPlayers.at({3, 3}).empty());
    EXPECT_THAT(resume.m_resumeNumPlayers.at({4, 8}), ElementsAre(3u, 2u));
    const Xml reversed(R"(<r><player-table><players from="5" to="4"/></player-table></r>)");
    EXPECT_EQ(errorOf([&] { resume.configure(reversed.root()); }), "From value must be less or equal than to value");
    EXPECT_EQ(resume.m_resumeNumPlayers.size(), 2u);
}

TEST(ClubSections, AddMoneyLimitsSkipUnknownMoneyTypes)
{
    vex::base::logging::test::GlobalLogCapture capture;
    CClientAddMoneyLimistConfig limits;
    EXPECT_EQ(limits.findItem('P').amountStep, 200000);
    const Xml xml(R"(<l><item money-type="mt.bogus" amount-from="1" amount-limit="1" amount-step="1" use-time-limitation="true"/>
        <item money-type="mt.unknown" amount-from="1" amount-limit="2" amount-step="3" use-time-limitation="true"/></l>)");
    limits.configure(xml.root());
    EXPECT_THAT(capture.text(), HasSubstr("Unknown money type mt.bogus"));
    EXPECT_FALSE(limits.hasItem('P'));
    EXPECT_EQ(errorOf([&] { limits.findItem('P'); }), "deposit item not found");
    const auto item = limits.findItem('_');
    EXPECT_EQ(item.amountStep, 3);
    EXPECT_EQ(item.timesToAddMoney, 3u);
    EXPECT_EQ(item.addMoneyPeriod, 3600u);
}

// --- rummy ----------------------------------------------------------------------------------------

TEST(RummyOptions, BuiltInListOverlaysMatchingOptionsInOrder)
{
    const CRummyGameConfig rummy;
    using R = CRummyGameConfig;
    const auto dealsCash = rummy.propertiesFor(86, 6, false, 2, 0);
    EXPECT_EQ(dealsCash.value(R::MaxTimeoutActionsBeforeDrop), 15u);
    EXPECT_EQ(dealsCash.value(R::MaxTieBreakerDeals), 1u);
    EXPECT_EQ(dealsCash.value(R::EnableManualDropAction), 0u);
    EXPECT_EQ(dealsCash.value(R::RequireParticipationConfirmation), 1u);
    const auto dealsTournament = rummy.propertiesFor(86, 6, true, 2, 0);
    EXPECT_EQ(dealsTournament.value(R::MaxTimeoutActionsBeforeDrop), 2u);
    EXPECT_EQ(dealsTournament.value(R::NumSitOutDealsBeforeStandup), 0u);
    EXPECT_EQ(dealsTournament.value(R::EnableManualDropAction), 1u);
    const auto pool201 = rummy.propertiesFor(87, 6, false, 1, 2);
    EXPECT_EQ(pool201.value(R::InitialDropPenaltyPoints), 25u);
    EXPECT_EQ(pool201.value(R::ManualSplitSumPoints), 151u);
    const auto points = rummy.propertiesFor(65, 6, false, 1, 2);
    EXPECT_EQ(points.value(R::SplitThresholdPoints), 0u);
    EXPECT_EQ(points.value(R::CardAmountForSet), 5u);
}

TEST(RummyOptions, ConfigureReplacesTheListAndParsesCriteria)
{
    CRummyGameConfig rummy;
    using R = CRummyGameConfig;
    const Xml xml(R"(<rummy-options><property-uint name="CardAmountForSet" value="3"/>
        <option game-type="gt.rummy.pool" num-deals="2" num-seats=" 2, 6 "><property-uint name="MaxTieBreakerDeals" value="4"/></option>
        <option tournament="TRUE" num-seats="2,6,"><property-uint name="FullCountPoints" value="x"/></option></rummy-options>)");
    rummy.configure(xml.root());
    ASSERT_EQ(rummy.m_options.size(), 3u);
    EXPECT_THAT(rummy.m_options[1].criteria.numSeats, ElementsAre(2u, 6u));
    EXPECT_THAT(rummy.m_options[2].criteria.tournament, ElementsAre(false));
    EXPECT_EQ(rummy.m_options[2].values.value(R::FullCountPoints), 80u); // unreadable value: built-in default
    const auto pool = rummy.propertiesFor(87, 6, false, 9, 1);
    EXPECT_EQ(pool.value(R::MaxTieBreakerDeals), 4u); // deals are not judged for pool rummy
    EXPECT_EQ(pool.value(R::CardAmountForSet), 3u);
    EXPECT_EQ(pool.value(R::SplitThresholdPoints), 0u); // built-in options are gone
    const Xml badSeats(R"(<rummy-options><option num-seats="2,,6"/></rummy-options>)");
    EXPECT_THROW(rummy.configure(badSeats.root()), vex::base::EConversionException);
    EXPECT_EQ(rummy.m_options.size(), 3u);
}

// --- custom options and fixed rake ------------------------------------------------------------------

TEST(CustomOptions, LookupsIgnoreCaseAndSkinsAreKeptApart)
{
    vex::base::logging::test::GlobalLogCapture capture;
    CCustomOptionsConfig options;
    const Xml xml(R"(<custom-options>
        <option name="Timeout" value="5" endpoint="games" empty=""/>
        <option name="timeout" value="7"/>
        <option name="Blank" value=""/>
        <option name="Neg" value="-3"/><option name="Bad" value="12abc"/>
        <skin name="  "/><skin name="Dark"><option name="Theme" value="dark"/><skin name="x"/></skin>
        <opt/>
      </custom-options>)");
    options.configure(xml.root());
    EXPECT_EQ(options.getOptionString("TIMEOUT"), "5");
    EXPECT_EQ(options.getOptionAttribute("timeout", "Endpoint"), "games");
    EXPECT_EQ(options.getOptionAttribute("timeout", "empty"), "");
    EXPECT_EQ(options.getOptionInt("Blank", 11), 11);
    EXPECT_EQ(options.getOptionInt("Neg", 11), -3);
    EXPECT_THROW(options.getOptionInt("Bad", 0), vex::base::EConversionException);
    EXPECT_EQ(options.getOptionString("Theme"), "");
    ASSERT_EQ(options.skins().size(), 1u);
    EXPECT_EQ(options.skins()[0].first, "dark");
    EXPECT_THAT(capture.text(), HasSubstr("CCustomOptionsConfig::configure.Unknown node:skin"));
    EXPECT_THAT(capture.text(), HasSubstr("CCustomOptionsConfig::configure.Unknown node:opt"));
}

TEST(FixedRake, DefaultsOlderNamesAndFailures)
{
    CFixedRakeConfig rake;
    const Xml xml(R"(<fixed-rake default-rake-part="0.05" default-cap-part="3">
        <rake-entry players-min="9" players-max="2" rake-part="0.1"/>
        <cap-entry low-bet-min="1" low-bet-max="2"/>
        <cap-entry low-bet-min="1" low-bet-max="2" cap-part="2" cap-part-max="4" cap-part-min="abc"/>
      </fixed-rake>)");
    rake.configure(xml.root());
    EXPECT_DOUBLE_EQ(rake.m_defaultCapPartMin, 0.0);
    EXPECT_DOUBLE_EQ(rake.m_defaultCapPartMax, 3.0);
    EXPECT_EQ(rake.m_rakeEntries.at(0).playersMin, 9u);
    EXPECT_DOUBLE_EQ(rake.m_capEntries.at(0).capPartMax, 3.0);
    EXPECT_DOUBLE_EQ(rake.m_capEntries.at(1).capPartMax, 4.0);
    EXPECT_DOUBLE_EQ(rake.m_capEntries.at(1).capPartMin, 0.0);
    const Xml letters(R"(<fixed-rake default-rake-part="0.5"><rake-entry players-min="1" players-max="2" rake-part="abc"/></fixed-rake>)");
    EXPECT_THROW(rake.configure(letters.root()), vex::base::EConversionException);
    EXPECT_DOUBLE_EQ(rake.m_defaultRakePart, 0.05);
    rake.setDefault();
    vex::base::xml::CXmlWriter writer;
    writer.writeStartElement("fixed-rake");
    rake.save(writer);
    writer.writeEndElement();
    EXPECT_THAT(writer.text().toStdString(),
                HasSubstr("default-rake-part=\"0.01\" default-cap-part-min=\"0\" default-cap-part-max=\"1\"/>"));
}

} // namespace
} // namespace Poker::test
