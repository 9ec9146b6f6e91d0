#include "protocol/config/CSectionConfig.h"

#include "base/EException.h"
#include "base/Exceptions.h"
#include "base/logging/CLogger.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"
#include "protocol/converters/CValueTextConverter.h"

namespace Poker {

using vex::base::CStringUtf8;
using vex::base::EException;
using vex::base::xml::CXmlAttr;
using vex::base::xml::CXmlElem;
using vex::base::xml::CXmlWriter;

namespace {

VEX_LOG_CATEGORY(s_logger, "Poker.SectionConfig")

const CStringUtf8 kBool("property-bool");
const CStringUtf8 kUInt("property-uint");
const CStringUtf8 kStr("property-str");
const CStringUtf8 kEnum("property-enum");
const CStringUtf8 kEnumList("property-enum-list");
const CStringUtf8 kNameAttr("name");
const CStringUtf8 kValueAttr("value");
const CStringUtf8 kItem("item");

// Runs `read`; any failure of the system's exception family becomes a warning and the fallback.
template <class T, class Read>
T readOr(const T& fallback, Read read)
{
    try {
        return read();
    } catch (const EException& e) {
        VEX_LOG_WARN(s_logger(), e.what());
        return fallback;
    }
}

CStringUtf8 valueOf(const CXmlElem& container, const CStringUtf8& kind, const CStringUtf8& name)
{
    return CSectionConfig::findProperty(container, kind, name).attribute(kValueAttr).value();
}

void writeProperty(CXmlWriter& writer, const CStringUtf8& kind, const CStringUtf8& name, const CStringUtf8& value)
{
    writer.writeStartElement(kind);
    writer.writeAttribute(kNameAttr, name);
    writer.writeAttribute(kValueAttr, value);
    writer.writeEndElement();
}

} // namespace

CSectionConfig::CSectionConfig(void* context)
    : m_callback(std::make_shared<Callback>([](const CStringUtf8&, const CStringUtf8&, const CStringUtf8&) {})),
      m_context(context)
{
}

CXmlElem CSectionConfig::findProperty(const CXmlElem& container, const CStringUtf8& kind, const CStringUtf8& name)
{
    return container.childByAttribute(kind, kNameAttr, name, true);
}

bool CSectionConfig::readBool(const CXmlElem& container, const CStringUtf8& name, bool fallback)
{
    return readOr(fallback, [&] { return valueOf(container, kBool, name) == "true"; });
}

std::uint32_t CSectionConfig::readUInt(const CXmlElem& container, const CStringUtf8& name, std::uint32_t fallback)
{
    return readOr(fallback, [&] { return valueOf(container, kUInt, name).toUInt32(10); });
}

CStringUtf8 CSectionConfig::readStr(const CXmlElem& container, const CStringUtf8& name, const CStringUtf8& fallback)
{
    return readOr(fallback, [&] { return valueOf(container, kStr, name); });
}

std::int32_t CSectionConfig::readEnum(const CXmlElem& container, const CStringUtf8& name,
                                      const CValueTextConverter& converter, std::int32_t fallback)
{
    return readOr(fallback, [&] { return converter.findByKey(valueOf(container, kEnum, name)).value; });
}

std::vector<std::int32_t> CSectionConfig::readEnumList(const CXmlElem& container, const CStringUtf8& name,
                                                       const CValueTextConverter& converter,
                                                       const std::vector<std::int32_t>& fallback)
{
    return readOr(fallback, [&] {
        std::vector<std::int32_t> values;
        const CXmlElem list = findProperty(container, kEnumList, name);
        for (CXmlElem item = list.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
            if (item.name() == kItem)
                values.push_back(converter.findByKey(item.attribute(kValueAttr).value()).value);
        }
        return values;
    });
}

double CSectionConfig::readFloatAttribute(const CXmlElem& container, const CStringUtf8& attributeName, double fallback)
{
    if (container.isNull())
        throw vex::base::xml::EXmlNullNode();
    if (!container.hasAttribute(attributeName))
        return fallback;
    try {
        return container.attribute(attributeName).value().toFloat();
    } catch (const vex::base::EConversionException&) {
        return fallback;
    }
}

bool CSectionConfig::hasProperty(const CXmlElem& container, const CStringUtf8& kind, const CStringUtf8& name)
{
    if (container.isNull())
        throw vex::base::xml::EXmlNullNode();
    return !container.childByAttribute(kind, kNameAttr, name, false).isNull();
}

bool CSectionConfig::hasBool(const CXmlElem& c, const CStringUtf8& name) { return hasProperty(c, kBool, name); }
bool CSectionConfig::hasUInt(const CXmlElem& c, const CStringUtf8& name) { return hasProperty(c, kUInt, name); }
bool CSectionConfig::hasStr(const CXmlElem& c, const CStringUtf8& name) { return hasProperty(c, kStr, name); }
bool CSectionConfig::hasEnumList(const CXmlElem& c, const CStringUtf8& name) { return hasProperty(c, kEnumList, name); }

void CSectionConfig::writeBool(CXmlWriter& writer, const CStringUtf8& name, bool value)
{
    writeProperty(writer, kBool, name, CStringUtf8(value ? "true" : "false"));
}

void CSectionConfig::writeUInt(CXmlWriter& writer, const CStringUtf8& name, std::uint32_t value)
{
    writeProperty(writer, kUInt, name, CStringUtf8::fromUInt32(value));
}

void CSectionConfig::writeStr(CXmlWriter& writer, const CStringUtf8& name, const CStringUtf8& value)
{
    writeProperty(writer, kStr, name, value);
}

void CSectionConfig::writeEnum(CXmlWriter& writer, const CStringUtf8& name, std::int32_t value,
                               const CValueTextConverter& converter)
{
    writeProperty(writer, kEnum, name, converter.findByValue(value).key);
}

void CSectionConfig::writeEnumList(CXmlWriter& writer, const CStringUtf8& name, const std::vector<std::int32_t>& values,
                                   const CValueTextConverter& converter)
{
    writer.writeStartElement(kEnumList);
    writer.writeAttribute(kNameAttr, name);
    for (std::int32_t value : values) {
        writer.writeStartElement(kItem);
        writer.writeAttribute(kValueAttr, converter.findByValue(value).key);
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

double CSectionConfig::attrToDouble(const CXmlAttr& attribute) { return attribute.value().toFloat(); }
std::int64_t CSectionConfig::attrToInt64(const CXmlAttr& attribute) { return attribute.value().toInt64(10); }
std::uint32_t CSectionConfig::attrToUInt32(const CXmlAttr& attribute) { return attribute.value().toUInt32(10); }
CStringUtf8 CSectionConfig::attrToString(const CXmlAttr& attribute) { return attribute.value(); }
bool CSectionConfig::attrToBool(const CXmlAttr& attribute) { return attribute.value() == "true"; }

} // namespace Poker
