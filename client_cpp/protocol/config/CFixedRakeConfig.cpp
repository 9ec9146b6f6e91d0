#include "protocol/config/CFixedRakeConfig.h"

#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"
#include "protocol/config/CSectionConfig.h"

namespace Poker {

using vex::base::CStringUtf8;
using vex::base::xml::CXmlElem;

void CFixedRakeConfig::configure(const CXmlElem& element)
{
    CFixedRakeConfig read;
    if (element.isNull())
        throw vex::base::xml::EXmlNullNode();
    read.m_defaultRakePart = CSectionConfig::attrToDouble(element.attribute("default-rake-part"));
    read.m_defaultCapPartMin = CSectionConfig::readFloatAttribute(element, "default-cap-part-min", 0.0);
    const double olderCapMax = CSectionConfig::readFloatAttribute(element, "default-cap-part", 0.0);
    read.m_defaultCapPartMax = CSectionConfig::readFloatAttribute(element, "default-cap-part-max", olderCapMax);
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const CStringUtf8 tag = child.name();
        if (tag == "rake-entry") {
            RakeEntry entry;
            entry.playersMin = CSectionConfig::attrToUInt32(child.attribute("players-min"));
            entry.playersMax = CSectionConfig::attrToUInt32(child.attribute("players-max"));
            entry.rakePart = CSectionConfig::attrToDouble(child.attribute("rake-part"));
            read.m_rakeEntries.push_back(entry);
        } else if (tag == "cap-entry") {
            CapEntry entry;
            entry.lowBetMin = CSectionConfig::attrToInt64(child.attribute("low-bet-min"));
            entry.lowBetMax = CSectionConfig::attrToInt64(child.attribute("low-bet-max"));
            entry.capPartMin = CSectionConfig::readFloatAttribute(child, "cap-part-min", read.m_defaultCapPartMin);
            const double capPart = CSectionConfig::readFloatAttribute(child, "cap-part", read.m_defaultCapPartMax);
            entry.capPartMax = CSectionConfig::readFloatAttribute(child, "cap-part-max", capPart);
            read.m_capEntries.push_back(entry);
        }
    }
    *this = std::move(read);
}

void CFixedRakeConfig::save(vex::base::xml::CXmlWriter& writer)
{
    writer.writeAttribute("default-rake-part", CStringUtf8::fromDouble(m_defaultRakePart));
    writer.writeAttribute("default-cap-part-min", CStringUtf8::fromDouble(m_defaultCapPartMin));
    writer.writeAttribute("default-cap-part-max", CStringUtf8::fromDouble(m_defaultCapPartMax));
    for (const RakeEntry& entry : m_rakeEntries) {
        writer.writeStartElement("rake-entry");
        writer.writeAttribute("players-min", CStringUtf8::fromUInt32(entry.playersMin));
        writer.writeAttribute("players-max", CStringUtf8::fromUInt32(entry.playersMax));
        writer.writeAttribute("rake-part", CStringUtf8::fromDouble(entry.rakePart));
        writer.writeEndElement();
    }
    for (const CapEntry& entry : m_capEntries) {
        writer.writeStartElement("cap-entry");
        writer.writeAttribute("low-bet-min", CStringUtf8::fromInt64(entry.lowBetMin));
        writer.writeAttribute("low-bet-max", CStringUtf8::fromInt64(entry.lowBetMax));
        writer.writeAttribute("cap-part-min", CStringUtf8::fromDouble(entry.capPartMin));
        writer.writeAttribute("cap-part-max", CStringUtf8::fromDouble(entry.capPartMax));
        writer.writeEndElement();
    }
}

} // namespace Poker
