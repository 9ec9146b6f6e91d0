#include "protocol/config/CRummyGameConfig.h"

#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"
#include "protocol/config/CSectionConfig.h"
#include "protocol/converters/GameEnumTables.h"
#include "protocol/converters/GameTypeTables.h"
#include "protocol/records/CTableInfo.h"

#include <algorithm>

namespace Poker {

using vex::base::CStringUtf8;
using vex::base::xml::CXmlElem;
using vex::base::xml::CXmlWriter;
using Values = CRummyGameConfig::PropertyValues;

namespace {

struct PropertyRow {
    const char* name;
    bool flag;
    std::uint32_t builtIn;
};

// In the order of the Property enumeration.
constexpr PropertyRow kProperties[] = {
    {"InitialDropPenaltyPoints", false, 20},
    {"MiddleDropPenaltyPoints", false, 40},
    {"FullCountPoints", false, 80},
    {"WrongDeclarePoints", false, 80},
    {"MaxTimeoutActionsBeforeDrop", false, 3},
    {"MaxDisconnectActionsBeforeDrop", false, 3},
    {"NumSitOutDealsBeforeStandup", false, 2},
    {"MaxTieBreakerDeals", false, 0},
    {"SplitThresholdPoints", false, 0},
    {"ManualSplitSumPoints", false, 0},
    {"EnableManualDropAction", true, 1},
    {"MinPointsForDisableManualDropAction", false, 0},
    {"IncludeOnlyWaitPlayersTablesInPlayNow", true, 0},
    {"RequireParticipationConfirmation", true, 0},
    {"DealerMakeFirstMove", true, 0},
    {"NumHandsBetweenToss", false, 0},
    {"EnableSeatsTossOnlyOnBatchStart", true, 1},
    {"CardAmountForSet", false, 5},
};
static_assert(std::size(kProperties) == CRummyGameConfig::PropertyCount);

// The order in which `save` writes the values.
using P = CRummyGameConfig::Property;
constexpr P kSaveOrder[] = {
    P(0), P(1), P(17), P(10), P(2), P(3), P(4), P(5), P(6), P(7), P(8), P(9), P(11), P(12), P(13), P(14), P(15), P(16),
};

constexpr std::int32_t kDealsRummy = 86;
constexpr std::int32_t kPoolRummy = 87;

template <class T>
bool excludes(const std::vector<T>& list, T value)
{
    return !list.empty() && std::find(list.begin(), list.end(), value) == list.end();
}

// The pieces of an optional comma list, trimmed; an absent attribute gives none.
std::vector<CStringUtf8> piecesOf(const CXmlElem& element, const char* attribute)
{
    std::vector<CStringUtf8> pieces;
    if (!element.hasAttribute(attribute))
        return pieces;
    for (const CStringUtf8& piece : element.attribute(attribute).value().split(","))
        pieces.push_back(piece.trim());
    return pieces;
}

CStringUtf8 joined(const std::vector<CStringUtf8>& texts)
{
    CStringUtf8 out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i)
            out.append(',');
        out.append(texts[i]);
    }
    return out;
}

CRummyGameConfig::Option builtInOption(CRummyGameConfig::Criteria criteria,
                                       std::initializer_list<std::pair<CRummyGameConfig::Property, std::uint32_t>> set)
{
    CRummyGameConfig::Option option{std::move(criteria), {}};
    for (const auto& [property, value] : set)
        option.values.set(property, value);
    return option;
}

} // namespace

const char* Values::nameOf(Property p) { return kProperties[p].name; }
bool Values::isFlag(Property p) { return kProperties[p].flag; }

void Values::setDefault()
{
    for (std::size_t i = 0; i < PropertyCount; ++i)
        m_values[i] = kProperties[i].builtIn;
}

void Values::configure(const CXmlElem& element)
{
    for (std::size_t i = 0; i < PropertyCount; ++i) {
        const PropertyRow& row = kProperties[i];
        if (row.flag && CSectionConfig::hasBool(element, row.name))
            m_values[i] = CSectionConfig::readBool(element, row.name, row.builtIn != 0) ? 1u : 0u;
        else if (!row.flag && CSectionConfig::hasUInt(element, row.name))
            m_values[i] = CSectionConfig::readUInt(element, row.name, row.builtIn);
    }
}

void Values::save(CXmlWriter& writer)
{
    for (Property p : kSaveOrder) {
        if (!m_values[p])
            continue;
        if (kProperties[p].flag)
            CSectionConfig::writeBool(writer, kProperties[p].name, *m_values[p] != 0);
        else
            CSectionConfig::writeUInt(writer, kProperties[p].name, *m_values[p]);
    }
}

void Values::overlay(const PropertyValues& other)
{
    for (std::size_t i = 0; i < PropertyCount; ++i) {
        if (other.m_values[i])
            m_values[i] = other.m_values[i];
    }
}

void CRummyGameConfig::setDefault()
{
    Option all;
    all.values.setDefault();
    m_options = {
        all,
        builtInOption({{kPoolRummy}, {}, {}, {1}, {}}, {{SplitThresholdPoints, 80}, {ManualSplitSumPoints, 61}}),
        builtInOption({{kPoolRummy}, {}, {}, {2}, {}},
                      {{InitialDropPenaltyPoints, 25}, {MiddleDropPenaltyPoints, 50}, {SplitThresholdPoints, 175},
                       {ManualSplitSumPoints, 151}}),
        builtInOption({{kDealsRummy}, {}, {false}, {}, {}}, {{EnableManualDropAction, 0}}),
        builtInOption({{kDealsRummy}, {}, {}, {}, {}},
                      {{MaxTimeoutActionsBeforeDrop, 15}, {MaxDisconnectActionsBeforeDrop, 15}, {MaxTieBreakerDeals, 1}}),
        builtInOption({{}, {}, {true}, {}, {}},
                      {{MaxTimeoutActionsBeforeDrop, 2}, {MaxDisconnectActionsBeforeDrop, 2},
                       {NumSitOutDealsBeforeStandup, 0}}),
        builtInOption({{kDealsRummy, kPoolRummy}, {}, {false}, {}, {}}, {{RequireParticipationConfirmation, 1}}),
        builtInOption({{63, 64}, {}, {}, {}, {}},
                      {{FullCountPoints, 20}, {InitialDropPenaltyPoints, 0}, {MiddleDropPenaltyPoints, 0},
                       {WrongDeclarePoints, 0}}),
    };
}

void CRummyGameConfig::configure(const CXmlElem& element)
{
    if (element.isNull())
        throw vex::base::xml::EXmlNullNode();
    std::vector<Option> options(1);
    options[0].values.setDefault();
    options[0].values.configure(element);
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.name() != "option")
            continue;
        Option option;
        for (const CStringUtf8& piece : piecesOf(child, "game-type"))
            option.criteria.gameTypes.push_back(gameTypeConverter().findByKey(piece).value);
        for (const CStringUtf8& piece : piecesOf(child, "num-seats"))
            option.criteria.numSeats.push_back(piece.toUInt32(10));
        for (const CStringUtf8& piece : piecesOf(child, "num-deals"))
            option.criteria.numDeals.push_back(piece.toUInt32(10));
        for (const CStringUtf8& piece : piecesOf(child, "pool-type"))
            option.criteria.poolTypes.push_back(rummyPoolTypeConverter().findByKey(piece).value);
        for (const CStringUtf8& piece : piecesOf(child, "tournament"))
            option.criteria.tournament.push_back(piece == "true");
        option.values.configure(child);
        options.push_back(std::move(option));
    }
    m_options = std::move(options);
}

void CRummyGameConfig::save(CXmlWriter& writer)
{
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        Option& option = m_options[i];
        if (i == 0) {
            option.values.save(writer);
            continue;
        }
        const Criteria& c = option.criteria;
        writer.writeStartElement("option");
        std::vector<CStringUtf8> texts;
        auto writeList = [&](const char* attribute) {
            if (!texts.empty())
                writer.writeAttribute(attribute, joined(texts));
            texts.clear();
        };
        for (std::int32_t v : c.gameTypes)
            texts.push_back(gameTypeConverter().findByValue(v).key);
        writeList("game-type");
        for (std::uint32_t v : c.numSeats)
            texts.push_back(CStringUtf8::fromUInt32(v));
        writeList("num-seats");
        for (std::uint32_t v : c.numDeals)
            texts.push_back(CStringUtf8::fromUInt32(v));
        writeList("num-deals");
        for (std::int32_t v : c.poolTypes)
            texts.push_back(rummyPoolTypeConverter().findByValue(v).key);
        writeList("pool-type");
        for (bool v : c.tournament)
            texts.emplace_back(v ? "true" : "false");
        writeList("tournament");
        option.values.save(writer);
        writer.writeEndElement();
    }
}

Values CRummyGameConfig::propertiesFor(std::int32_t gameType, std::uint64_t numSeats, bool tournament,
                                       std::uint64_t numDeals, std::int32_t poolType) const
{
    PropertyValues result;
    result.setDefault();
    for (const Option& option : m_options) {
        const Criteria& c = option.criteria;
        const bool skip =
            excludes(c.gameTypes, gameType) ||
            (!c.numSeats.empty() &&
             std::none_of(c.numSeats.begin(), c.numSeats.end(), [&](std::uint32_t n) { return n == numSeats; })) ||
            excludes(c.tournament, tournament) ||
            (gameType == kDealsRummy && !c.numDeals.empty() &&
             std::none_of(c.numDeals.begin(), c.numDeals.end(), [&](std::uint32_t n) { return n == numDeals; })) ||
            (gameType == kPoolRummy && excludes(c.poolTypes, poolType));
        if (!skip)
            result.overlay(option.values);
    }
    return result;
}

Values CRummyGameConfig::propertiesFor(const CTableInfo& table) const
{
    return propertiesFor(table.gameType, table.maxPlayers, table.tournamentId != 0, table.rummyNumDeals,
                         table.rummyPoolType);
}

} // namespace Poker
