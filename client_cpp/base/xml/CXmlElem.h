#pragma once

#include "base/CStringUtf8.h"

#include <memory>
#include <vector>

class TiXmlElement;
class TiXmlAttribute;
class TiXmlDocument;

namespace vex::base::xml {

// An attribute of an element; a thin reference that may be null.
class CXmlAttr {
public:
    CXmlAttr() noexcept = default;
    explicit CXmlAttr(const TiXmlAttribute* attribute) noexcept : m_attribute(attribute) {}

    bool isNull() const noexcept { return m_attribute == nullptr; }
    CStringUtf8 name() const;
    // The attribute's text, validated as UTF-8; EXmlNullNode for a null attribute.
    CStringUtf8 value() const;
    // The next attribute of the same element in document order; null after the last.
    CXmlAttr next() const;

private:
    const TiXmlAttribute* m_attribute = nullptr;
};

// An element of a parsed document; a reference that copies cheaply and lives as long as its document.
class CXmlElem {
public:
    CXmlElem() noexcept = default;
    explicit CXmlElem(const TiXmlElement* element) noexcept : m_element(element) {}

    bool isNull() const noexcept { return m_element == nullptr; }
    const TiXmlElement* node() const noexcept { return m_element; }
    CStringUtf8 name() const;

    CXmlAttr attribute(const CStringUtf8& name) const;
    bool hasAttribute(const CStringUtf8& name) const;

    CXmlElem child(const CStringUtf8& simplePath) const;
    bool hasChild(const CStringUtf8& simplePath) const;
    CXmlElem childByAttribute(const CStringUtf8& name, const CStringUtf8& attrName,
                              const CStringUtf8& value, bool raise = false) const;
    void children(const CStringUtf8& name, std::vector<CXmlElem>& out) const;
    // Document-order walk over child elements (text and comments skipped) and attributes;
    // each answers a null handle at the end.
    CXmlElem firstChildElement() const;
    CXmlElem nextSiblingElement() const;
    CXmlAttr firstAttribute() const;
    std::vector<CXmlElem> children(const CStringUtf8& name) const;

    CXmlElem path(const CStringUtf8& path) const;
    bool hasPath(const CStringUtf8& path) const;

    // The element's position for messages: '/config/logging', with name[i/n] among same-named siblings.
    CStringUtf8 elementPath() const;

    friend bool operator==(const CXmlElem& a, const CXmlElem& b) noexcept { return a.m_element == b.m_element; }

private:
    const TiXmlElement* m_element = nullptr;
};

// A document parsed from UTF-8 text. Parse errors are kept and reported by `rootElement`.
class CXmlDocument {
public:
    CXmlDocument();
    explicit CXmlDocument(const CStringUtf8& text);
    ~CXmlDocument();
    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;

    void parse(const CStringUtf8& text);
    const TiXmlDocument& document() const noexcept { return *m_document; }

private:
    std::unique_ptr<TiXmlDocument> m_document;
};

// The first element of a document; EXmlException for a parse error, EXmlNullNode without an element.
CXmlElem rootElement(const CXmlDocument& document);

} // namespace vex::base::xml
