#include "clientcore/network/CFileCache.h"

#include "base/Exceptions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace Poker::cc::test {
namespace {

vex::base::CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), std::size_t(bytes.size())};
}

TEST(FileCacheTest, MissingFolderIsRefusedWithItsName)
{
    try {
        CFileCache cache("/nonexistent/cache", true);
        FAIL() << "no exception";
    } catch (const vex::base::EOSError& e) {
        EXPECT_STREQ(e.what(), "Directory doesn't exist - '/nonexistent/cache'");
    }
}

// Sub-folders come from the top 6 bits of the name's CRC-32 (expected values from Python's zlib.crc32).
TEST(FileCacheTest, PathsWithAndWithoutSubfolders)
{
    QTemporaryDir dir;
    const QString root = dir.path() + "/";
    CFileCache spread(utf8(dir.path()), true);
    CFileCache flat(utf8(dir.path()), false);

    EXPECT_EQ(spread.filePathFor("feature.png", false).toStdString(), (root + "004/feature.png").toStdString());
    EXPECT_EQ(spread.filePathFor("a", false).toStdString(), (root + "058/a").toStdString());
    EXPECT_TRUE(QDir(root + "058").exists());
    EXPECT_EQ(flat.filePathFor("./x.png", false).toStdString(), (root + "./x.png").toStdString());

    // A name with a folder part is kept as it is, its folder made on demand.
    EXPECT_EQ(spread.filePathFor(CFileCache::avatarFileName(12345), false).toStdString(),
              (root + "345/12345.png").toStdString());
    EXPECT_TRUE(QDir(root + "345").exists());

    EXPECT_FALSE(spread.contains("345/12345.png"));
    QFile file(root + "345/12345.png");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(spread.contains("345/12345.png"));
    EXPECT_TRUE(spread.filePathFor("missing.png", true).empty());
}

TEST(FileCacheTest, UncreatableSubfolderThrows)
{
    QTemporaryDir dir;
    QFile blocker(dir.path() + "/345");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should go
    blocker.close();
    CFileCache cache(utf8(dir.path()), true);
    EXPECT_THROW(cache.filePathFor("345/12345.png", false), vex::base::EOSError);
}

// Digests computed with Python's hashlib.sha256 over the URL text.
TEST(FileCacheTest, ImageCacheNamesTakeTheSuffixOfTheLastSegmentOnly)
{
    struct Row {
        const char* url;
        const char* name;
    };
    const Row rows[] = {
        {"http://img.example.com/a/b/logo.jpg", "f0d3aaf957818b776b8da769dc6dc3b01e74b65ed48e7520222a451b3bc00e43.jpg"},
        {"http://img.example.com/x/app.js", "b430246423d9049052f364b28bc5fcecb8d73ccda76f42fbabe5f9ced3f8eaff.png"},
        {"http://img.example.com/x/pic", "1a9d27c0690d48cdd6e1707d5a0f6e838c8e406ca9d73d22514b7f5b37f4c896.png"},
        {"http://h/p/x.jpeg?v=1", "b04b9d54e70bf0e44bceaee248e9e65d051268f73c5206d12cfad9f92278e314.jpeg"},
        // A dot in a folder name must not turn the rest of the path into a suffix (and a folder).
        {"http://h/dir.v2/file", "ae2bd916ca1408cbc4897bf38862468216a4bbdd4952811deaf0053dc69a6718.png"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CFileCache::imageCacheName(QUrl(row.url)).toStdString(), row.name) << row.url;
}

} // namespace
} // namespace Poker::cc::test
