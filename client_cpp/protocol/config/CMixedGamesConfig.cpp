#include "protocol/config/CMixedGamesConfig.h"

#include "base/Exceptions.h"
#include "base/logging/CLogger.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"
#include "protocol/config/CSectionConfig.h"
#include "protocol/converters/GameEnumTables.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/converters/HandEventTables.h"
#include "protocol/games/CGameParameters.h"

namespace Poker {

using vex::base::CStringUtf8;
using vex::base::xml::CXmlElem;
using vex::base::xml::CXmlWriter;
using Game = CMixedGamesConfig::Game;

namespace {

VEX_LOG_CATEGORY(s_logger, "Poker.Config.MixedGames")

const std::set<std::int32_t> kAllinOrFoldGames = {54, 71, 72, 79, 80, 88, 89, 90, 91, 93};
const std::set<std::int32_t> kStraddleGames = {54, 66, 67, 68, 69, 71, 72, 74, 75, 79, 80, 81, 88, 89, 90, 91, 93, 94};
const std::set<std::int32_t> kRunItTwiceGames = {54, 71, 72, 74, 79, 80, 88, 89, 90, 91, 93, 95, 97};

constexpr std::uint8_t kRunItTwiceOff = 95;
constexpr std::int32_t kAnteNone = 95;

const char* const kExample =
    "<mixed-game name=\"Example\">\n"
    "      <game type=\"gt.holdem\" pot-type=\"pt.pot-limit\" low-bet=\"100\" allin-or-fold=\"false\" "
    "straddle=\"true\" num-restraddle=\"1\" run-it-twice=\"rit.always-on\" ante-in-bb=\"0.2\" "
    "ante-type=\"ant.ante-before-blinds\"/>\n"
    "    </mixed-game>\n";

void warnReset(const char* message, const CXmlElem& element)
{
    VEX_LOG_WARN(s_logger(), message << element.attribute("type").value() << ", pot="
                                   << element.attribute("pot-type").value());
}

} // namespace

Game CMixedGamesConfig::readGame(const CXmlElem& element)
{
    Game game;
    game.gameType = gameTypeConverter().findByKey(element.attribute("type").value()).value;
    game.potType = potTypeConverter().findByKey(element.attribute("pot-type").value()).value;
    if (element.hasAttribute("low-bet"))
        game.lowBet = CSectionConfig::attrToInt64(element.attribute("low-bet"));
    if (element.hasAttribute("cap-in-bb"))
        game.capInBB = CSectionConfig::attrToInt64(element.attribute("cap-in-bb"));
    // The rules judge the game type and pot type as the game's own parameters hold them.
    const CGameParameters parameters = game.lowBet > 0
                                           ? CGameParameters(game.gameType, game.potType, game.lowBet, 2 * game.lowBet,
                                                             0, -1.0)
                                           : CGameParameters(game.gameType, game.potType, 100, 200, 0, -1.0);
    const std::int32_t type = parameters.gameType;
    const std::int32_t pot = parameters.potType;
    if (element.hasAttribute("allin-or-fold")) {
        game.allinOrFold = CSectionConfig::attrToBool(element.attribute("allin-or-fold"));
        if (game.allinOrFold && !kAllinOrFoldGames.count(type)) {
            game.allinOrFold = false;
            warnReset("Allin or fold used for unsupported mixed game: type=", element);
        }
    }
    if (element.hasAttribute("straddle")) {
        game.straddle = CSectionConfig::attrToBool(element.attribute("straddle"));
        if (game.straddle && !kStraddleGames.count(type)) {
            game.straddle = false;
            warnReset("Straddle used for unsupported mixed game: type=", element);
        }
    }
    if (element.hasAttribute("num-restraddle")) {
        game.numRestraddle = CSectionConfig::attrToUInt32(element.attribute("num-restraddle"));
        if (!game.straddle) {
            game.numRestraddle = 0;
            warnReset("numRestraddle used without straddle: type=", element);
        }
    }
    if (element.hasAttribute("run-it-twice")) {
        game.runItTwiceMode =
            static_cast<std::uint8_t>(runItTwiceModeConverter().findByKey(element.attribute("run-it-twice").value()).value);
        if (game.runItTwiceMode != kRunItTwiceOff && !(kRunItTwiceGames.count(type) && (pot == 85 || pot == 80))) {
            game.runItTwiceMode = kRunItTwiceOff;
            warnReset("runItTwiceMode used for unsupported mixed game: type=", element);
        }
    }
    if (element.hasAttribute("ante-in-bb"))
        game.anteInBB = CSectionConfig::attrToDouble(element.attribute("ante-in-bb"));
    if (element.hasAttribute("ante-type"))
        game.anteType = anteTypeConverter().findByKey(element.attribute("ante-type").value()).value;
    return game;
}

void CMixedGamesConfig::configure(const CXmlElem& element)
{
    m_mixedGames.clear();
    if (element.isNull())
        throw vex::base::xml::EXmlNullNode();
    for (CXmlElem mixed = element.firstChildElement(); !mixed.isNull(); mixed = mixed.nextSiblingElement()) {
        if (mixed.name() != "mixed-game")
            continue;
        MixedGame entry;
        entry.name = mixed.attribute("name").value();
        for (CXmlElem game = mixed.firstChildElement(); !game.isNull(); game = game.nextSiblingElement()) {
            if (game.name() == "game")
                entry.games.push_back(readGame(game));
        }
        m_mixedGames.push_back(std::move(entry));
    }
}

void CMixedGamesConfig::save(CXmlWriter& writer)
{
    for (const MixedGame& mixed : m_mixedGames) {
        writer.writeStartElement("mixed-game");
        writer.writeAttribute("name", mixed.name);
        for (const Game& g : mixed.games) {
            writer.writeStartElement("game");
            writer.writeAttribute("type", gameTypeConverter().findByValue(g.gameType).key);
            writer.writeAttribute("pot-type", potTypeConverter().findByValue(g.potType).key);
            if (g.lowBet > 0)
                writer.writeAttribute("low-bet", CStringUtf8::fromInt64(g.lowBet));
            if (g.capInBB > 0)
                writer.writeAttribute("cap-in-bb", CStringUtf8::fromInt64(g.capInBB));
            if (g.allinOrFold)
                writer.writeAttribute("allin-or-fold", "true");
            if (g.straddle)
                writer.writeAttribute("straddle", "true");
            if (g.numRestraddle != 0)
                writer.writeAttribute("num-restraddle", CStringUtf8::fromUInt32(g.numRestraddle));
            if (g.runItTwiceMode != kRunItTwiceOff)
                writer.writeAttribute("run-it-twice", runItTwiceModeConverter().findByValue(g.runItTwiceMode).key);
            if (g.anteInBB > 0)
                writer.writeAttribute("ante-in-bb", CStringUtf8::fromDouble(g.anteInBB));
            if (g.anteType != kAnteNone)
                writer.writeAttribute("ante-type", anteTypeConverter().findByValue(g.anteType).key);
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeComment(kExample);
}

const CMixedGamesConfig::MixedGame* CMixedGamesConfig::find(const CStringUtf8& name) const
{
    for (const MixedGame& mixed : m_mixedGames) {
        if (mixed.name == name)
            return &mixed;
    }
    return nullptr;
}

bool CMixedGamesConfig::containsGameType(const CStringUtf8& name, const std::set<int>& gameTypes) const
{
    const MixedGame* mixed = find(name);
    if (!mixed)
        return false;
    for (const Game& game : mixed->games) {
        if (gameTypes.count(game.gameType))
            return true;
    }
    return false;
}

bool CMixedGamesConfig::containsGameType(const CStringUtf8& name, const std::set<int>& gameTypes,
                                         std::int32_t potType) const
{
    const MixedGame* mixed = find(name);
    if (!mixed)
        return false;
    for (const Game& game : mixed->games) {
        if (gameTypes.count(game.gameType))
            return potType == 0 || game.potType == potType;
    }
    return false;
}

std::vector<Game> CMixedGamesConfig::getGames(const CStringUtf8& name) const
{
    const MixedGame* mixed = find(name);
    return mixed ? mixed->games : std::vector<Game>();
}

bool CMixedGamesConfig::parseGamesText(const CStringUtf8& text, std::vector<Game>& games)
{
    games.clear();
    const std::vector<CStringUtf8> tokens = text.replace(';', ' ').split(" ");
    try {
        for (std::size_t i = 0; i + 3 <= tokens.size(); i += 3) {
            Game game;
            const std::vector<CStringUtf8> stake = tokens[i + 2].split("_");
            game.lowBet = static_cast<std::int64_t>((stake.empty() ? CStringUtf8() : stake[0]).toUInt64(10));
            game.anteInBB = stake.size() > 1 ? stake[1].toFloat() : 0.0;
            game.potType = tokens[i + 1].toInt32(10);
            game.gameType = tokens[i].toInt32(10);
            games.push_back(game);
        }
    } catch (const vex::base::EConversionException&) {
        return false;
    }
    return true;
}

} // namespace Poker
