#include "protocol/converters/CValueTextConverter.h"

#include "base/Exceptions.h"
#include "base/tests/TestSupport.h"
#include "base/tests/logging/CaptureAppender.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/EXmlException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Poker {
namespace {

using vex::base::CStringUtf8;
using Item = CValueTextConverter::Item;

void expectFallback(const Item& item)
{
    EXPECT_EQ(item.value, 0);
    EXPECT_EQ(item.key, "default");
    EXPECT_EQ(item.text, "unknown");
    EXPECT_EQ(item.format, "%1");
    EXPECT_FALSE(item.flag);
}

struct Document {
    explicit Document(const char* text) : document(CStringUtf8(text)), root(vex::base::xml::rootElement(document)) {}
    vex::base::xml::CXmlDocument document;
    vex::base::xml::CXmlElem root;
};

TEST(ValueTextConverter, EmptyConverterAnswersWithTheFallback)
{
    CValueTextConverter converter("unknown X", "X", true);
    expectFallback(converter.findByValue(0));
    expectFallback(converter.findByKey("x.any"));
    std::vector<CStringUtf8> keys = {"stale"};
    converter.getKeys(keys);
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(converter.converterFlag());
    EXPECT_EQ(converter.unknownText(), "unknown X");
}

TEST(ValueTextConverter, LastItemWinsTheKeyFirstItemWinsTheValue)
{
    CValueTextConverter converter("unknown MTT", "MoneyTransactionType", false);
    const Item items[] = {
        Item(68, "mtt.deposit", "Deposit"),
        Item(7, "mtt.a", "A"),
        Item(7, "mtt.b", "B"),
        Item(605, "mtt.deposit", "Deposit (new)", "%1 $", true),
    };
    converter.registerItems(items, std::size(items));
    EXPECT_EQ(converter.findByKey("mtt.deposit").value, 605);
    EXPECT_EQ(converter.findByKey("mtt.deposit").format, "%1 $");
    EXPECT_EQ(converter.findByValue(68).text, "Deposit");
    EXPECT_EQ(converter.findByValue(605).text, "Deposit (new)");
    EXPECT_TRUE(converter.findByValue(605).flag);
    EXPECT_EQ(converter.findByValue(7).key, "mtt.a");
    EXPECT_EQ(converter.findByKey("mtt.b").value, 7);
    std::vector<CStringUtf8> keys;
    converter.getKeys(keys);
    EXPECT_EQ(keys.size(), 3u);

    for (const char* key : {"MTT.DEPOSIT", " mtt.deposit", "mtt.deposit "})
        expectFallback(converter.findByKey(key));

    converter.addItems({Item(1, "mtt.one", "One")});
    expectFallback(converter.findByValue(68));
    EXPECT_EQ(converter.findByKey("mtt.one").value, 1);
    converter.addItems({});
    expectFallback(converter.findByValue(1));
}

TEST(ValueTextConverter, UpdateReplacesTextsAndKeepsItems)
{
    CValueTextConverter converter("unknown GS", "GameSpeed", false);
    const Item items[] = {Item(2, "gs.fast", "Fast"), Item(3, "gs.slow", "Slow", "[%1]", false),
                          Item(4, "gs.fast", "Fast too"), Item(5, "gs.gone", "Gone")};
    converter.registerItems(items, std::size(items));
    const Document doc(R"(<config>
        <converter name="Other"><item key="gs.fast" text="wrong"/></converter>
        <converter name="GameSpeed">
          <item key="gs.fast" text="Quick" format="%1!" value="99"/>
          <item key="gs.slow" text="Lazy"/>
          <item key="gs.new" text="Ignored"/>
        </converter></config>)");
    const vex::base::logging::test::GlobalLogCapture log;
    converter.updateFromXml(doc.root);
    EXPECT_TRUE(vex::base::test::pollUntil([&] {
        return log.text().find("ValueTextConverter configure error. Item=gs.gone not configured.") != std::string::npos;
    }));
    EXPECT_EQ(log.text().find("Item=gs.fast"), std::string::npos);

    EXPECT_EQ(converter.findByKey("gs.fast").text, "Quick");
    EXPECT_EQ(converter.findByKey("gs.fast").format, "%1!");
    EXPECT_EQ(converter.findByValue(4).text, "Quick") << "the value the key entry holds";
    EXPECT_EQ(converter.findByValue(2).text, "Fast") << "the other value of a shared key keeps its text";
    EXPECT_EQ(converter.findByValue(3).text, "Lazy");
    EXPECT_EQ(converter.findByValue(3).format, "[%1]");
    EXPECT_EQ(converter.findByValue(5).text, "gs.gone") << "unconfigured items show their key";
    expectFallback(converter.findByKey("gs.new"));
    expectFallback(converter.findByValue(99));
}

TEST(ValueTextConverter, UpdateErrors)
{
    CValueTextConverter converter("unknown GS", "GameSpeed", false);
    const Item items[] = {Item(2, "gs.fast", "Fast")};
    converter.registerItems(items, 1);
    EXPECT_THROW(converter.updateFromXml(Document("<c><converter name=\"gamespeed\"/></c>").root),
                 vex::base::xml::EElementNotFound);
    EXPECT_EQ(converter.findByValue(2).text, "Fast");
    EXPECT_THROW(converter.updateFromXml(Document(R"(<c><converter name="GameSpeed"><item key="gs.fast"/></converter></c>)").root),
                 vex::base::xml::EAttributeNotFound);
    EXPECT_THROW(converter.updateFromXml(vex::base::xml::CXmlElem()), vex::base::xml::EXmlNullNode);
}

TEST(ValueTextConverter, ReplacingLoad)
{
    CValueTextConverter converter("unknown PR", "PlayerRate", false);
    const Document doc(R"(<c><converter name="PlayerRate">
        <item key="pr.a" text="A" value="-1"/>
        <note key="pr.x" text="X" value="5"/>
        <item key="pr.b" text="B" value="2" format="%1 pts"/>
      </converter></c>)");
    converter.loadItemsFromXml(doc.root);
    EXPECT_EQ(converter.findByKey("pr.a").value, -1);
    EXPECT_EQ(converter.findByValue(2).format, "%1 pts");
    EXPECT_EQ(converter.findByValue(-1).format, "%1");
    expectFallback(converter.findByKey("pr.x"));

    EXPECT_THROW(converter.loadItemsFromXml(Document("<c/>").root), vex::base::xml::EElementNotFound);
    expectFallback(converter.findByKey("pr.a"));

    converter.loadItemsFromXml(doc.root);
    try {
        converter.loadItemsFromXml(
            Document(R"(<c><converter name="PlayerRate"><item key="k" text="t" value="12ab"/></converter></c>)").root);
        FAIL();
    } catch (const vex::base::EConversionException& e) {
        EXPECT_STREQ(e.what(), "CStringUtf8 conversion to int32: '12ab' has bad format");
    }
    expectFallback(converter.findByKey("pr.a"));
    EXPECT_THROW(converter.loadItemsFromXml(
                     Document(R"(<c><converter name="PlayerRate"><item key="k" text="t"/></converter></c>)").root),
                 vex::base::xml::EAttributeNotFound);
}

} // namespace
} // namespace Poker
