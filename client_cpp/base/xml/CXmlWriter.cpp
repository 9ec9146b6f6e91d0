#include "base/xml/CXmlWriter.h"

#include "base/xml/EXmlException.h"

namespace vex::base::xml {

CXmlWriter::CXmlWriter() : m_output(1024) {}

void CXmlWriter::setIndentation(bool enabled, char character, std::size_t unitsPerLevel)
{
    m_indentation = enabled;
    m_indentChar = character;
    m_indentUnits = unitsPerLevel;
}

void CXmlWriter::writeHeader()
{
    if (m_rootWritten)
        throw EXmlException("CXmlWriter: header shold be written first");
    if (m_headerWritten)
        throw EXmlException("CXmlWriter: header already written");
    m_output.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    if (m_indentation)
        m_output.append("\n");
    m_headerWritten = true;
}

void CXmlWriter::writeStartElement(const CStringUtf8& name)
{
    if (m_openElements.empty() && m_rootWritten)
        throw EXmlException("CXmlWriter: only one root tag allowed");
    m_openElements.reserve(m_openElements.size() + 1);
    closeWaitingTag();
    indent(m_openElements.size());
    m_output.append("<").append(name);
    m_openElements.push_back(name);
    m_tagClosed = false;
    m_rootWritten = true;
}

void CXmlWriter::writeAttribute(const CStringUtf8& name, const CStringUtf8& value)
{
    if (m_tagClosed)
        throw EXmlException("CXmlWriter: current tag closed to write attributes");
    m_output.append(" ").append(name).append("=\"").appendXmlEscaped(value).append("\"");
}

void CXmlWriter::writeEndElement()
{
    if (m_openElements.empty())
        throw EXmlException("CXmlWriter: writeEndElement not match with wtiteStartElement");
    if (!m_tagClosed) {
        m_output.append("/>");
    } else {
        indent(m_openElements.size() - 1);
        m_output.append("</").append(m_openElements.back()).append(">");
    }
    m_openElements.pop_back();
    if (m_indentation && !m_openElements.empty())
        m_output.append("\n");
    m_tagClosed = true;
}

void CXmlWriter::writeComment(const CStringUtf8& text)
{
    closeWaitingTag();
    indent(m_openElements.size());
    m_output.append("<!-- ").append(text).append(" -->");
    if (m_indentation)
        m_output.append("\n");
    m_tagClosed = true;
}

void CXmlWriter::closeWaitingTag()
{
    if (m_tagClosed)
        return;
    m_output.append(">");
    if (m_indentation)
        m_output.append("\n");
}

void CXmlWriter::indent(std::size_t depth)
{
    if (!m_indentation)
        return;
    for (std::size_t i = 0; i < depth * m_indentUnits; ++i)
        m_output.append(m_indentChar);
}

} // namespace vex::base::xml
