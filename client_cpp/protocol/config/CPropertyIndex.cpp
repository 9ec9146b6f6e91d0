#include "protocol/config/CPropertyIndex.h"

#include <cstring>

namespace Poker {

using vex::base::CStringUtf8;
using vex::base::xml::CXmlAttr;
using vex::base::xml::CXmlElem;

namespace {

std::string propertyKey(const char* kind, const char* name)
{
    std::string key(kind);
    key.push_back('\n');
    key.append(name);
    return key;
}

} // namespace

CPropertyIndex::CPropertyIndex(const CXmlElem& container) : m_container(container)
{
    for (CXmlElem child = container.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const CStringUtf8 tag = child.name();
        m_children.try_emplace(tag.toStdString(), child);
        if (!tag.startsWith("property-") || !child.hasAttribute("name"))
            continue;
        m_properties.try_emplace(propertyKey(tag.c_str(), child.attribute("name").value().c_str()), child);
    }
}

CXmlElem CPropertyIndex::property(const char* kind, const char* name) const
{
    const auto found = m_properties.find(propertyKey(kind, name));
    return found == m_properties.end() ? CXmlElem() : found->second;
}

CXmlElem CPropertyIndex::child(const char* tag) const
{
    const auto found = m_children.find(tag);
    return found == m_children.end() ? CXmlElem() : found->second;
}

CStringUtf8 CPropertyIndex::missingText(const char* kind, const char* name) const
{
    return "CXmlElem: Child node " + CStringUtf8(kind) + "[name='" + CStringUtf8(name) + "'] not found in " +
           m_container.elementPath();
}

} // namespace Poker
