#include "protocol/config/CAllinOrFoldTableCashConfig.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"
#include "protocol/config/CashRanges.h"
#include "protocol/converters/GameEnumTables.h"

namespace Poker {

using vex::base::CStringUtf8;
using vex::base::ELogicError;
using vex::base::format;

void CAllinOrFoldTableCashConfig::configure(const CXmlElem& element)
{
    CAllinOrFoldTableCashConfig copy(*this);
    copy.cashEntries.clear();
    if (element.isNull())
        throw vex::base::xml::EXmlNullNode();
    copy.defaultRate = attrToDouble(element.attribute("default-rate"));
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.name() != "cash-entry")
            continue;
        CashEntry e;
        const CStringUtf8 pot = child.attribute("pot-type").value();
        e.potType = potTypeConverter().findByKey(pot).value;
        e.bbFrom = attrToInt64(child.attribute("bb-from"));
        e.bbTo = attrToInt64(child.attribute("bb-to"));
        e.rate = attrToDouble(child.attribute("rate"));
        if (e.bbFrom > e.bbTo)
            throw ELogicError(format("AllinOrFold cash config. BBFrom can not be greater BBTo: potType=%1, bbFrom=%2, "
                                     "bbTo=%3",
                                     pot, e.bbFrom, e.bbTo));
        if (e.rate == 0.0)
            throw ELogicError(format("AllinOrFold cash config. Rate must be non-zero: potType=%1, bbFrom=%2, bbTo=%3",
                                     pot, e.bbFrom, e.bbTo));
        cash::mergeEntry(
            copy.cashEntries, e, [](const CashEntry& x) { return std::pair(x.bbFrom, x.bbTo); },
            [](const CashEntry& a, const CashEntry& b) { return a.potType == b.potType; },
            [&](const CashEntry& earlier) {
                throw ELogicError(format("AllinOrFold cash config. Found intersected BB ranges: potType=%1, "
                                         "bbFrom1=%2, bbTo1=%3, bbFrom2=%4, bbTo2=%5",
                                         pot, e.bbFrom, e.bbTo, earlier.bbFrom, earlier.bbTo));
            });
    }
    *this = std::move(copy);
}

void CAllinOrFoldTableCashConfig::save(CXmlWriter& writer)
{
    writer.writeAttribute("default-rate", CStringUtf8::fromDouble(defaultRate));
    for (const CashEntry& e : cashEntries) {
        writer.writeStartElement("cash-entry");
        writer.writeAttribute("pot-type", potTypeConverter().findByValue(e.potType).key);
        writer.writeAttribute("bb-from", CStringUtf8::fromInt64(e.bbFrom));
        writer.writeAttribute("bb-to", CStringUtf8::fromInt64(e.bbTo));
        writer.writeAttribute("rate", CStringUtf8::fromDouble(e.rate));
        writer.writeEndElement();
    }
}

} // namespace Poker
