#include "base/CDirectoryIterator.h"
#include "base/CFile.h"
#include "base/Exceptions.h"
#include "base/tests/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using namespace vex::base;
using ::testing::StartsWith;
using namespace std::string_literals;

namespace {

// A fresh folder per test, removed afterwards.
struct FileTest : ::testing::Test {
    const test::TempFolder temp{"vexfiles"};
    const std::string& folder = temp.path();

    CStringUtf8 path(const std::string& name) const { return CStringUtf8((temp / name).c_str()); }
    CStringUtf8 put(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(temp / name, std::ios::binary) << bytes;
        return path(name);
    }
    std::string contents(const std::string& name) const { return test::fileContents(temp / name); }
};

} // namespace

TEST_F(FileTest, OpenFailureNamesThePathAndTheSystemError)
{
    const CStringUtf8 missing = path("missing.txt");
    try {
        CFile file(missing, CFile::kReadOnly);
        FAIL();
    } catch (const EOSError& e) {
        EXPECT_THAT(e.what(), StartsWith("Open file '" + missing.toStdString() + "': [errorCode=2] "));
    }
}

TEST_F(FileTest, ReadLineSkipsCarriageReturnsAndLeavesThePositionAfterTheLine)
{
    CFile file(put("a.txt", "ab\r\ncd"), CFile::kReadOnly);
    EXPECT_EQ(file.readLine(), "ab");
    EXPECT_EQ(file.tell(), 4);
    EXPECT_EQ(file.readLine(), "cd");
    EXPECT_TRUE(file.eof());
    EXPECT_EQ(file.readLine(), "");
}

TEST_F(FileTest, ReadLineKeepsACharacterSplitByTheBlockBorderAndStopsAtNul)
{
    // The euro sign (3 bytes) starts at byte 127, across the first 128-byte block.
    const std::string line = std::string(127, 'x') + "\xE2\x82\xAC" + std::string(200, 'y');
    CFile file(put("long.txt", line + "\n\x80z\0rest"s), CFile::kReadOnly);
    EXPECT_EQ(file.readLine().toStdString(), line);
    EXPECT_EQ(file.readLine(), "z"); // the stray continuation byte is skipped
    EXPECT_EQ(file.readLine(), "rest");
}

TEST_F(FileTest, ReadLineInTextMode)
{
    CFile file(put("t.txt", "h\xC3\xA9\r\nnext"), CFile::kReadOnly | CFile::kText);
    EXPECT_EQ(file.readLine(), "h\xC3\xA9");
    EXPECT_EQ(file.readLine(), "next");
}

TEST_F(FileTest, ReadLinesCountsEveryTerminatedLine)
{
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"x", {"x"}},
        {"a\n", {"a"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\nb\0c"s, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        CFile file(put("l.txt", c.bytes), CFile::kReadOnly);
        std::vector<CStringUtf8> lines{CStringUtf8("stale")};
        EXPECT_EQ(file.readLines(lines), c.lines.size());
        std::vector<std::string> got;
        for (const auto& line : lines)
            got.push_back(line.toStdString());
        EXPECT_EQ(got, c.lines);
    }
}

TEST_F(FileTest, ReadLinesOverManyBlocks)
{
    std::string bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += "line " + std::to_string(i) + (i % 7 == 0 ? " \xC3\xA9\n" : "\n");
    CFile file(put("many.txt", bytes), CFile::kReadOnly);
    std::vector<CStringUtf8> lines;
    ASSERT_EQ(file.readLines(lines), 100000u);
    EXPECT_EQ(lines[99999], "line 99999");
    // Every two-byte character survives the 512,000-byte block borders.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const CStringUtf8& l) { return l.endsWith(" \xC3\xA9"); }),
              (100000 + 6) / 7);
}

TEST_F(FileTest, WriteLineSeekTellAndTruncate)
{
    {
        CFile file(path("w.txt"), CFile::kWriteOnly | CFile::kCreate | CFile::kTruncate);
        file.writeLine("abc");
        EXPECT_EQ(file.tell(), 4);
        file.seek(1, CFile::kSeekSet);
        EXPECT_EQ(file.write("B", 1), 1);
    }
    EXPECT_EQ(contents("w.txt"), "aBc\n");
    {
        CFile file(path("w.txt"), CFile::kWriteOnly | CFile::kAppend);
        file.writeLine("d");
    }
    EXPECT_EQ(contents("w.txt"), "aBc\nd\n");
    CFile reader(path("w.txt"), CFile::kReadOnly);
    reader.seek(-2, CFile::kSeekEnd);
    char last[4] = {};
    EXPECT_EQ(reader.read(last, 4), 2);
    EXPECT_STREQ(last, "d\n");
    EXPECT_TRUE(reader.eof());
    EXPECT_THROW(reader.write("x", 1), EOSError);
    EXPECT_THROW(reader.seek(-100, CFile::kSeekSet), EOSError);
}

TEST_F(FileTest, LoadFileToString)
{
    EXPECT_EQ(loadFileToString(put("c.xml", "<config/>\n")), "<config/>\n");
    EXPECT_EQ(loadFileToString(put("nul.txt", "ab\0cd"s)), "ab");
    EXPECT_THROW(loadFileToString(put("bad.txt", "a\xFF")), EUtf8EncodingException);
    EXPECT_THROW(loadFileToString(path("none.txt")), EOSError);
}

TEST_F(FileTest, CreateDirectoriesMakesEveryMissingParent)
{
    const CStringUtf8 deep = path("a/b/c");
    ASSERT_TRUE(createDirectories(path("a")));
    EXPECT_TRUE(createDirectories(deep));
    EXPECT_TRUE(directoryExists(deep));
    EXPECT_TRUE(createDirectories(deep));
    EXPECT_TRUE(isDirectory(path("a/"), "b"));
    EXPECT_FALSE(isDirectory(path("a/"), "x"));
    EXPECT_TRUE(directoryExists(""));
    put("file", "x");
    EXPECT_FALSE(directoryExists(path("file")));
    EXPECT_FALSE(createDirectories(path("file/sub")));
}

TEST_F(FileTest, DirectoryIterationAndDeletion)
{
    put("one.log", "1");
    put("two.log", "2");
    std::set<std::string> names;
    for (CDirectoryIterator it = directoryBegin(CStringUtf8(folder.c_str())); it != CDirectoryIterator::end(); ++it)
        names.insert(it->toStdString());
    EXPECT_EQ(names, (std::set<std::string>{".", "..", "one.log", "two.log"}));

    deleteFile(CStringUtf8(folder.c_str()), "one.log");
    deleteFile(CStringUtf8(folder.c_str()), "absent.log"); // not reported
    EXPECT_FALSE(std::filesystem::exists(folder + "/one.log"));
    EXPECT_EQ(directoryBegin(path("missing")), CDirectoryIterator::end());

    // Copies share one search.
    CDirectoryIterator first = directoryBegin(CStringUtf8(folder.c_str()));
    CDirectoryIterator copy = first;
    ++copy;
    EXPECT_NE(first, copy);
}

TEST(Paths, ExecutableFolderAndEmptyFolderListing)
{
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    EXPECT_EQ(executableFolder().toStdString(), exe.substr(0, exe.rfind('/')));
    bool foundSelf = false;
    const std::string self = exe.substr(exe.rfind('/') + 1);
    for (CDirectoryIterator it = directoryBegin(""); it != CDirectoryIterator::end(); ++it)
        foundSelf = foundSelf || it->toStdString() == self;
    EXPECT_TRUE(foundSelf);
}

TEST(Paths, SplitPath)
{
    const struct {
        const char* path;
        const char* folder;
        const char* file; // "?" when the file name stays unchanged
    } cases[] = {
        {"logs/app.log", "logs", "app.log"},
        {"C:\\logs\\current", "C:\\logs\\current", "?"},
        {"app.log", "", "app.log"},
        {".cache", ".cache", "?"},
        {"~home", "~home", "?"},
        {"/var/log/app_%1.txt", "/var/log", "app_%1.txt"},
        {"logs/app_%1", "logs/app_%1", "?"},
    };
    for (const auto& c : cases) {
        CStringUtf8 file("?");
        EXPECT_EQ(splitPath(c.path, file), c.folder) << c.path;
        EXPECT_EQ(file, c.file) << c.path;
    }
}

TEST(Paths, AbsolutePathPrefixesOnlyDotPaths)
{
    const std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(absolutePath("./logs").toStdString(), cwd + "/./logs");
    EXPECT_EQ(absolutePath("logs"), "logs");
    EXPECT_EQ(absolutePath("/var/log"), "/var/log");
    EXPECT_EQ(pathSeparator(), "/");
}
