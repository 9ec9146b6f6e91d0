#include "protocol/records/CInsuranceOdds.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "protocol/converters/GameTypeTables.h"

namespace Poker {

using vex::base::CStringUtf8;
using vex::base::xml::CXmlElem;

namespace {

// The wrapper element is optional: older documents hold the entries directly.
CXmlElem tableElement(const CXmlElem& element, const char* wrapper)
{
    return element.hasChild(wrapper) ? element.child(wrapper) : element;
}

CInsuranceOdds::OutsOdds readOutsOdds(const CXmlElem& odds)
{
    CInsuranceOdds::OutsOdds outsOdds;
    for (const CXmlElem& item : odds.children("item")) {
        const std::uint32_t outs = item.attribute("outs").value().toUInt32(10);
        // Stored as the single-precision value the server's tables hold.
        outsOdds[outs] = static_cast<double>(static_cast<float>(item.attribute("odds").value().toFloat()));
    }
    return outsOdds;
}

} // namespace

void CInsuranceOdds::configure(const CXmlElem& element)
{
    m_table.clear();
    const CXmlElem table = tableElement(element, "odds-table");
    for (const CXmlElem& odds : table.children("odds")) {
        const CStringUtf8 gameTypeKey = odds.attribute("game-type").value();
        const std::int32_t gameType = gameTypeConverter().findByKey(gameTypeKey).value;
        if (gameType == 0)
            throw vex::base::ELogicError(vex::base::format("Unknown game type '%1' in odds", gameTypeKey));
        const bool allInOrFold = odds.hasAttribute("allin-or-fold") && odds.attribute("allin-or-fold").value() == "true";
        m_table[{gameType, allInOrFold}] = readOutsOdds(odds);
    }
}

void CInsuranceOdds::setDefault() { m_table.clear(); }

void CInsuranceOdds::save(vex::base::xml::CXmlWriter& writer)
{
    writer.writeStartElement("odds-table");
    for (const auto& [key, outsOdds] : m_table) {
        writer.writeStartElement("odds");
        writer.writeAttribute("game-type", gameTypeConverter().findByValue(key.first).key);
        if (key.second)
            writer.writeAttribute("allin-or-fold", "true");
        for (const auto& [outs, odds] : outsOdds) {
            writer.writeStartElement("item");
            writer.writeAttribute("outs", CStringUtf8().appendUInt64(outs));
            writer.writeAttribute("odds", CStringUtf8::fromDouble(odds, -1));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

double CInsuranceOdds::oddsFor(std::int32_t gameType, std::uint32_t outs, bool allInOrFold) const
{
    const auto entry = m_table.find({gameType, allInOrFold});
    if (entry == m_table.end() || outs == 0)
        return -1.0;
    // The largest configured count that is not above the asked one.
    auto it = entry->second.upper_bound(outs);
    if (it == entry->second.begin())
        return -1.0;
    return std::prev(it)->second;
}

} // namespace Poker
