#include "protocol/config/CCustomOptionsConfig.h"

#include "base/logging/CLogger.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"

namespace Poker {

using vex::base::CStringUtf8;
using vex::base::xml::CXmlAttr;
using vex::base::xml::CXmlElem;

namespace {

VEX_LOG_CATEGORY(s_logger, "Poker.CustomOptionsConfig")

CCustomOptionsConfig::CustomOption readOption(const CXmlElem& element)
{
    CCustomOptionsConfig::CustomOption option;
    for (CXmlAttr attribute = element.firstAttribute(); !attribute.isNull(); attribute = attribute.next()) {
        const CStringUtf8 name = attribute.name();
        CStringUtf8 text = attribute.value();
        if (name == "name")
            option.name = std::move(text);
        else if (name == "value")
            option.value = std::move(text);
        else if (name == "use-in-client")
            option.useInClient = text == "true";
        else if (!text.empty())
            option.attributes.emplace_back(name, std::move(text));
    }
    return option;
}

} // namespace

void CCustomOptionsConfig::configure(const CXmlElem& element)
{
    CCustomOptionsConfig copy(*this);
    if (!m_parent) {
        copy.m_options.clear();
        copy.m_skins.clear();
    }
    if (element.isNull())
        throw vex::base::xml::EXmlNullNode();
    for (CXmlElem child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const CStringUtf8 tag = child.name();
        if (tag == "option") {
            CustomOption option = readOption(child);
            if (!option.name.empty() && !option.value.empty())
                copy.m_options.push_back(std::move(option));
        } else if (tag == "skin" && !m_parent) {
            const CStringUtf8 skinName =
                child.hasAttribute("name") ? child.attribute("name").value().toLower() : CStringUtf8();
            if (skinName.trim().empty())
                continue;
            CCustomOptionsConfig skin(this);
            skin.configure(child);
            copy.m_skins.emplace_back(skinName, std::move(skin));
        } else {
            VEX_LOG_WARN(s_logger(), "CCustomOptionsConfig::configure.Unknown node:" << tag);
        }
    }
    m_options = std::move(copy.m_options);
    m_skins = std::move(copy.m_skins);
}

const CCustomOptionsConfig::CustomOption* CCustomOptionsConfig::find(const CStringUtf8& name) const
{
    const CStringUtf8 wanted = name.toLower();
    for (const CustomOption& option : m_options) {
        if (option.name.toLower() == wanted)
            return &option;
    }
    return nullptr;
}

CStringUtf8 CCustomOptionsConfig::getOptionString(const CStringUtf8& name) const
{
    const CustomOption* option = find(name);
    return option ? option->value : CStringUtf8();
}

std::int32_t CCustomOptionsConfig::getOptionInt(const CStringUtf8& name, std::int32_t fallback) const
{
    const CustomOption* option = find(name);
    return option ? option->value.toInt32(10) : fallback;
}

CStringUtf8 CCustomOptionsConfig::getOptionAttribute(const CStringUtf8& name, const CStringUtf8& attributeName) const
{
    const CustomOption* option = find(name);
    if (!option)
        return CStringUtf8();
    const CStringUtf8 wanted = attributeName.toLower();
    for (const auto& [attrName, text] : option->attributes) {
        if (attrName.toLower() == wanted)
            return text;
    }
    return CStringUtf8();
}

void CCustomOptionsConfig::saveOptions(vex::base::xml::CXmlWriter& writer, const std::vector<CustomOption>& options)
{
    for (const CustomOption& option : options) {
        writer.writeStartElement("option");
        writer.writeAttribute("name", option.name);
        writer.writeAttribute("value", option.value);
        for (const auto& [attrName, text] : option.attributes)
            writer.writeAttribute(attrName, text);
        writer.writeAttribute("use-in-client", option.useInClient ? "true" : "false");
        writer.writeEndElement();
    }
}

void CCustomOptionsConfig::save(vex::base::xml::CXmlWriter& writer)
{
    saveOptions(writer, m_options);
    for (const auto& [name, skin] : m_skins) {
        writer.writeStartElement("skin");
        writer.writeAttribute("name", name);
        saveOptions(writer, skin.m_options);
        writer.writeEndElement();
    }
}

} // namespace Poker
