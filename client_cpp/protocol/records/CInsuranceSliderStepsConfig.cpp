#include "protocol/records/CInsuranceSliderStepsConfig.h"

#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"

namespace Poker {

using vex::base::CStringUtf8;

void CInsuranceSliderStepsConfig::configure(const vex::base::xml::CXmlElem& element)
{
    for (const auto& item : element.children("item"))
        m_entries.push_back({item.attribute("min").value().toInt64(10), item.attribute("max").value().toInt64(10),
                             item.attribute("step").value().toInt64(10)});
}

void CInsuranceSliderStepsConfig::save(vex::base::xml::CXmlWriter& writer)
{
    for (const auto& entry : m_entries) {
        writer.writeStartElement("item");
        writer.writeAttribute("min", CStringUtf8().appendInt64(entry.min));
        writer.writeAttribute("max", CStringUtf8().appendInt64(entry.max));
        writer.writeAttribute("step", CStringUtf8().appendInt64(entry.step));
        writer.writeEndElement();
    }
}

Funds CInsuranceSliderStepsConfig::stepFor(Funds amount) const
{
    for (const auto& entry : m_entries)
        if (entry.min <= amount && amount <= entry.max)
            return entry.step;
    return 0;
}

} // namespace Poker
