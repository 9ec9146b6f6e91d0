#include "protocol/strings/CStringBundle.h"

#include "base/Exceptions.h"
#include "base/logging/CLoggingManager.h"
#include "base/system/CCrashReportMessage.h"
#include "base/tests/TempFolder.h"
#include "protocol/strings/ILocaleContext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <fstream>
#include <string>

using namespace Poker;
using vex::base::CStringUtf8;

namespace {

// Nothing configures logging in this program: every line waits in the start-up buffer.
bool logged(const std::string& text)
{
    return vex::base::logging::CLoggingManager::instance().bufferedText().toStdString().find(text) !=
           std::string::npos;
}

std::string tr(const CStringBundle& b, const char* key, const char* q1 = "", const char* q2 = "")
{
    return b.translate(key, q1, q2).toStdString();
}

std::unique_ptr<CStringBundle> bundleOf(std::vector<CStringUtf8> lines, bool qualified)
{
    auto b = std::make_unique<CStringBundle>();
    b->parseLines(lines, qualified);
    return b;
}

TEST(StringBundle, PlainSyntaxTakesKnownLanguageSuffixes)
{
    CStringBundle b;
    b.setParameters({"en", "ru"});
    b.parseLines({"menu.file.open.en:=Open", "menu.file.open:=Open plain", "a.b.de:=x", "solo.ru.:=dot"}, false);
    EXPECT_TRUE(b.hasKey("menu.file.open", "en", ""));
    EXPECT_EQ(tr(b, "menu.file.open", "en"), "Open");
    EXPECT_EQ(tr(b, "menu.file.open"), "Open plain");
    EXPECT_EQ(tr(b, "a.b.de"), "x");
    EXPECT_FALSE(b.hasKey("a.b", "de", ""));
    EXPECT_EQ(tr(b, "solo", "ru"), "dot"); // an empty last piece does not count
    b.parseLines({":=empty key", "ru:=language alone"}, false);
    EXPECT_EQ(tr(b, ""), "empty key");
    EXPECT_EQ(tr(b, "", "ru"), "language alone");

    CStringBundle noLanguages;
    noLanguages.parseLines({"menu.file.open.en:=Open"}, false);
    EXPECT_EQ(tr(noLanguages, "menu.file.open.en"), "Open");
}

TEST(StringBundle, QualifiedSyntax)
{
    CStringBundle b;
    b.parseLines({"k::en=:skin:=v1", "k=:skin:=v2", "k::en:=v3", "k:=v4", "odd=:x::y:=v5"}, true);
    EXPECT_EQ(tr(b, "k", "en", "skin"), "v1");
    EXPECT_EQ(tr(b, "k", "", "skin"), "v2");
    EXPECT_EQ(tr(b, "k", "en"), "v3");
    EXPECT_EQ(tr(b, "k"), "v4");
    // "=:" before "::" has no split: the whole key part is the key.
    EXPECT_EQ(tr(b, "odd=:x::y"), "v5");
}

TEST(StringBundle, ValuesAreUnescaped)
{
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"k:=a\\nb", "a\nb"}, {"k:=50\\%", "50%"},   {"k:=end\\", "end"},   {"k:=x:=y", "x:=y"},
        {"k:=\\\\", "\\"},     {"k:=\\=", "="},      {"k:=\\t\\r\\v", "\t\r\v"}, {"k", ""},
        {"k:= spaced ", " spaced "}, {"k:=", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tr(*bundleOf({c.line}, false), "k"), c.expected) << c.line;
}

TEST(StringBundle, FirstEntryWinsAndLookupFallsBack)
{
    auto bundle = bundleOf({"k::en:=first", "k::en:=second", "k:=plain", "s=:skin:=skinned", "s:=plain s"}, true);
    CStringBundle& b = *bundle;
    EXPECT_EQ(tr(b, "k", "en"), "first");
    EXPECT_TRUE(logged("Duplicate key in Strings bundle found; ignored: k.en."));
    EXPECT_EQ(tr(b, "k", "en", "skin"), "first");      // (k, en, -) before (k, -, -)
    EXPECT_EQ(tr(b, "s", "en", "skin"), "skinned");    // (s, -, skin) before (s, -, -)
    EXPECT_EQ(tr(b, "s", "en"), "plain s");
    EXPECT_EQ(tr(b, "missing", "en", "skin"), "missing");
    EXPECT_FALSE(b.hasKey("missing", "", ""));

    const TranslationContext english("en", "");
    EXPECT_EQ(b.translate("k", english).toStdString(), "first");
    EXPECT_TRUE(b.hasKey("k", english));
}

TEST(StringBundle, BadEscapeSkipsOnlyItsLine)
{
    vex::base::system::CCrashReportSink::setEnabled(true);
    vex::base::system::CCrashReportSink::clear();
    auto bundle = bundleOf({"a:=1", "b:=caf\\\xC3\xA9", "c:=3"}, false);
    CStringBundle& b = *bundle;
    EXPECT_EQ(tr(b, "a"), "1");
    EXPECT_FALSE(b.hasKey("b", "", ""));
    EXPECT_EQ(tr(b, "c"), "3");
    const auto events = vex::base::system::CCrashReportSink::events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].level, 2);
    EXPECT_EQ(events[0].text.toStdString(), "Encoding error");
    ASSERT_EQ(events[0].extras.size(), 2u);
    EXPECT_EQ(events[0].extras[0].second.toStdString(), "1");
    EXPECT_TRUE(logged("Encoding error at line 1: \"b:=caf\\\xC3\xA9\""));
}

class BundleFile : public ::testing::Test {
protected:
    void write(const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    const vex::base::test::TempFolder folder{"bundle"};
    const std::string path = folder / "strings.txt";
};

TEST_F(BundleFile, ByteOrderMarkIsIgnored)
{
    using namespace std::string_literals;
    for (const std::string& bom : {""s, "\xEF\xBB\xBF"s, "\xFE\xFF"s, "\xFF\xFE"s, "\0\0\xFE\xFF"s}) {
        write(bom + "greeting.en:=Hello\r\nfarewell:=Bye");
        CStringBundle b;
        b.setParameters({"en"});
        b.load(path.c_str(), false);
        EXPECT_EQ(tr(b, "greeting", "en"), "Hello");
        EXPECT_EQ(tr(b, "farewell"), "Bye");
    }
    EXPECT_TRUE(logged("Loading strings bundle from: " + path));
    EXPECT_TRUE(logged("Loaded strings bundle from: " + path));
}

TEST_F(BundleFile, MissingFileRaisesAndLeavesAnEmptyBundle)
{
    auto bundle = bundleOf({"k:=v"}, false);
    CStringBundle& b = *bundle;
    EXPECT_THROW(b.load((path + ".missing").c_str(), false), vex::base::EOSError);
    EXPECT_EQ(tr(b, "k"), "k");
}

} // namespace
