#include "base/xml/CXmlElem.h"

#include "base/xml/EXmlException.h"
#include "base/xml/CXmlParser.h"

#include <cstring>
#include <tinyxml.h>

namespace vex::base::xml {

namespace {

const TiXmlElement* requireElement(const TiXmlElement* element)
{
    if (!element)
        throw EXmlNullNode();
    return element;
}

// Segment of one node in an element path: its name, or name[i/n] among n same-named siblings.
void appendSegment(CStringUtf8& out, const TiXmlNode* node)
{
    const char* name = node->Value();
    out.append(name ? name : "");
    const TiXmlNode* parent = node->Parent();
    if (!parent || !name)
        return;
    std::size_t count = 0;
    std::size_t position = 0;
    for (const TiXmlNode* sibling = parent->FirstChild(); sibling; sibling = sibling->NextSibling()) {
        if (sibling->Type() != node->Type() || std::strcmp(sibling->Value(), name) != 0)
            continue;
        ++count;
        if (sibling == node)
            position = count;
    }
    if (count > 1)
        out.append("[").append(position).append("/").append(count).append("]");
}

} // namespace

CStringUtf8 CXmlAttr::name() const
{
    if (!m_attribute)
        throw EXmlNullNode();
    return CStringUtf8(m_attribute->Name());
}

CStringUtf8 CXmlAttr::value() const
{
    if (!m_attribute)
        throw EXmlNullNode();
    return CStringUtf8(m_attribute->Value());
}

CXmlAttr CXmlAttr::next() const
{
    if (!m_attribute)
        throw EXmlNullNode();
    return CXmlAttr(m_attribute->Next());
}

CXmlElem CXmlElem::firstChildElement() const
{
    return CXmlElem(requireElement(m_element)->FirstChildElement());
}

CXmlElem CXmlElem::nextSiblingElement() const
{
    return CXmlElem(requireElement(m_element)->NextSiblingElement());
}

CXmlAttr CXmlElem::firstAttribute() const
{
    return CXmlAttr(requireElement(m_element)->FirstAttribute());
}

CStringUtf8 CXmlElem::name() const
{
    return CStringUtf8(requireElement(m_element)->Value());
}

CXmlAttr CXmlElem::attribute(const CStringUtf8& name) const
{
    const TiXmlAttribute* found = requireElement(m_element)->FirstAttribute();
    for (; found; found = found->Next()) {
        if (name == found->Name())
            return CXmlAttr(found);
    }
    throw EAttributeNotFound("CXmlElem: Attribute " + name + " not found in " + elementPath());
}

bool CXmlElem::hasAttribute(const CStringUtf8& name) const
{
    return requireElement(m_element)->Attribute(name.c_str()) != nullptr;
}

CXmlElem CXmlElem::child(const CStringUtf8& simplePath) const
{
    requireElement(m_element);
    CXmlParser::Step step;
    CXmlParser::parseStep(simplePath, simplePath.begin(), step);
    CXmlElem found = step.hasCondition ? childByAttribute(step.name, step.attrName, step.attrValue)
                                       : CXmlElem(m_element->FirstChildElement(step.name.c_str()));
    if (found.isNull())
        throw EElementNotFound("CXmlElem: Child node " + simplePath + " not found in " + elementPath());
    return found;
}

bool CXmlElem::hasChild(const CStringUtf8& simplePath) const
{
    requireElement(m_element);
    CXmlParser::Step step;
    CXmlParser::parseStep(simplePath, simplePath.begin(), step);
    if (step.hasCondition)
        return !childByAttribute(step.name, step.attrName, step.attrValue).isNull();
    return m_element->FirstChildElement(step.name.c_str()) != nullptr;
}

CXmlElem CXmlElem::childByAttribute(const CStringUtf8& name, const CStringUtf8& attrName,
                                    const CStringUtf8& value, bool raise) const
{
    requireElement(m_element);
    for (const TiXmlElement* e = m_element->FirstChildElement(name.c_str()); e;
         e = e->NextSiblingElement(name.c_str())) {
        const char* attr = e->Attribute(attrName.c_str());
        if (attr && value == attr)
            return CXmlElem(e);
    }
    if (raise)
        throw EElementNotFound("CXmlElem: Child node " + name + "[" + attrName + "='" + value + "'] not found in " +
                               elementPath());
    return CXmlElem();
}

void CXmlElem::children(const CStringUtf8& name, std::vector<CXmlElem>& out) const
{
    requireElement(m_element);
    out.clear();
    for (const TiXmlElement* e = m_element->FirstChildElement(name.c_str()); e;
         e = e->NextSiblingElement(name.c_str()))
        out.emplace_back(e);
}

std::vector<CXmlElem> CXmlElem::children(const CStringUtf8& name) const
{
    std::vector<CXmlElem> out;
    children(name, out);
    return out;
}

CXmlElem CXmlElem::path(const CStringUtf8& path) const
{
    CXmlElem found = CXmlParser::path(*this, path);
    if (found.isNull())
        throw EElementNotFound("CXmlElem: Child node " + path + " not found in " + elementPath());
    return found;
}

bool CXmlElem::hasPath(const CStringUtf8& path) const
{
    return !CXmlParser::path(*this, path).isNull();
}

CStringUtf8 CXmlElem::elementPath() const
{
    std::vector<const TiXmlNode*> chain;
    for (const TiXmlNode* node = m_element; node; node = node->Parent())
        chain.push_back(node);
    CStringUtf8 out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin())
            out.append("/");
        appendSegment(out, *it);
    }
    return out;
}

CXmlDocument::CXmlDocument() : m_document(std::make_unique<TiXmlDocument>()) {}

CXmlDocument::CXmlDocument(const CStringUtf8& text) : CXmlDocument()
{
    parse(text);
}

CXmlDocument::~CXmlDocument() = default;

void CXmlDocument::parse(const CStringUtf8& text)
{
    m_document->Clear();
    m_document->ClearError();
    m_document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
}

CXmlElem rootElement(const CXmlDocument& document)
{
    const TiXmlDocument& doc = document.document();
    if (doc.Error()) {
        CStringUtf8 message(doc.ErrorDesc() ? doc.ErrorDesc() : "");
        message.append(" at row ").append(doc.ErrorRow()).append(" col ").append(doc.ErrorCol());
        throw EXmlException(message);
    }
    const TiXmlElement* root = doc.FirstChildElement();
    if (!root)
        throw EXmlNullNode();
    return CXmlElem(root);
}

} // namespace vex::base::xml
