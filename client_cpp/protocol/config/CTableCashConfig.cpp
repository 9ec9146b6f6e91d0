#include "protocol/config/CTableCashConfig.h"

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

void CTableCashConfig::configure(const CXmlElem& element)
{
    CTableCashConfig copy(*this);
    copy.cashEntries.clear();
    if (element.isNull())
        throw vex::base::xml::EXmlNullNode();
    copy.defaultMinRate = attrToDouble(element.attribute("default-min-rate"));
    copy.defaultMaxRate = attrToDouble(element.attribute("default-max-rate"));
    copy.defaultSuggestRate = element.hasAttribute("default-suggest-rate")
                                  ? attrToDouble(element.attribute("default-suggest-rate"))
                                  : copy.defaultMinRate;
    copy.name = element.hasAttribute("name") ? element.attribute("name").value() : CStringUtf8("Default");
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.name() != "cash-entry")
            continue;
        CashEntry e;
        e.potType = potTypeConverter().findByKey(child.attribute("pot-type").value()).value;
        e.bbFrom = attrToInt64(child.attribute("bb-from"));
        e.bbTo = attrToInt64(child.attribute("bb-to"));
        e.minRate = attrToDouble(child.attribute("min-rate"));
        e.maxRate = attrToDouble(child.attribute("max-rate"));
        e.suggestRate = child.hasAttribute("suggest-rate") ? attrToDouble(child.attribute("suggest-rate")) : e.minRate;
        const CStringUtf8 pot = child.attribute("pot-type").value();
        const CStringUtf8 minText = CStringUtf8::fromDouble(e.minRate);
        const CStringUtf8 maxText = CStringUtf8::fromDouble(e.maxRate);
        if (e.bbFrom > e.bbTo)
            throw ELogicError(format("Table cash config. BBFrom can not be greater BBTo: name=%1, potType=%2, "
                                     "bbFrom=%3, bbTo=%4",
                                     copy.name, pot, e.bbFrom, e.bbTo));
        if (e.minRate > e.maxRate)
            throw ELogicError(format("Table cash config. MinRate must be less MaxRate: name=%1, potType=%2, "
                                     "bbFrom=%3, bbTo=%4, minRate=%5, minRate=%6",
                                     copy.name, pot, e.bbFrom, e.bbTo, minText, maxText));
        if (e.minRate > e.suggestRate || e.suggestRate > e.maxRate)
            throw ELogicError(format("Table cash config. SuggestRate must be between MinRate and MaxRate: name=%1, "
                                     "potType=%2, bbFrom=%3, bbTo=%4, minRate=%5, minRate=%6, suggestRate=%7",
                                     copy.name, pot, e.bbFrom, e.bbTo, minText, maxText,
                                     CStringUtf8::fromDouble(e.suggestRate)));
        cash::mergeEntry(
            copy.cashEntries, e, [](const CashEntry& x) { return std::pair(x.bbFrom, x.bbTo); },
            [](const CashEntry& a, const CashEntry& b) { return a.potType == b.potType; },
            [&](const CashEntry& earlier) {
                throw ELogicError(format("Table cash config. Found intersected BB ranges: name=%1, potType=%2, "
                                         "bbFrom1=%3, bbTo1=%4, bbFrom2=%5, bbTo2=%6",
                                         copy.name, pot, e.bbFrom, e.bbTo, earlier.bbFrom, earlier.bbTo));
            });
    }
    *this = std::move(copy);
}

void CTableCashConfig::save(CXmlWriter& writer)
{
    writer.writeAttribute("name", name);
    writer.writeAttribute("default-min-rate", CStringUtf8::fromDouble(defaultMinRate));
    writer.writeAttribute("default-max-rate", CStringUtf8::fromDouble(defaultMaxRate));
    writer.writeAttribute("default-suggest-rate", CStringUtf8::fromDouble(defaultSuggestRate));
    for (const CashEntry& e : cashEntries) {
        writer.writeStartElement("cash-entry");
        writer.writeAttribute("pot-type", potTypeConverter().findByValue(e.potType).key);
        writer.writeAttribute("bb-from", CStringUtf8::fromInt64(e.bbFrom));
        writer.writeAttribute("bb-to", CStringUtf8::fromInt64(e.bbTo));
        writer.writeAttribute("min-rate", CStringUtf8::fromDouble(e.minRate));
        writer.writeAttribute("max-rate", CStringUtf8::fromDouble(e.maxRate));
        writer.writeAttribute("suggest-rate", CStringUtf8::fromDouble(e.suggestRate));
        writer.writeEndElement();
    }
}

std::pair<double, double> CTableCashConfig::findRates(std::int32_t potType, std::int64_t bigBlind) const
{
    for (const CashEntry& e : cashEntries) {
        if (e.potType == potType && e.bbFrom <= bigBlind && bigBlind <= e.bbTo)
            return {e.minRate, e.maxRate};
    }
    return {defaultMinRate, defaultMaxRate};
}

} // namespace Poker
