#include "protocol/records/CInsurancePlayersConfig.h"

#include "base/EException.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"

namespace Poker {

using vex::base::CStringUtf8;
using vex::base::xml::CXmlElem;

namespace {

std::uint32_t propertyValue(const CXmlElem& players, const char* name)
{
    return players.childByAttribute("property-uint", "name", name, true).attribute("value").value().toUInt32(10);
}

void writeProperty(vex::base::xml::CXmlWriter& writer, const char* name, std::uint32_t value)
{
    writer.writeStartElement("property-uint");
    writer.writeAttribute("name", name);
    writer.writeAttribute("value", CStringUtf8().appendUInt64(value));
    writer.writeEndElement();
}

} // namespace

void CInsurancePlayersConfig::configure(const CXmlElem& element)
{
    m_entries.clear();
    const CXmlElem list = element.hasChild("player-table") ? element.child("player-table") : element;
    for (const CXmlElem& players : list.children("players")) {
        Entry entry;
        entry.numPlayers = players.attribute("num").value().toUInt32(10);
        // A missing or bad property keeps its default and those after it.
        try {
            entry.maxUsedOuts = propertyValue(players, "MaxUsedOuts");
            entry.maxAllowedPots = propertyValue(players, "MaxAllowedPots");
        } catch (const vex::base::EException&) {
        }
        m_entries.push_back(entry);
    }
}

void CInsurancePlayersConfig::setDefault() { m_entries = {{2, 14, 1}, {3, 14, 1}}; }

void CInsurancePlayersConfig::save(vex::base::xml::CXmlWriter& writer)
{
    writer.writeStartElement("player-table");
    for (const auto& entry : m_entries) {
        writer.writeStartElement("players");
        writer.writeAttribute("num", CStringUtf8().appendUInt64(entry.numPlayers));
        writeProperty(writer, "MaxUsedOuts", entry.maxUsedOuts);
        writeProperty(writer, "MaxAllowedPots", entry.maxAllowedPots);
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

std::uint32_t CInsurancePlayersConfig::maxUsedOutsFor(std::uint32_t numPlayers) const
{
    for (const auto& entry : m_entries)
        if (entry.numPlayers == numPlayers)
            return entry.maxUsedOuts;
    return 0;
}

} // namespace Poker
