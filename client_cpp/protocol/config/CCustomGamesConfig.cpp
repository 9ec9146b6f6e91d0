#include "protocol/config/CCustomGamesConfig.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"
#include "protocol/cards/CCardsSet.h"
#include "protocol/cards/CardText.h"
#include "protocol/config/CSectionConfig.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/converters/HandEventTables.h"
#include "protocol/games/CGameParameters.h"

#include <set>

namespace Poker {

using vex::base::CCriticalSectionLocker;
using vex::base::CStringUtf8;
using vex::base::ELogicError;
using vex::base::format;
using vex::base::xml::CXmlElem;
using vex::base::xml::CXmlWriter;
using Game = CCustomGamesConfig::Game;

namespace {

// The eleven counts that are always read, in reading order.
constexpr struct {
    const char* name;
    std::uint64_t Game::*field;
} kCounts[] = {
    {"minPlayersToStart", &Game::minPlayersToStart},
    {"cardsOnTable", &Game::cardsOnTable},
    {"cardsOnTableFirst", &Game::cardsOnTableFirst},
    {"cardsOnTablePreflop", &Game::cardsOnTablePreflop},
    {"cardsFromTableInCombination", &Game::cardsFromTableInCombination},
    {"cardsOnHand", &Game::cardsOnHand},
    {"cardsOnHandFirst", &Game::cardsOnHandFirst},
    {"cardsOnHandExtra", &Game::cardsOnHandExtra},
    {"cardsFromHandInCombination", &Game::cardsFromHandInCombination},
    {"maxCardsToDraw", &Game::maxCardsToDraw},
    {"numberOfDrawRounds", &Game::numberOfDrawRounds},
};

// Open-face pineapple templates, whose extra hand cards need not add up.
const std::set<std::int32_t> kOpenFacePineapple = {73, 76, 77, 102, 103, 104};

std::uint32_t asUInt(std::uint64_t value) { return static_cast<std::uint32_t>(value); }

Game fromTemplate(std::int32_t templateGameType)
{
    const CGameParameters p(templateGameType, 'F', 100);
    Game game;
    game.templateGameType = templateGameType;
    game.minPlayersToStart = p.minPlayersToStart;
    game.cardsOnTable = p.cardsOnTable;
    game.cardsOnTableFirst = p.cardsOnTableFirst;
    game.cardsOnTablePreflop = p.cardsOnTablePreflop;
    game.cardsFromTableInCombination = p.cardsFromTableInCombination;
    game.cardsOnHand = p.cardsOnHand;
    game.cardsOnHandFirst = p.cardsOnHandFirst;
    game.cardsOnHandExtra = p.cardsOnHandExtra;
    game.cardsFromHandInCombination = p.cardsFromHandInCombination;
    game.maxCardsToDraw = p.maxCardsToDraw;
    game.numberOfDrawRounds = p.numberOfDrawRounds;
    game.cardAmountForCombination = static_cast<std::int32_t>(p.cardAmountForCombination);
    game.handRanking = p.handRanking;
    game.handCardsVisibility = p.handCardsVisibility;
    game.combinationOrder = p.combinationOrder;
    game.suitOrder = p.suitOrder;
    game.lowerCardInDeck = p.lowerCardInDeck;
    game.chineseFantasyLandNumRepeats = static_cast<std::int32_t>(p.chineseFantasyLandNumRepeats);
    game.isNumCardsChangeAllowedForChineseFantasyLand = p.isNumCardsChangeAllowedForChineseFantasyLand;
    game.numberOfJokers = static_cast<std::int32_t>(p.numberOfJokers);
    return game;
}

std::uint8_t readHandRanking(const CXmlElem& element, std::uint8_t templateFlags)
{
    const CStringUtf8 text = CSectionConfig::readStr(element, "handRanking", CStringUtf8()).toLower();
    if ((templateFlags & CGameParameters::kHighLowBit) && text != "highlow")
        throw ELogicError("Invalid value for handRanking attribute. High/Low parent game can only be used for "
                          "High/Low custom games");
    if (text == "high")
        return 0;
    if (text == "low")
        return 1;
    if (text == "highlow")
        return static_cast<std::uint8_t>(2 + (templateFlags & CGameParameters::kLowBit));
    throw ELogicError(format("Invalid value for handRanking attribute. Avaliable values are \"high\", \"low\", "
                             "\"highlow\". Value from the config is %1.",
                             text));
}

std::map<std::int32_t, std::int32_t> readOrder(const CXmlElem& element, const char* name,
                                               const CValueTextConverter& converter)
{
    std::map<std::int32_t, std::int32_t> order;
    const std::vector<std::int32_t> keys = CSectionConfig::readEnumList(element, name, converter, {});
    for (std::size_t i = 0; i < keys.size(); ++i)
        order[keys[i]] = static_cast<std::int32_t>(i);
    return order;
}

// Map keys ordered by their position, weakest first.
std::vector<std::int32_t> keysByPosition(const std::map<std::int32_t, std::int32_t>& order)
{
    std::multimap<std::int32_t, std::int32_t> byPosition;
    for (const auto& [key, position] : order)
        byPosition.emplace(position, key);
    std::vector<std::int32_t> keys;
    for (const auto& [position, key] : byPosition)
        keys.push_back(key);
    return keys;
}

} // namespace

void Game::applyTo(CGameParameters& p) const
{
    p.minPlayersToStart = minPlayersToStart;
    p.cardsOnTable = cardsOnTable;
    p.cardsOnTableFirst = cardsOnTableFirst;
    p.cardsOnTablePreflop = cardsOnTablePreflop;
    p.cardsFromTableInCombination = cardsFromTableInCombination;
    p.cardsOnHand = cardsOnHand;
    p.cardsOnHandFirst = cardsOnHandFirst;
    p.cardsOnHandExtra = cardsOnHandExtra;
    p.cardsFromHandInCombination = cardsFromHandInCombination;
    p.maxCardsToDraw = maxCardsToDraw;
    p.setNumberOfDrawRounds(numberOfDrawRounds);
    p.handCardsVisibility = handCardsVisibility;
    p.combinationOrder = combinationOrder;
    p.suitOrder = suitOrder;
    p.lowerCardInDeck = lowerCardInDeck;
    p.cardAmountForCombination = static_cast<CGameParameters::Count>(cardAmountForCombination);
    p.handRanking = handRanking;
    p.chineseFantasyLandNumRepeats = static_cast<CGameParameters::Count>(chineseFantasyLandNumRepeats);
    p.isNumCardsChangeAllowedForChineseFantasyLand = isNumCardsChangeAllowedForChineseFantasyLand;
    p.numberOfJokers = static_cast<CGameParameters::Count>(numberOfJokers);
}

CCustomGamesConfig::CCustomGamesConfig(const CCustomGamesConfig& other) : vex::base::config::IConfigurable(other)
{
    CCriticalSectionLocker lock(other.m_lock);
    m_games = other.m_games;
}

CCustomGamesConfig& CCustomGamesConfig::operator=(const CCustomGamesConfig& other)
{
    if (this == &other)
        return *this;
    std::vector<Game> copy;
    {
        CCriticalSectionLocker lock(other.m_lock);
        copy = other.m_games;
    }
    CCriticalSectionLocker lock(m_lock);
    m_games = std::move(copy);
    return *this;
}

Game CCustomGamesConfig::readGame(const CXmlElem& element)
{
    const CStringUtf8 name = element.attribute("name").value();
    const std::int32_t templateType = CSectionConfig::readEnum(element, "templateGameType", gameTypeConverter(), 0);
    if (templateType == 0)
        throw ELogicError(format("Unknown custom game type template: name=%1, type=%2", name, templateType));
    Game game = fromTemplate(templateType);
    game.name = name;
    for (const auto& count : kCounts)
        game.*count.field = CSectionConfig::readUInt(element, count.name, asUInt(game.*count.field));
    if (CSectionConfig::hasUInt(element, "chineseFantasyLandNumRepeats"))
        game.chineseFantasyLandNumRepeats = static_cast<std::int32_t>(CSectionConfig::readUInt(
            element, "chineseFantasyLandNumRepeats", static_cast<std::uint32_t>(game.chineseFantasyLandNumRepeats)));
    if (CSectionConfig::hasBool(element, "isNumCardsChangeAllowedForChineseFantasyLand"))
        game.isNumCardsChangeAllowedForChineseFantasyLand = CSectionConfig::readBool(
            element, "isNumCardsChangeAllowedForChineseFantasyLand", game.isNumCardsChangeAllowedForChineseFantasyLand);
    if (CSectionConfig::hasUInt(element, "numberOfJokers"))
        game.numberOfJokers = static_cast<std::int32_t>(
            CSectionConfig::readUInt(element, "numberOfJokers", static_cast<std::uint32_t>(game.numberOfJokers)));
    if (CSectionConfig::hasUInt(element, "cardAmountForCombination"))
        game.cardAmountForCombination = static_cast<std::int32_t>(CSectionConfig::readUInt(
            element, "cardAmountForCombination", static_cast<std::uint32_t>(game.cardAmountForCombination)));
    if (CSectionConfig::hasStr(element, "handRanking"))
        game.handRanking = readHandRanking(element, game.handRanking);
    if (CSectionConfig::hasStr(element, "lowerCardInDeck")) {
        const CStringUtf8 text = CSectionConfig::readStr(element, "lowerCardInDeck", CStringUtf8());
        CCardsSet cards;
        readCardsFromText(text, cards);
        if (cards.size() != 1)
            throw ELogicError(format("Invalid format lowerCardInDeck, must be one card: name=%1, value=%2", name, text));
        game.lowerCardInDeck = cards.cards()[0];
    }
    const std::size_t flags = static_cast<std::size_t>(game.cardsOnHand + game.cardsOnHandExtra);
    game.handCardsVisibility.resize(flags, false);
    if (CSectionConfig::hasStr(element, "handCardsVisibility")) {
        const CStringUtf8 text = CSectionConfig::readStr(element, "handCardsVisibility", CStringUtf8());
        // One flag per character (code point); continuation bytes of UTF-8 start no character.
        std::size_t i = 0;
        for (const char* p = text.begin(); p < text.end() && i < flags; ++p) {
            if ((static_cast<unsigned char>(*p) & 0xC0) == 0x80)
                continue;
            if (*p == '1')
                game.handCardsVisibility[i] = true;
            ++i;
        }
    }
    if (CSectionConfig::hasEnumList(element, "combinationOrder"))
        game.combinationOrder = readOrder(element, "combinationOrder", combinationConverter());
    if (CSectionConfig::hasEnumList(element, "suitOrder"))
        game.suitOrder = readOrder(element, "suitOrder", cardSuitConverter());
    check(game);
    return game;
}

void CCustomGamesConfig::check(const Game& g)
{
    const CStringUtf8& n = g.name;
    auto fail = [](const CStringUtf8& message) { throw ELogicError(message); };
    if (g.minPlayersToStart < 2)
        fail(format("Invalid value minPlayersToStart, must be greater or equal 2: name=%1, value=%2", n,
                    g.minPlayersToStart));
    if (g.cardsOnTableFirst > g.cardsOnTable)
        fail(format("Invalid value cardsOnTableFirst, must be less or equal cardsOnTable: name=%1, value=%2", n,
                    g.cardsOnTableFirst));
    if (g.cardsOnTablePreflop > g.cardsOnTableFirst)
        fail(format("Invalid value cardsOnTablePreflop, must be less or equal cardsOnTableFirst: name=%1, value=%2", n,
                    g.cardsOnTablePreflop));
    if (g.cardsFromTableInCombination > g.cardsOnTable)
        fail(format("Invalid value cardsFromTableInCombination, must be less or equal cardsOnTable: name=%1, value=%2",
                    n, g.cardsFromTableInCombination));
    if (g.cardsOnHand == 0)
        fail(format("Invalid value cardsOnHand, must be greater 1: name=%1, value=%2", n, g.cardsOnHand));
    if (g.cardsOnHandFirst == 0)
        fail(format("Invalid value cardsOnHandFirst, must be greater 1: name=%1, value=%2", n, g.cardsOnHandFirst));
    if (!kOpenFacePineapple.count(g.templateGameType) && g.cardsOnHandExtra != 0 &&
        g.cardsOnHandFirst != g.cardsOnHand + g.cardsOnHandExtra)
        fail(format("Invalid value cardsOnHandExtra, must be equal cardsOnHandFirst-cardsOnHand: name=%1, "
                    "cardsOnHandExtra=%2, cardsOnHand=%3, cardsOnHandFirst=%4",
                    n, g.cardsOnHandExtra, g.cardsOnHand, g.cardsOnHandFirst));
    if (g.cardsFromHandInCombination == 0)
        fail(format("Invalid value cardsFromHandInCombination, must be greater 1: name=%1, value=%2", n,
                    g.cardsFromHandInCombination));
    if (g.cardsFromHandInCombination > g.cardsOnHand)
        fail(format("Invalid value cardsFromHandInCombination, must be less or equal cardsOnHand: name=%1, value=%2", n,
                    g.cardsFromHandInCombination));
    if (g.cardsOnHandExtra == 0 && g.maxCardsToDraw > g.cardsOnHand)
        fail(format("Invalid value maxCardsToDraw, must be less or equal cardsOnHand: name=%1, value=%2", n,
                    g.maxCardsToDraw));
    if (g.maxCardsToDraw != 0 && g.cardsOnHandExtra != 0 && g.maxCardsToDraw != g.cardsOnHandExtra)
        fail(format("Invalid value maxCardsToDraw, must be equal to cardsOnHandExtra: name=%1, maxCardsToDraw=%2, "
                    "cardsOnHandExtra=%3",
                    n, g.maxCardsToDraw, g.cardsOnHandExtra));
    if (g.numberOfDrawRounds != 0 && g.cardsOnHandExtra != 0)
        fail(format("Invalid value numberOfDrawRounds, must be zero then cardsOnHandExtra has value: name=%1, "
                    "numberOfDrawRounds=%2, cardsOnHandExtra=%3",
                    n, g.numberOfDrawRounds, g.cardsOnHandExtra));
    if (g.lowerCardInDeck < 0 || g.lowerCardInDeck > 51)
        fail(format("Invalid value lowerCardInDeck, too large: name=%1, value=%2", n, g.lowerCardInDeck));
    if (g.cardAmountForCombination != 3 && g.cardAmountForCombination != 5)
        fail(format("Invalid value cardAmountForCombination, should be 3 or 5: name=%1, value=%2", n,
                    g.cardAmountForCombination));
}

void CCustomGamesConfig::configure(const CXmlElem& element)
{
    CCriticalSectionLocker lock(m_lock);
    m_games.clear();
    if (element.isNull())
        throw vex::base::xml::EXmlNullNode();
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.name() == "game")
            m_games.push_back(readGame(child));
    }
}

void CCustomGamesConfig::saveGame(CXmlWriter& writer, const Game& g)
{
    writer.writeStartElement("game");
    writer.writeAttribute("name", g.name);
    CSectionConfig::writeEnum(writer, "templateGameType", g.templateGameType, gameTypeConverter());
    for (const auto& count : kCounts)
        CSectionConfig::writeUInt(writer, count.name, asUInt(g.*count.field));
    CSectionConfig::writeStr(writer, "lowerCardInDeck", cardToText(g.lowerCardInDeck));
    CSectionConfig::writeUInt(writer, "cardAmountForCombination", static_cast<std::uint32_t>(g.cardAmountForCombination));
    const char* ranking = (g.handRanking & CGameParameters::kHighLowBit) ? "highlow"
                          : (g.handRanking & CGameParameters::kLowBit)   ? "low"
                                                                          : "high";
    CSectionConfig::writeStr(writer, "handRanking", ranking);
    CStringUtf8 visibility;
    for (bool faceUp : g.handCardsVisibility)
        visibility.append(faceUp ? '1' : '0');
    CSectionConfig::writeStr(writer, "handCardsVisibility", visibility);
    CSectionConfig::writeEnumList(writer, "combinationOrder", keysByPosition(g.combinationOrder), combinationConverter());
    CSectionConfig::writeEnumList(writer, "suitOrder", keysByPosition(g.suitOrder), cardSuitConverter());
    CSectionConfig::writeUInt(writer, "chineseFantasyLandNumRepeats",
                              static_cast<std::uint32_t>(g.chineseFantasyLandNumRepeats));
    CSectionConfig::writeBool(writer, "isNumCardsChangeAllowedForChineseFantasyLand",
                              g.isNumCardsChangeAllowedForChineseFantasyLand);
    CSectionConfig::writeUInt(writer, "numberOfJokers", static_cast<std::uint32_t>(g.numberOfJokers));
    writer.writeEndElement();
}

void CCustomGamesConfig::save(CXmlWriter& writer)
{
    CCriticalSectionLocker lock(m_lock);
    if (!m_games.empty()) {
        for (const Game& game : m_games)
            saveGame(writer, game);
        return;
    }
    writer.setIndentation(true, ' ', 2);
    Game example;
    example.name = "Example";
    example.templateGameType = 'H';
    example.minPlayersToStart = 2;
    example.cardsOnTable = 5;
    example.cardsOnTableFirst = 3;
    example.cardsFromTableInCombination = 5;
    example.cardsOnHand = 2;
    example.cardsOnHandFirst = 2;
    example.cardsFromHandInCombination = 2;
    example.cardAmountForCombination = 5;
    example.handCardsVisibility = {false, false};
    for (std::int32_t i = 0; i < 10; ++i) // "cmb.none" (0) to "cmb.royal-flush" (9)
        example.combinationOrder[i] = i;
    for (std::int32_t i = 0; i < 4; ++i) // clubs, diamonds, hearts, spades
        example.suitOrder[i] = i;
    CXmlWriter exampleWriter;
    saveGame(exampleWriter, example);
    writer.writeComment(exampleWriter.text());
}

std::vector<Game> CCustomGamesConfig::games() const
{
    CCriticalSectionLocker lock(m_lock);
    return m_games;
}

Game CCustomGamesConfig::findGame(const CStringUtf8& name) const
{
    CCriticalSectionLocker lock(m_lock);
    for (const Game& game : m_games) {
        if (game.name == name)
            return game;
    }
    return Game();
}

} // namespace Poker
