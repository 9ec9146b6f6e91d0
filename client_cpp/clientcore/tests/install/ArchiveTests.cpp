// Zip archives: the wrapper's modes and errors, a round trip, and unpacking that refuses entries
// which would land outside the archive's folder.
#include "InstallFixture.h"

#include "base/tests/TestSupport.h"
#include "clientcore/install/CArchive.h"
#include "clientcore/install/Installation.h"

namespace Poker::cc::install::test {
namespace {

using vex::base::test::messageOf;

using ArchiveTest = InstallFixture;

TEST_F(ArchiveTest, WrongModesAndMissingArchivesRaiseTheirTexts)
{
    const fs::path missing = root / "missing.zip";
    for (int mode : {0, 3})
        EXPECT_EQ(messageOf<CArchiveException>([&] { CArchive(mode, u8(missing)); }), "Wrong archive openMode") << mode;
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(messageOf<CArchiveException>([&] { CArchive(CArchive::kRead, u8(missing)); }), missing.string() + ": Error opening file.");
    EXPECT_EQ(messageOf<CArchiveException>([&] { CArchive(CArchive::kCreate, u8(root / "no-folder" / "x.zip")); }),
              (root / "no-folder" / "x.zip").string() + ": Error opening file.");
}

TEST_F(ArchiveTest, ReadsAnArchiveMadeByAnotherToolAndExtractsIntoNewFolders)
{
    CArchive archive(CArchive::kRead, u8(fixture("good.zip")));
    ASSERT_EQ(archive.entryCount(), 3);
    EXPECT_EQ(archive.entryName(0), "a.txt");
    EXPECT_EQ(archive.entryName(2), "sub/deeper/b.txt");
    EXPECT_TRUE(archive.entryInfo(1).isFolder);
    const fs::path target = root / "x" / "y" / "b.txt";
    archive.extractEntry(2, u8(target));
    EXPECT_EQ(contentOf(target), "beta\n");
    put(target, "older and longer text");
    archive.extractEntry(0, u8(target)); // replaces
    EXPECT_EQ(contentOf(target), "alpha\n");
    EXPECT_THROW(archive.entryName(3), CArchiveException);
    archive.close();
    archive.close();
    EXPECT_FALSE(archive.isOpen());
}

TEST_F(ArchiveTest, CreatedArchiveNamesEntriesByFileNameAndRoundTrips)
{
    std::string payload(200000, 'x');
    for (std::size_t i = 0; i < payload.size(); i += 7)
        payload[i] = static_cast<char>('a' + i % 26);
    put(root / "logs" / "log1.txt", payload);
    const fs::path zip = root / "out.zip";
    {
        CArchive archive(CArchive::kCreate, u8(zip));
        archive.addFile(u8(root / "logs" / "log1.txt"));
        EXPECT_NE(messageOf<CArchiveException>([&] { archive.addFile(u8(root / "absent.txt")); }).find((root / "absent.txt").string() + ": "),
                  std::string::npos);
    } // the destructor writes the directory
    CArchive reader(CArchive::kRead, u8(zip));
    ASSERT_EQ(reader.entryCount(), 1);
    EXPECT_EQ(reader.entryName(0), "log1.txt");
    reader.extractEntry(0, u8(root / "back.txt"));
    EXPECT_EQ(contentOf(root / "back.txt"), payload);
}

TEST_F(ArchiveTest, UnpackingRefusesEscapingAbsoluteLinkedAndNulEntries)
{
    const fs::path folder = root / "unpack";
    fs::create_directories(folder);
    fs::copy_file(fixture("hostile.zip"), folder / "update.zip");
    const auto written = unpackArchive(u8(folder / "update.zip"), "");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], u8(folder / "ok.txt"));
    EXPECT_EQ(contentOf(folder / "ok.txt"), "fine\n");
    EXPECT_FALSE(fs::exists(folder / "update.zip"));
    // Nothing else appeared, neither inside nor next to the folder.
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        names.insert(fs::relative(entry.path(), root).generic_string());
    EXPECT_EQ(names, (std::set<std::string>{"app", "data", "data/content", "outside", "unpack", "unpack/ok.txt"}));
}

TEST_F(ArchiveTest, UnpackingThroughALinkedFolderOrABrokenArchiveWritesNothing)
{
    const fs::path folder = root / "unpack";
    fs::create_directories(folder);
    // An archive entry "sub/..." while "sub" is a link to a folder elsewhere.
    fs::create_directory_symlink(outside, folder / "sub");
    fs::copy_file(fixture("good.zip"), folder / "good.zip");
    const auto written = unpackArchive(u8(folder / "good.zip"), ".tmp");
    EXPECT_EQ(written, std::vector<vex::base::CStringUtf8>{u8(folder / "a.txt.tmp")});
    EXPECT_TRUE(fs::is_empty(outside));

    fs::copy_file(fixture("broken.zip"), folder / "broken.zip");
    EXPECT_TRUE(unpackArchive(u8(folder / "broken.zip"), "").empty());
    EXPECT_TRUE(fs::exists(folder / "broken.zip"));
}

} // namespace
} // namespace Poker::cc::install::test
