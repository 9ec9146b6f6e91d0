#pragma once

#include "base/CStringUtf8.h"
#include "base/xml/CXmlElem.h"

#include <string>
#include <unordered_map>

namespace Poker {

// The direct children of one element found in a single pass: the first property element of each
// (kind, name) pair and the first child of each tag, both in document order. Lets the loader look
// up some two hundred keys without rescanning the document for each one.
class CPropertyIndex {
public:
    explicit CPropertyIndex(const vex::base::xml::CXmlElem& container);

    // The first element of that kind and name; a null handle when there is none.
    vex::base::xml::CXmlElem property(const char* kind, const char* name) const;
    // The first child element with that tag; a null handle when there is none.
    vex::base::xml::CXmlElem child(const char* tag) const;
    // The text EElementNotFound carries for a property that is missing.
    vex::base::CStringUtf8 missingText(const char* kind, const char* name) const;
    const vex::base::xml::CXmlElem& container() const { return m_container; }

private:
    vex::base::xml::CXmlElem m_container;
    std::unordered_map<std::string, vex::base::xml::CXmlElem> m_properties; // "kind\n name"
    std::unordered_map<std::string, vex::base::xml::CXmlElem> m_children;
};

} // namespace Poker
