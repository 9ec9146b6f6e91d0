#pragma once

#include "base/CStringUtf8.h"

#include <cstddef>
#include <vector>

namespace vex::base::xml {

// Writes XML text directly, without a document tree. A failing call leaves the output unchanged.
class CXmlWriter {
public:
    CXmlWriter();

    void setIndentation(bool enabled, char character, std::size_t unitsPerLevel);
    void writeHeader();
    void writeStartElement(const CStringUtf8& name);
    void writeAttribute(const CStringUtf8& name, const CStringUtf8& value);
    void writeEndElement();
    void writeComment(const CStringUtf8& text);
    CStringUtf8 text() const { return m_output; }

private:
    void closeWaitingTag();
    void indent(std::size_t depth);

    std::vector<CStringUtf8> m_openElements;
    bool m_tagClosed = true;
    bool m_headerWritten = false;
    bool m_rootWritten = false;
    CStringUtf8 m_output;
    bool m_indentation = true;
    char m_indentChar = ' ';
    std::size_t m_indentUnits = 2;
};

} // namespace vex::base::xml
