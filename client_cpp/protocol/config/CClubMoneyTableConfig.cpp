#include "protocol/config/CClubMoneyTableConfig.h"

#include "base/Exceptions.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"
#include "protocol/config/CSectionConfig.h"
#include "protocol/converters/ClubAndConfigTables.h"
#include "protocol/money/MoneyTables.h"

#include <set>

namespace Poker {

using vex::base::CStringUtf8;
using vex::base::xml::CXmlElem;

void CClubMoneyTableConfig::append(const ClubMoneyEntry& entry)
{
    m_entries.push_back(entry);
    m_moneyTypeByClubMoneyType[entry.clubMoneyType] = entry.moneyType;
}

void CClubMoneyTableConfig::configure(const CXmlElem& element)
{
    m_entries.clear();
    m_moneyTypeByClubMoneyType.clear();
    std::set<std::int32_t> moneyTypes;
    std::set<char> clubMoneyTypes;
    if (element.isNull())
        throw vex::base::xml::EXmlNullNode();
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.name() != "club-money-entry")
            continue;
        ClubMoneyEntry entry;
        entry.moneyType = moneyTypeConverter().findByKey(child.attribute("money-type").value()).value;
        if (!moneyTypes.insert(entry.moneyType).second)
            throw vex::base::ELogicError("money types can not repeated");
        entry.clubMoneyType =
            static_cast<char>(clubMoneyTypeConverter().findByKey(child.attribute("club-money-type").value()).value);
        if (!clubMoneyTypes.insert(entry.clubMoneyType).second)
            throw vex::base::ELogicError("club money types can not repeated");
        entry.clubCreation = CSectionConfig::attrToBool(child.attribute("club-creation"));
        entry.clubCreationAmount = CSectionConfig::attrToUInt32(child.attribute("club-creation-amount"));
        entry.unionCreation = CSectionConfig::attrToBool(child.attribute("union-creation"));
        entry.unionCreationAmount = CSectionConfig::attrToUInt32(child.attribute("union-creation-amount"));
        if (child.hasAttribute("custom-alias"))
            entry.customAlias = child.attribute("custom-alias").value();
        append(entry);
    }
}

void CClubMoneyTableConfig::setDefault()
{
    m_entries.clear();
    m_moneyTypeByClubMoneyType.clear();
    append({'}', 'D', true, 7300, true, 7350, {}});
    append({'[', 'C', true, 8400, true, 8450, {}});
    append({']', 'X', false, 0, false, 0, {}});
    append({'|', 'A', false, 0, false, 0, {}});
    append({'~', 'F', false, 0, false, 0, {}});
}

void CClubMoneyTableConfig::save(vex::base::xml::CXmlWriter& writer)
{
    for (const ClubMoneyEntry& entry : m_entries) {
        writer.writeStartElement("club-money-entry");
        writer.writeAttribute("money-type", moneyTypeConverter().findByValue(entry.moneyType).key);
        writer.writeAttribute("club-money-type", clubMoneyTypeConverter().findByValue(entry.clubMoneyType).key);
        writer.writeAttribute("club-creation", entry.clubCreation ? "true" : "false");
        writer.writeAttribute("club-creation-amount", CStringUtf8::fromInt64(entry.clubCreationAmount));
        writer.writeAttribute("union-creation", entry.unionCreation ? "true" : "false");
        writer.writeAttribute("union-creation-amount", CStringUtf8::fromInt64(entry.unionCreationAmount));
        if (!entry.customAlias.empty())
            writer.writeAttribute("custom-alias", entry.customAlias);
        writer.writeEndElement();
    }
}

std::int32_t CClubMoneyTableConfig::getMoneyType(char clubMoneyType) const
{
    const auto found = m_moneyTypeByClubMoneyType.find(clubMoneyType);
    return found == m_moneyTypeByClubMoneyType.end() ? '_' : found->second;
}

} // namespace Poker
