#include "protocol/convertercatalogue/ConverterCatalogue.h"

#include "base/Exceptions.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/EXmlException.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/converters/HandEventTables.h"
#include "protocol/converters/PermissionTable.h"
#include "protocol/converters/PlayerActionTables.h"
#include "protocol/money/MoneyTables.h"

#include <gtest/gtest.h>

#include <map>
#include <algorithm>
#include <set>
#include <string>

namespace Poker {
namespace {

using vex::base::CStringUtf8;

// The converter names in the order they are defined, spelled as the server's documents spell them.
const char* const kDefinitionOrder[] = {
    "AnimationType", "AnteTypeConverter", "BlockViolatorMethodType", "BaccaratBetTypeConverter",
    "CBetDealJackpotType", "ConfigFileType", "ChineseHandTypeConverter", "ClubFeatureype", "ClubMoneyType",
    "ChineseNaturalType", "ClubTransferDirection", "ClubTransferOption", "CardSuitConverter",
    "CombinationConverter", "CowboyBetTypeConverter", "DealerButtonMode", "DigitGroupingTypeConverter",
    "GameSpeed", "GameType", "HoldemGuessemBetTypeConverter", "InsuranceTypeConverter", "JackpotType",
    "MessageRestrictionAction", "MoneyType", "MoneyTransactionType", "PlayerAction", "PlayerCommand",
    "TournamentPrizeDistribution", "PlayerFeatureype", "PlayerRate", "PotType", "CPermissionConverter",
    "RateCalculationSchemeConverter", "CRunItTwiceMode", "RummyPoolTypeConverter", "SelectingModeConverter",
    "ServerRoleType", "SharedPrizeType", "SicBoBetTypeConverter", "SkillLevelTypeConverter",
    "SpendingMoneyPriority", "StakesTypeConverter", "TFATypeConverter", "TicketScheme",
    "TournamentPlayerCommand", "TournamentState", "TournamentType", "TableFamilyTypeConverter",
    "TableFeatureTypeConverter", "TableThemePriorityConverter", "TableThemeTypeConverter",
    "TournamentFeatureTypeConverter",
};

// The reload's order with each converter's mode: r required, o optional, l replacing load.
const std::pair<const char*, char> kReloadOrder[] = {
    {"MoneyTransactionType", 'r'}, {"PlayerAction", 'r'}, {"PlayerCommand", 'o'},
    {"TournamentPlayerCommand", 'o'}, {"GameType", 'r'}, {"GameSpeed", 'r'}, {"TicketScheme", 'r'},
    {"TournamentState", 'r'}, {"TournamentType", 'r'}, {"TournamentPrizeDistribution", 'r'}, {"PotType", 'r'},
    {"ConfigFileType", 'r'}, {"InsuranceTypeConverter", 'r'}, {"BlockViolatorMethodType", 'o'},
    {"PlayerRate", 'l'}, {"ChineseHandTypeConverter", 'r'}, {"ChineseNaturalType", 'r'},
    {"SharedPrizeType", 'r'}, {"CRunItTwiceMode", 'o'}, {"MessageRestrictionAction", 'o'},
    {"RummyPoolTypeConverter", 'o'}, {"SelectingModeConverter", 'o'}, {"DigitGroupingTypeConverter", 'o'},
    {"TableThemeTypeConverter", 'o'}, {"TableFamilyTypeConverter", 'o'}, {"TableThemePriorityConverter", 'o'},
    {"TableFeatureTypeConverter", 'o'}, {"TournamentFeatureTypeConverter", 'o'}, {"SkillLevelTypeConverter", 'o'},
    {"StakesTypeConverter", 'o'},
};

char modeLetter(ConverterReload reload)
{
    switch (reload) {
    case ConverterReload::UpdateRequired: return 'r';
    case ConverterReload::UpdateOptional: return 'o';
    case ConverterReload::LoadOptional: return 'l';
    case ConverterReload::None: break;
    }
    return '-';
}

std::string xmlEscaped(const CStringUtf8& text)
{
    std::string out;
    for (const char c : std::string(text.c_str())) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// One "converter" element repeating the converter's current items, with `changes` (key to
// text) applied.
std::string converterElement(const CValueTextConverter& converter, const std::map<std::string, std::string>& changes = {})
{
    std::string out = "<converter name=\"" + xmlEscaped(converter.name()) + "\">";
    std::vector<CStringUtf8> keys;
    converter.getKeys(keys);
    for (const auto& key : keys) {
        const auto item = converter.findByKey(key);
        const auto change = changes.find(key.c_str());
        const std::string text = change != changes.end() ? change->second : xmlEscaped(item.text);
        out += "<item key=\"" + xmlEscaped(key) + "\" text=\"" + text + "\" value=\"" +
               std::to_string(item.value) + "\"/>";
    }
    return out + "</converter>";
}

struct Document {
    explicit Document(const std::string& text)
        : document(CStringUtf8(text.c_str())), root(vex::base::xml::rootElement(document))
    {
    }
    vex::base::xml::CXmlDocument document;
    vex::base::xml::CXmlElem root;
};

// A document with an element for every required converter except `skip`, each repeating
// the converter's texts; optional converters have none.
std::string requiredOnlyDocument(const char* skip = "", const std::string& extra = "")
{
    std::string out = "<converters>";
    for (const auto& entry : converterReloadOrder())
        if (entry.reload == ConverterReload::UpdateRequired && entry.converter().name() != skip)
            out += converterElement(entry.converter());
    return out + extra + "</converters>";
}

class ConverterCatalogue : public ::testing::Test {
protected:
    void SetUp() override { CValueTextConverter::registerBuiltInTables(); }
};

TEST(ConverterCatalogueShape, DefinitionAndReloadOrdersAgree)
{
    const auto catalogue = converterCatalogue();
    ASSERT_EQ(catalogue.size(), std::size(kDefinitionOrder));
    std::map<std::string, char> modes;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        EXPECT_EQ(catalogue[i].converter().name(), kDefinitionOrder[i]);
        modes[catalogue[i].converter().name().c_str()] = modeLetter(catalogue[i].reload);
        EXPECT_EQ(findConverter(kDefinitionOrder[i]), &catalogue[i].converter());
    }
    EXPECT_EQ(findConverter("GameTypes"), nullptr);

    const auto reload = converterReloadOrder();
    ASSERT_EQ(reload.size(), std::size(kReloadOrder));
    for (std::size_t i = 0; i < reload.size(); ++i) {
        EXPECT_EQ(reload[i].converter().name(), kReloadOrder[i].first);
        EXPECT_EQ(modeLetter(reload[i].reload), kReloadOrder[i].second);
        EXPECT_EQ(modes[kReloadOrder[i].first], kReloadOrder[i].second) << kReloadOrder[i].first;
    }
    // Every converter that reloads is visited exactly once.
    const auto reloading = std::count_if(catalogue.begin(), catalogue.end(),
                                         [](const auto& e) { return e.reload != ConverterReload::None; });
    EXPECT_EQ(static_cast<std::size_t>(reloading), reload.size());
}

TEST_F(ConverterCatalogue, StartUpFillsEveryConverterButPlayerRate)
{
    for (const auto& entry : converterCatalogue()) {
        std::vector<CStringUtf8> keys;
        entry.converter().getKeys(keys);
        if (entry.converter().name() == "PlayerRate")
            EXPECT_TRUE(keys.empty());
        else
            EXPECT_FALSE(keys.empty()) << entry.converter().name().c_str();
    }
    EXPECT_EQ(playerRateConverter().findByValue(1).key, "default");
    // The tab permissions were composed after the game types were in place.
    EXPECT_EQ(permissionConverter().findByValue(272).key, "system.gt.holdem.show");
    // The money code's own tables are registered once, from the same catalogue.
    EXPECT_EQ(moneyTransactionTypeConverter().findByKey("mtt.deposit").value, 605);
    EXPECT_EQ(moneyTypeConverter().findByValue('T').key, "mt.tour");
}

TEST_F(ConverterCatalogue, ReloadChangesOneTableAndLeavesTheRest)
{
    const std::string gameTypes = converterElement(gameTypeConverter(), {{"gt.holdem", "Texas Hold'em"}});
    std::string text = "<converters>";
    for (const auto& entry : converterReloadOrder())
        if (entry.reload == ConverterReload::UpdateRequired && entry.converter().name() != "GameType")
            text += converterElement(entry.converter());
    text += gameTypes;
    text += "<converter name=\"PlayerRate\"><item key=\"pr.fish\" text=\"Fish\" value=\"1\" format=\"~%1\"/>"
            "<other/><item key=\"pr.shark\" text=\"Shark\" value=\"-1\"/></converter>";
    // Converters outside the reload ignore their elements.
    text += "<converter name=\"AnimationType\"><item key=\"at.card-to-player\" text=\"Changed\" value=\"0\"/></converter>";
    text += "</converters>";
    const auto animationBefore = animationTypeConverter().findByKey("at.card-to-player");

    CValueTextConverter::reloadAllFromXml(Document(text).root);

    EXPECT_EQ(gameTypeConverter().findByValue(72).text, "Texas Hold'em");
    EXPECT_EQ(gameTypeConverter().findByValue(79).text, "Omaha");
    EXPECT_EQ(playerActionConverter().findByValue(3).text, "Call");
    EXPECT_EQ(animationTypeConverter().findByKey("at.card-to-player").text, animationBefore.text);
    EXPECT_EQ(playerRateConverter().findByKey("pr.fish").format, "~%1");
    EXPECT_EQ(playerRateConverter().findByValue(-1).text, "Shark");
    // The permission texts were composed at start-up and do not follow the game types.
    EXPECT_EQ(permissionConverter().findByValue(272).text, "Show tab with game 'Hold'em'");

    // A later document without the player rates empties them and is no error.
    CValueTextConverter::reloadAllFromXml(Document(requiredOnlyDocument()).root);
    EXPECT_EQ(playerRateConverter().findByValue(1).key, "default");
    EXPECT_EQ(gameTypeConverter().findByValue(72).text, "Texas Hold'em");
}

TEST_F(ConverterCatalogue, MissingRequiredElementStopsTheReloadThere)
{
    std::string text = "<converters>";
    for (const auto& entry : converterReloadOrder()) {
        const auto& name = entry.converter().name();
        if (name == "MoneyTransactionType" || name == "PlayerAction" || name == "GameSpeed")
            text += "<converter name=\"" + std::string(name.c_str()) + "\"/>"; // every item left out
    }
    text += "</converters>";

    EXPECT_THROW(CValueTextConverter::reloadAllFromXml(Document(text).root), vex::base::xml::EElementNotFound);
    // Before the gap: updated (items the document leaves out show their key).
    EXPECT_EQ(playerActionConverter().findByValue(3).text, "pa.call");
    EXPECT_EQ(moneyTransactionTypeConverter().findByKey("mtt.deposit").text, "mtt.deposit");
    // From the gap on: untouched, even a converter whose element is present.
    EXPECT_EQ(gameTypeConverter().findByValue(72).text, "Hold'em");
    EXPECT_NE(gameSpeedConverter().findByValue(gameSpeedConverter().findByKey("gs.normal").value).text, "gs.normal");
}

TEST_F(ConverterCatalogue, DocumentErrorsReachTheCaller)
{
    const struct {
        const char* name;
        std::string document;
    } missingRequired[] = {
        {"ConfigFileType", requiredOnlyDocument("ConfigFileType")},
        {"SharedPrizeType", requiredOnlyDocument("SharedPrizeType")},
        {"MoneyTransactionType", requiredOnlyDocument("MoneyTransactionType")},
    };
    for (const auto& c : missingRequired) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(CValueTextConverter::reloadAllFromXml(Document(c.document).root),
                     vex::base::xml::EElementNotFound);
    }

    // An item without its text; a player rate that is not a number.
    const std::string noText = requiredOnlyDocument(
        "", "<converter name=\"BlockViolatorMethodType\"><item key=\"bvmt.none\"/></converter>");
    EXPECT_THROW(CValueTextConverter::reloadAllFromXml(Document(noText).root), vex::base::xml::EAttributeNotFound);
    const std::string badRate = requiredOnlyDocument(
        "", "<converter name=\"PlayerRate\"><item key=\"pr.x\" text=\"X\" value=\"1x\"/></converter>");
    EXPECT_THROW(CValueTextConverter::reloadAllFromXml(Document(badRate).root), vex::base::EConversionException);
    EXPECT_THROW(CValueTextConverter::reloadAllFromXml(vex::base::xml::CXmlElem()), vex::base::xml::EXmlNullNode);
}

} // namespace
} // namespace Poker
