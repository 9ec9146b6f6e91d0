// Reading "Loader.ini": one section at a time, byte-exact inputs, and the file lists' guards.
#include "InstallFixture.h"

#include "clientcore/install/LoaderIni.h"

#include <sstream>

namespace Poker::cc::install::test {
namespace {

struct SectionCase {
    const char* what;
    std::string input;
    const char* section;
    IniSection expected;
};

class IniSectionTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(IniSectionTest, ReadsOneSection)
{
    std::istringstream file(GetParam().input);
    IniSection read;
    readIniSection(file, GetParam().section, read);
    EXPECT_EQ(read, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, IniSectionTest,
    ::testing::Values(
        SectionCase{"plain", "[App]\na=1\nb = 2 \n", "App", {{"a", "1"}, {"b", "2"}}},
        SectionCase{"header in blanks, CR LF", "  [App]\t\r\nx=1\r\n", "App", {{"x", "1"}}},
        SectionCase{"other letter case is another section", "[app]\nx=1\n", "App", {}},
        SectionCase{"byte-order mark hides the first header", "\xEF\xBB\xBF[App]\nx=1\n", "App", {}},
        SectionCase{"second equals sign stays in the value", "[App]\nk=v=w\n", "App", {{"k", "v=w"}}},
        SectionCase{"quotes", "[App]\n\"k\" = \"v\"\n\"half=x\n", "App", {{"k", "v"}, {"half", "x"}}},
        SectionCase{"comments, empty keys, no equals", "[App]\n;c=1\n=v\n\"\"=v\nnoequals\nk=\n", "App", {{"k", ""}}},
        SectionCase{"ends at the next header, a repeat is never reached", "[App]\na=1\n[Other]\nb=2\n[App]\nc=3\n",
                    "App", {{"a", "1"}}},
        SectionCase{"later key wins", "[App]\na=1\na=2\n", "App", {{"a", "2"}}},
        SectionCase{"found wherever it is", "[Content]\nx=1\n[App]\ny=2\n", "App", {{"y", "2"}}},
        SectionCase{"NUL and invalid UTF-8 lines skipped", std::string("[App]\nn\0l=1\nbad\xff=1\nok=1\n", 24), "App",
                    {{"ok", "1"}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

using LoaderIniTest = InstallFixture;

TEST_F(LoaderIniTest, ListsDropTheirOwnEntryAndNamesThatLeaveTheirFolder)
{
    put(content / "Loader.ini", "[Version]\nMajor=3\n"
                                "[Content]\nLoader.ini=9\nstrings\\en.txt=1\n../../etc/passwd=1\n/abs=1\nC:\\win=1\n"
                                "[App-Win32]\nvelmora=5\nsub/../../x=1\nlib\\a.so=2\n");
    SectionMap files, versions;
    readLoaderIni(u8(content / "Loader.ini"), files, versions);
    EXPECT_EQ(versions, (SectionMap{{"Version", {{"Major", "3"}}}, {"Version-Win32", {}}}));
    EXPECT_EQ(files, (SectionMap{{"Content", {{"strings\\en.txt", "1"}}},
                                 {"App", {}},
                                 {"App-Win32", {{"velmora", "5"}, {"lib\\a.so", "2"}}}}));
}

TEST_F(LoaderIniTest, MissingFileGivesEmptySectionsAndFoldersFollowTheSection)
{
    SectionMap files, versions;
    readLoaderIni(u8(content / "absent.ini"), files, versions);
    EXPECT_EQ(files.size(), 3u);
    EXPECT_EQ(versions.size(), 2u);
    for (const auto& [name, entries] : files)
        EXPECT_TRUE(entries.empty()) << name;
    EXPECT_EQ(sectionFolderPath("cONTENT"), u8(content) + "/");
    EXPECT_EQ(sectionFolderPath("App-Win32"), u8(app) + "/");
    EXPECT_EQ(sectionUrlPrefix("Content"), "content/");
    EXPECT_EQ(sectionUrlPrefix("App"), "");
}

} // namespace
} // namespace Poker::cc::install::test
