#include "protocol/config/CChineseTableCashConfig.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"
#include "protocol/config/CashRanges.h"

namespace Poker {

using vex::base::CStringUtf8;
using vex::base::ELogicError;
using vex::base::format;

void CChineseTableCashConfig::configure(const CXmlElem& element)
{
    CChineseTableCashConfig copy(*this);
    copy.cashEntries.clear();
    if (element.isNull())
        throw vex::base::xml::EXmlNullNode();
    copy.defaultMinUnits = attrToDouble(element.attribute("default-min-units"));
    copy.defaultMaxUnits = attrToDouble(element.attribute("default-max-units"));
    copy.name = element.hasAttribute("name") ? element.attribute("name").value() : CStringUtf8("Default");
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.name() != "cash-entry")
            continue;
        CashEntry e;
        e.unitCostFrom = attrToInt64(child.attribute("unit-cost-from"));
        e.unitCostTo = attrToInt64(child.attribute("unit-cost-to"));
        e.minUnits = attrToDouble(child.attribute("min-units"));
        e.maxUnits = attrToDouble(child.attribute("max-units"));
        // Chinese entries have no pot type; the messages show the attribute when a server sends one
        // and an empty text otherwise, so that the real fault is reported, not a missing attribute.
        const CStringUtf8 pot = child.hasAttribute("pot-type") ? child.attribute("pot-type").value() : CStringUtf8();
        if (e.unitCostFrom > e.unitCostTo)
            throw ELogicError(format("Chinese table cash config. unitCostFrom can not be greater unitCostTo: name=%1, "
                                     "potType=%2, unitCostFrom=%3, unitCostTo=%4",
                                     copy.name, pot, e.unitCostFrom, e.unitCostTo));
        if (e.minUnits > e.maxUnits)
            throw ELogicError(format("Chinese table cash config. MinUnits  must be less maxUnits: name=%1, potType=%2, "
                                     "unitCostFrom=%3, unitCostTo=%4, minUnits=%5, maxUnits=%6",
                                     copy.name, pot, e.unitCostFrom, e.unitCostTo, CStringUtf8::fromDouble(e.minUnits),
                                     CStringUtf8::fromDouble(e.maxUnits)));
        cash::mergeEntry(
            copy.cashEntries, e, [](const CashEntry& x) { return std::pair(x.unitCostFrom, x.unitCostTo); },
            [](const CashEntry&, const CashEntry&) { return true; },
            [&](const CashEntry& earlier) {
                throw ELogicError(format("Chinese table cash config. Found intersected BB ranges: name=%1, potType=%2, "
                                         "unitCostFrom1=%3, unitCostTo1=%4, unitCostFrom2=%5, unitCostTo2=%6",
                                         copy.name, pot, e.unitCostFrom, e.unitCostTo, earlier.unitCostFrom,
                                         earlier.unitCostTo));
            });
    }
    *this = std::move(copy);
}

void CChineseTableCashConfig::save(CXmlWriter& writer)
{
    writer.writeAttribute("name", name);
    writer.writeAttribute("default-min-units", CStringUtf8::fromDouble(defaultMinUnits));
    writer.writeAttribute("default-max-units", CStringUtf8::fromDouble(defaultMaxUnits));
    for (const CashEntry& e : cashEntries) {
        writer.writeStartElement("cash-entry");
        writer.writeAttribute("unit-cost-from", CStringUtf8::fromInt64(e.unitCostFrom));
        writer.writeAttribute("unit-cost-to", CStringUtf8::fromInt64(e.unitCostTo));
        writer.writeAttribute("min-units", CStringUtf8::fromDouble(e.minUnits));
        writer.writeAttribute("max-units", CStringUtf8::fromDouble(e.maxUnits));
        writer.writeEndElement();
    }
}

} // namespace Poker
