#include "models/CPokerGlobalsModelStandIn.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Poker::models::CPokerGlobalsModelStandIn;

namespace {

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

// The picture look-up the themes rely on: the file, else its ".svg", then ".png" twin, else the same
// tries under the content folder's "ui" tree, else the URL unchanged.
TEST(CPokerGlobalsModelStandIn, ResolvedUrlTries)
{
    QTemporaryDir resources;
    QTemporaryDir content;
    const QString root = resources.path();
    touch(root + "/icons/close.svg");
    touch(root + "/icons/back.png");
    touch(content.path() + "/ui" + root + "/icons/skin.png");

    CPokerGlobalsModelStandIn globals(CPokerGlobalsModelStandIn::Idiom::Desktop);
    globals.setContentFolder(content.path());
    const auto resolved = [&](const QString& path) { return globals.resolvedUrl(QUrl::fromLocalFile(path)).toLocalFile(); };

    EXPECT_EQ(resolved(root + "/icons/close.svg"), root + "/icons/close.svg");
    EXPECT_EQ(resolved(root + "/icons/close.png"), root + "/icons/close.svg");
    EXPECT_EQ(resolved(root + "/icons/back.svg"), root + "/icons/back.png");
    EXPECT_EQ(resolved(root + "/icons/skin.svg"), content.path() + "/ui" + root + "/icons/skin.png");
    EXPECT_EQ(resolved(root + "/icons/none.svg"), root + "/icons/none.svg");
    EXPECT_EQ(globals.resolvedUrl(QUrl("https://example.org/a.png")), QUrl("https://example.org/a.png"));
}

TEST(CPokerGlobalsModelStandIn, FileExistsOnlyForLocalAndResourceFiles)
{
    QTemporaryDir dir;
    touch(dir.path() + "/a.png");
    CPokerGlobalsModelStandIn globals(CPokerGlobalsModelStandIn::Idiom::Phone);
    EXPECT_TRUE(globals.fileExists(QUrl::fromLocalFile(dir.path() + "/a.png")));
    EXPECT_FALSE(globals.fileExists(QUrl::fromLocalFile(dir.path() + "/b.png")));
    EXPECT_FALSE(globals.fileExists(QUrl::fromLocalFile(dir.path())));       // a folder
    EXPECT_FALSE(globals.fileExists(QUrl("a.png")));                           // relative
    EXPECT_FALSE(globals.fileExists(QUrl()));
    EXPECT_FALSE(globals.fileExists(QUrl("qrc:/no/such/file.svg")));
}

TEST(CPokerGlobalsModelStandIn, IdiomFlagsAndTextPattern)
{
    const CPokerGlobalsModelStandIn tablet(CPokerGlobalsModelStandIn::idiomFromName("tablet"));
    EXPECT_TRUE(tablet.uiIdiomIsTablet());
    EXPECT_FALSE(tablet.uiIdiomIsPhone());
    EXPECT_FALSE(tablet.uiIdiomIsDesktop());
    const CPokerGlobalsModelStandIn other(CPokerGlobalsModelStandIn::idiomFromName("tv"));
    EXPECT_TRUE(other.uiIdiomIsDesktop());
    EXPECT_EQ(tablet.qsNls2("ctx.key", "%1 of %2", "3", "10"), "3 of 10");
}
