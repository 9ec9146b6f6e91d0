#include "base/Exceptions.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/records/CInsuranceOdds.h"
#include "protocol/records/CInsurancePlayersConfig.h"
#include "protocol/records/CInsuranceSliderStepsConfig.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using vex::base::CStringUtf8;

struct Document {
    explicit Document(const char* text) : document(CStringUtf8(text)), root(vex::base::xml::rootElement(document)) {}
    vex::base::xml::CXmlDocument document;
    vex::base::xml::CXmlElem root;
};

TEST(InsuranceOdds, LookupUsesTheLargestCountNotAboveTheOuts)
{
    registerGameTypeTable();
    Document doc("<insurance-odds><odds-table>"
                 "<odds game-type=\"gt.holdem\"><item outs=\"3\" odds=\"8\"/><item outs=\"6\" odds=\"4\"/></odds>"
                 "<odds game-type=\"gt.holdem\" allin-or-fold=\"true\"><item outs=\"1\" odds=\"30\"/></odds>"
                 "<odds game-type=\"gt.omaha\" allin-or-fold=\"TRUE\"><item outs=\"1\" odds=\"1.3\"/></odds>"
                 "</odds-table></insurance-odds>");
    CInsuranceOdds odds;
    odds.configure(doc.root);
    const struct {
        std::int32_t gameType;
        std::uint32_t outs;
        bool aof;
        double expected;
    } cases[] = {
        {'H', 5, false, 8}, {'H', 6, false, 4}, {'H', 7, false, 4}, {'H', 2, false, -1}, {'H', 0, false, -1},
        {'H', 9, true, 30}, {'H', 0, true, -1},
        {'O', 1, false, static_cast<double>(1.3f)}, // "TRUE" is not "true"
        {'O', 1, true, -1},                         // never falls back to the entry without the flag
        {'F', 5, false, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(odds.oddsFor(c.gameType, c.outs, c.aof), c.expected) << c.gameType << " " << c.outs << " " << c.aof;
    EXPECT_EQ(odds.oddsFor('O', 1, false), 1.2999999523162842);

    // Without the wrapper element the entries are read the same way; saving writes "%g".
    Document bare("<insurance-odds><odds game-type=\"gt.omaha\"><item outs=\"2\" odds=\"1.3\"/></odds></insurance-odds>");
    CInsuranceOdds plain;
    plain.configure(bare.root);
    vex::base::xml::CXmlWriter writer;
    writer.setIndentation(false, ' ', 0);
    plain.save(writer);
    EXPECT_EQ(writer.text().toStdString(),
              "<odds-table><odds game-type=\"gt.omaha\"><item outs=\"2\" odds=\"1.3\"/></odds></odds-table>");
}

TEST(InsuranceOdds, BadDocuments)
{
    registerGameTypeTable();
    const struct {
        const char* xml;
        const char* what;
    } bad[] = {
        {"<o><odds game-type=\"gt.nothing\"/></o>", "Unknown game type 'gt.nothing' in odds"},
        {"<o><odds game-type=\"gt.unknown\"/></o>", "Unknown game type 'gt.unknown' in odds"},
    };
    for (const auto& b : bad) {
        CInsuranceOdds odds;
        try {
            odds.configure(Document(b.xml).root);
            FAIL() << b.xml;
        } catch (const vex::base::ELogicError& e) {
            EXPECT_STREQ(e.what(), b.what);
        }
    }
    CInsuranceOdds odds;
    EXPECT_THROW(odds.configure(Document("<o><odds/></o>").root), vex::base::xml::EAttributeNotFound);
    EXPECT_THROW(odds.configure(Document("<o><odds game-type=\"gt.holdem\"><item outs=\"x\" odds=\"1\"/></odds></o>").root),
                 vex::base::EConversionException);
    // What was read before the bad entry stays.
    EXPECT_THROW(odds.configure(Document("<o><odds game-type=\"gt.holdem\"><item outs=\"1\" odds=\"2\"/></odds>"
                                         "<odds game-type=\"gt.none\"/></o>").root),
                 vex::base::ELogicError);
    EXPECT_EQ(odds.oddsFor('H', 1, false), 2.0);
}

TEST(InsurancePlayers, DefaultsPropertiesAndLookup)
{
    CInsurancePlayersConfig players;
    EXPECT_EQ(players.maxUsedOutsFor(2), 14u);
    EXPECT_EQ(players.maxUsedOutsFor(4), 0u);
    players.configure(Document("<insurance-players><player-table>"
                               "<players num=\"2\"><property-uint name=\"MaxUsedOuts\" value=\"9\"/></players>"
                               "<players num=\"3\"><property-uint name=\"MaxUsedOuts\" value=\"x\"/>"
                               "<property-uint name=\"MaxAllowedPots\" value=\"5\"/></players>"
                               "<players num=\"2\"><property-uint name=\"MaxUsedOuts\" value=\"1\"/></players>"
                               "</player-table></insurance-players>")
                          .root);
    const std::vector<CInsurancePlayersConfig::Entry> expected = {{2, 9, 1}, {3, 14, 1}, {2, 1, 1}};
    EXPECT_EQ(players.entries(), expected);
    EXPECT_EQ(players.maxUsedOutsFor(2), 9u);
    EXPECT_THROW(players.configure(Document("<p><players/></p>").root), vex::base::xml::EAttributeNotFound);

    CInsurancePlayersConfig one;
    one.configure(Document("<p><players num=\"4\"><property-uint name=\"MaxAllowedPots\" value=\"2\"/>"
                           "<property-uint name=\"MaxUsedOuts\" value=\"7\"/></players></p>").root);
    vex::base::xml::CXmlWriter writer;
    writer.setIndentation(false, ' ', 0);
    one.save(writer);
    EXPECT_EQ(writer.text().toStdString(),
              "<player-table><players num=\"4\"><property-uint name=\"MaxUsedOuts\" value=\"7\"/>"
              "<property-uint name=\"MaxAllowedPots\" value=\"2\"/></players></player-table>");
}

TEST(InsuranceSliderSteps, FirstMatchingRangeWins)
{
    CInsuranceSliderStepsConfig steps;
    steps.configure(Document("<s><item min=\"0\" max=\"1000\" step=\"10\"/><other/>"
                             "<item min=\"1000\" max=\"5000\" step=\"50\"/></s>").root);
    const struct {
        Funds amount;
        Funds step;
    } cases[] = {{0, 10}, {1000, 10}, {1001, 50}, {5000, 50}, {5001, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(steps.stepFor(c.amount), c.step) << c.amount;
    EXPECT_THROW(steps.configure(Document("<s><item min=\"0\" max=\"1\"/></s>").root), vex::base::xml::EAttributeNotFound);
    EXPECT_EQ(steps.entries().size(), 2u);
    steps.setDefault();
    EXPECT_EQ(steps.stepFor(10), 0);
}

} // namespace
} // namespace Poker
