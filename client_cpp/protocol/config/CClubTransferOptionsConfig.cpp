#include "protocol/config/CClubTransferOptionsConfig.h"

#include "base/Exceptions.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"
#include "protocol/converters/ClubAndConfigTables.h"

#include <set>

namespace Poker {

using vex::base::xml::CXmlElem;

void CClubTransferOptionsConfig::configure(const CXmlElem& element)
{
    m_options.clear();
    if (element.isNull())
        throw vex::base::xml::EXmlNullNode();
    std::set<char> transfers;
    std::set<char> claimBacks;
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.name() != "option-entry")
            continue;
        Entry entry;
        entry.option = static_cast<char>(clubTransferOptionConverter().findByKey(child.attribute("option-type").value()).value);
        entry.direction =
            static_cast<char>(clubTransferDirectionConverter().findByKey(child.attribute("direction").value()).value);
        if (entry.direction == 'A' && !transfers.insert(entry.option).second)
            throw vex::base::ELogicError("club transfer options can not repeated");
        if (entry.direction == 'C' && !claimBacks.insert(entry.option).second)
            throw vex::base::ELogicError("club claim back options can not repeated");
        m_options.push_back(entry);
    }
}

void CClubTransferOptionsConfig::save(vex::base::xml::CXmlWriter& writer)
{
    for (const Entry& entry : m_options) {
        writer.writeStartElement("option-entry");
        writer.writeAttribute("option-type", clubTransferOptionConverter().findByValue(entry.option).key);
        writer.writeAttribute("direction", clubTransferDirectionConverter().findByValue(entry.direction).key);
        writer.writeEndElement();
    }
}

} // namespace Poker
