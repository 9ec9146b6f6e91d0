#include "base/xml/CXmlParser.h"

#include "base/xml/EXmlException.h"

#include <tinyxml.h>

namespace vex::base::xml {

namespace {

[[noreturn]] void pathError(const char* what, const CStringUtf8& path)
{
    throw EXmlPathError(CStringUtf8("CXmlParser::path: ") + what + " in '" + path + "'");
}

} // namespace

const char* CXmlParser::parseStep(const CStringUtf8& path, const char* position, Step& step)
{
    const char* end = path.end();
    const char* p = position;
    while (p != end && *p != '[' && *p != '/')
        ++p;
    if (p == position)
        pathError("node name should be not empty", path);
    step.name = CStringUtf8(position, p);
    step.hasCondition = false;
    step.attrName.clear();
    step.attrValue.clear();
    if (p == end || *p != '[')
        return p;

    const char* nameStart = ++p;
    while (p != end && *p != '=')
        ++p;
    if (p == end)
        pathError("= expected", path);
    if (p == nameStart)
        pathError("attr name should be not empty", path);
    step.attrName = CStringUtf8(nameStart, p);
    ++p;

    CStringUtf8 value;
    const char* run = p;
    bool quoted = false;
    for (; p != end; ++p) {
        if (*p == '"') {
            value.append(run, static_cast<std::size_t>(p - run));
            run = p + 1;
            quoted = !quoted;
        } else if (*p == ']' && !quoted) {
            break;
        }
    }
    if (quoted)
        pathError("invalid escaping char \"", path);
    if (p == end)
        pathError("] expected", path);
    value.append(run, static_cast<std::size_t>(p - run));
    step.attrValue = std::move(value);
    step.hasCondition = true;
    return p + 1;
}

CXmlElem CXmlParser::path(const CXmlElem& start, const CStringUtf8& path)
{
    CXmlElem current = start;
    const char* p = path.begin();
    const char* end = path.end();
    Step step;
    while (p != end) {
        if (*p != '/')
            pathError("// expected", path);
        if (++p == end)
            break;
        p = parseStep(path, p, step);
        if (current.isNull())
            throw EXmlNullNode();
        current = step.hasCondition
                      ? current.childByAttribute(step.name, step.attrName, step.attrValue)
                      : CXmlElem(current.node()->FirstChildElement(step.name.c_str()));
        if (current.isNull())
            return current;
    }
    return current;
}

} // namespace vex::base::xml
