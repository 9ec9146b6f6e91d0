#include "protocol/config/CTeenPattiCashConfig.h"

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

void CTeenPattiCashConfig::configure(const CXmlElem& element)
{
    CTeenPattiCashConfig copy(*this);
    copy.cashEntries.clear();
    if (element.isNull())
        throw vex::base::xml::EXmlNullNode();
    copy.defaultMinRate = attrToDouble(element.attribute("default-min-rate"));
    copy.defaultMaxRate = attrToDouble(element.attribute("default-max-rate"));
    copy.defaultMaxBlinds = attrToUInt32(element.attribute("default-max-blinds"));
    copy.defaultMaxChaalRate = attrToUInt32(element.attribute("default-max-chaal-rate"));
    copy.defaultMaxPotRate = attrToUInt32(element.attribute("default-max-pot-rate"));
    copy.name = element.hasAttribute("name") ? element.attribute("name").value() : CStringUtf8("Default");
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.name() != "cash-entry")
            continue;
        CashEntry e;
        const CStringUtf8 pot = child.attribute("pot-type").value();
        e.potType = potTypeConverter().findByKey(pot).value;
        if (e.potType != 80 && e.potType != 85)
            throw ELogicError("TeenPattiCashConfig. Unsupported pot type " + pot);
        e.bootFrom = attrToInt64(child.attribute("boot-from"));
        e.bootTo = attrToInt64(child.attribute("boot-to"));
        e.minRate = attrToDouble(child.attribute("min-rate"));
        e.maxRate = attrToDouble(child.attribute("max-rate"));
        e.maxBlinds = attrToUInt32(child.attribute("max-blinds"));
        e.maxChaalRate = attrToUInt32(child.attribute("max-chaal-rate"));
        e.maxPotRate = attrToUInt32(child.attribute("max-pot-rate"));
        if (e.bootFrom > e.bootTo)
            throw ELogicError(format("TeenPatti cash config. bootFrom can not be greater bootTo: name=%1, potType=%2, "
                                     "bootFrom=%3, bootTo=%4",
                                     copy.name, pot, e.bootFrom, e.bootTo));
        if (e.minRate > e.maxRate)
            throw ELogicError(format("TeenPatti cash config. MinRate must be less MaxRate: name=%1, potType=%2, "
                                     "bootFrom=%3, bootTo=%4, minRate=%5, minRate=%6",
                                     copy.name, pot, e.bootFrom, e.bootTo, CStringUtf8::fromDouble(e.minRate),
                                     CStringUtf8::fromDouble(e.maxRate)));
        cash::mergeEntry(
            copy.cashEntries, e, [](const CashEntry& x) { return std::pair(x.bootFrom, x.bootTo); },
            [](const CashEntry& a, const CashEntry& b) { return a.potType == b.potType; },
            [&](const CashEntry& earlier) {
                throw ELogicError(format("TeenPatti cash config. Found intersected BB ranges: name=%1, potType=%2, "
                                         "bootFrom1=%3, bootTo1=%4, bootFrom2=%5, bootTo2=%6",
                                         copy.name, pot, e.bootFrom, e.bootTo, earlier.bootFrom, earlier.bootTo));
            });
    }
    *this = std::move(copy);
}

void CTeenPattiCashConfig::saveEntry(CXmlWriter& writer, const CashEntry& e)
{
    writer.writeStartElement("cash-entry");
    writer.writeAttribute("pot-type", potTypeConverter().findByValue(e.potType).key);
    writer.writeAttribute("boot-from", CStringUtf8::fromInt64(e.bootFrom));
    writer.writeAttribute("boot-to", CStringUtf8::fromInt64(e.bootTo));
    writer.writeAttribute("min-rate", CStringUtf8::fromDouble(e.minRate));
    writer.writeAttribute("max-rate", CStringUtf8::fromDouble(e.maxRate));
    writer.writeAttribute("max-blinds", CStringUtf8::fromUInt32(e.maxBlinds));
    writer.writeAttribute("max-chaal-rate", CStringUtf8::fromUInt32(e.maxChaalRate));
    writer.writeAttribute("max-pot-rate", CStringUtf8::fromUInt32(e.maxPotRate));
    writer.writeEndElement();
}

void CTeenPattiCashConfig::save(CXmlWriter& writer)
{
    writer.writeAttribute("name", name);
    writer.writeAttribute("default-min-rate", CStringUtf8::fromDouble(defaultMinRate));
    writer.writeAttribute("default-max-rate", CStringUtf8::fromDouble(defaultMaxRate));
    writer.writeAttribute("default-max-blinds", CStringUtf8::fromUInt32(defaultMaxBlinds));
    writer.writeAttribute("default-max-chaal-rate", CStringUtf8::fromUInt32(defaultMaxChaalRate));
    writer.writeAttribute("default-max-pot-rate", CStringUtf8::fromUInt32(defaultMaxPotRate));
    for (const CashEntry& e : cashEntries)
        saveEntry(writer, e);
    if (cashEntries.empty()) {
        CashEntry example;
        example.potType = 80;
        example.bootTo = 500;
        example.maxRate = -1.0;
        CXmlWriter exampleWriter;
        saveEntry(exampleWriter, example);
        writer.writeComment(exampleWriter.text());
    }
}

} // namespace Poker
