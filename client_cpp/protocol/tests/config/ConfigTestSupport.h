#pragma once

// Shared helpers of the client configuration tests: converters registered once, XML texts
// parsed into documents that live as long as the helper, and the full test document.

#include "base/CStringUtf8.h"
#include "base/xml/CXmlElem.h"
#include "protocol/config/CMiniConfig.h"
#include "protocol/config/ConfigConverters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace Poker::test {

inline void registerConvertersOnce()
{
    static const bool done = (registerConfigConverterTables(), true);
    (void)done;
}

// An XML text kept parsed; `root()` is its root element.
class Xml {
public:
    explicit Xml(const std::string& text) : m_document(std::make_unique<vex::base::xml::CXmlDocument>(vex::base::CStringUtf8(text.data(), text.size()))) { registerConvertersOnce(); }
    vex::base::xml::CXmlElem root() const { return vex::base::xml::rootElement(*m_document); }

private:
    std::unique_ptr<vex::base::xml::CXmlDocument> m_document;
};

inline std::string fullDocumentText()
{
    std::ifstream file(std::string(VEX_TEST_DATA_DIR) + "/full-config.xml", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The smallest document the loader accepts: the two required sections.
inline std::string minimalDocument(const std::string& body = "")
{
    return "<mini-config><custom-options/><rate-table/>" + body + "</mini-config>";
}

// Loads `text` into `config`; the error text, or "" on success.
inline std::string load(CMiniConfig& config, const std::string& text, std::int64_t version = 1)
{
    try {
        const Xml xml(text);
        config.loadFromXml(xml.root(), version);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// Replaces the first occurrence of `from` in the text; the test fails when it is absent.
inline std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace Poker::test
