#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlParser.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"
#include "base/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace vex::base;
using namespace vex::base::xml;

using vex::base::test::messageOf;

namespace {

constexpr const char* kConfig = R"(<config>
  <logging level="info"/>
  <a k="w"><b/></a>
  <a k="v" x="1]2/3"><c/></a>
  <a/>
  <item name="blank name"/>
</config>)";

struct XmlElemTest : ::testing::Test {
    CXmlDocument document{CStringUtf8(kConfig)};
    CXmlElem root = rootElement(document);
};

} // namespace

TEST_F(XmlElemTest, ChildFindsByNameOrCondition)
{
    EXPECT_EQ(root.child("logging").attribute("level").value(), "info");
    EXPECT_EQ(root.child("a[k=v]").attribute("x").value(), "1]2/3");
    // Only the first step of the text counts.
    EXPECT_EQ(root.child("a/c").attribute("k").value(), "w");
    EXPECT_TRUE(root.hasChild("a[k=w]"));
    EXPECT_FALSE(root.hasChild("a[k=zz]"));
    EXPECT_EQ(root.children("a").size(), 3u);
    EXPECT_TRUE(root.childByAttribute("a", "k", "none").isNull());
}

TEST_F(XmlElemTest, LookupFailuresNameTheElementPath)
{
    const CXmlElem second = root.child("a[k=v]");
    EXPECT_EQ(second.elementPath(), "/config/a[2/3]");
    EXPECT_EQ(messageOf<EAttributeNotFound>([&] { second.attribute("missing"); }),
              "CXmlElem: Attribute missing not found in /config/a[2/3]");
    EXPECT_EQ(messageOf<EElementNotFound>([&] { root.child("nope[k=1]"); }),
              "CXmlElem: Child node nope[k=1] not found in /config");
    EXPECT_EQ(messageOf<EElementNotFound>([&] { root.childByAttribute("a", "k", "q", true); }),
              "CXmlElem: Child node a[k='q'] not found in /config");
    EXPECT_EQ(messageOf<EElementNotFound>([&] { root.path("/missing"); }),
              "CXmlElem: Child node /missing not found in /config");
    EXPECT_TRUE(CXmlParser::path(root, "/missing").isNull());
}

TEST_F(XmlElemTest, NullElementsRaiseNullNode)
{
    const CXmlElem null;
    EXPECT_EQ(messageOf<EXmlNullNode>([&] { null.attribute("a"); }), "Access to Null Xml Node");
    EXPECT_THROW(null.child("a"), EXmlNullNode);
    EXPECT_THROW(null.hasChild("a"), EXmlNullNode);
    EXPECT_THROW(null.children("a"), EXmlNullNode);
    EXPECT_THROW(CXmlParser::path(null, "/a"), EXmlNullNode);
    EXPECT_THROW(CXmlAttr().value(), EXmlNullNode);
}

TEST_F(XmlElemTest, PathQueries)
{
    EXPECT_EQ(CXmlParser::path(root, ""), root);
    EXPECT_EQ(CXmlParser::path(root, "/"), root);
    EXPECT_EQ(CXmlParser::path(root, "/a[k=v]/c").elementPath(), "/config/a[2/3]/c");
    EXPECT_EQ(CXmlParser::path(root, "/a[x=\"1]2/3\"]/c").elementPath(), "/config/a[2/3]/c");
    EXPECT_EQ(CXmlParser::path(root, "/item[name=blank name]").attribute("name").value(), "blank name");
    EXPECT_TRUE(root.hasPath("/a/b"));
    EXPECT_FALSE(root.hasPath("/a/c")); // the first a has no c
    EXPECT_EQ(root.path("/logging/").name(), "logging");
}

TEST(XmlParser, PathSyntaxErrors)
{
    CXmlDocument document{CStringUtf8("<r><a k=\"1\"/></r>")};
    const CXmlElem root = rootElement(document);
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"a", "CXmlParser::path: // expected in 'a'"},
        {"//a", "CXmlParser::path: node name should be not empty in '//a'"},
        {"/a[k", "CXmlParser::path: = expected in '/a[k'"},
        {"/a[=1]", "CXmlParser::path: attr name should be not empty in '/a[=1]'"},
        {"/a[k=\"1]", "CXmlParser::path: invalid escaping char \" in '/a[k=\"1]'"},
        {"/a[k=1", "CXmlParser::path: ] expected in '/a[k=1'"},
        {"/a[k=1]b", "CXmlParser::path: // expected in '/a[k=1]b'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(messageOf<EXmlPathError>([&] { CXmlParser::path(root, c.path); }), c.message) << c.path;
    EXPECT_THROW(root.child("[k=1]"), EXmlPathError);
}

TEST(XmlDocument, ParseErrorsAndEmptyDocuments)
{
    CXmlDocument broken{CStringUtf8("<a>\n  <b></a>")};
    const std::string message = messageOf<EXmlException>([&] { rootElement(broken); });
    EXPECT_NE(message.find(" at row 2 col "), std::string::npos) << message;
    CXmlDocument empty;
    EXPECT_THROW(rootElement(empty), EXmlException);
    CXmlDocument onlyComment{CStringUtf8("<!-- x -->")};
    EXPECT_THROW(rootElement(onlyComment), EXmlNullNode);
}

TEST(XmlWriter, WritesIndentedDocument)
{
    CXmlWriter writer;
    writer.writeHeader();
    writer.writeStartElement("config");
    writer.writeAttribute("a", "1");
    writer.writeStartElement("logging");
    writer.writeEndElement();
    writer.writeComment("c");
    writer.writeEndElement();
    EXPECT_EQ(writer.text(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config a=\"1\">\n  <logging/>\n"
                             "  <!-- c -->\n</config>");
}

TEST(XmlWriter, TabsNoIndentationAndEscaping)
{
    CXmlWriter tabs;
    tabs.setIndentation(true, '\t', 1);
    tabs.writeStartElement("a");
    tabs.writeStartElement("b");
    tabs.writeStartElement("c");
    tabs.writeEndElement();
    tabs.writeEndElement();
    tabs.writeEndElement();
    EXPECT_EQ(tabs.text(), "<a>\n\t<b>\n\t\t<c/>\n\t</b>\n</a>");

    CXmlWriter flat;
    flat.setIndentation(false, ' ', 2);
    flat.writeHeader();
    flat.writeStartElement("a");
    flat.writeAttribute("v", "x\n\"y\"<&>'");
    flat.writeStartElement("b");
    flat.writeEndElement();
    flat.writeEndElement();
    EXPECT_EQ(flat.text(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a v=\"x&#10;&quot;y&quot;&lt;&amp;&gt;'\"><b/></a>");
}

TEST(XmlWriter, MisuseRaisesAndLeavesTheOutput)
{
    CXmlWriter writer;
    writer.writeStartElement("a");
    const CStringUtf8 before = writer.text();
    EXPECT_EQ(messageOf<EXmlException>([&] { writer.writeHeader(); }), "CXmlWriter: header shold be written first");
    writer.writeStartElement("b");
    writer.writeEndElement();
    EXPECT_EQ(messageOf<EXmlException>([&] { writer.writeAttribute("x", "1"); }),
              "CXmlWriter: current tag closed to write attributes");
    writer.writeEndElement();
    const CStringUtf8 done = writer.text();
    EXPECT_EQ(messageOf<EXmlException>([&] { writer.writeStartElement("c"); }), "CXmlWriter: only one root tag allowed");
    EXPECT_EQ(messageOf<EXmlException>([&] { writer.writeEndElement(); }),
              "CXmlWriter: writeEndElement not match with wtiteStartElement");
    EXPECT_EQ(writer.text(), done);
    EXPECT_EQ(before, "<a");

    CXmlWriter twice;
    twice.writeHeader();
    EXPECT_EQ(messageOf<EXmlException>([&] { twice.writeHeader(); }), "CXmlWriter: header already written");
}
