#pragma once

#include "base/CStringUtf8.h"
#include "base/xml/CXmlElem.h"

namespace vex::base::xml {

// Path queries over elements: '/a/b[id=2]/c', where a step may carry one attribute
// condition whose value may be double-quoted to hold ']' or '/'.
class CXmlParser {
public:
    struct Step {
        CStringUtf8 name;
        CStringUtf8 attrName;
        CStringUtf8 attrValue;
        bool hasCondition = false;
    };

    // Parses one step starting at `position` of `path`; returns the position after it.
    // Errors name the whole `path` text.
    static const char* parseStep(const CStringUtf8& path, const char* position, Step& step);

    // The element the path leads to, or a null element when a step finds nothing.
    static CXmlElem path(const CXmlElem& start, const CStringUtf8& path);
};

} // namespace vex::base::xml
