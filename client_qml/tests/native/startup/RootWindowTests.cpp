// Which root window a stage loads: the compiled-in one first; a content-folder file only for the
// tablet (whose windows are not compiled in) and only when the signed update manifest vouches for it.
#include "startup/RootWindowUrl.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>


namespace Poker::startup::test {
namespace {

constexpr int kDesktop = 1, kTablet = 2, kPhone = 3;
const QString kTabletMain = QStringLiteral("ui/qml/tablet/MainWindowTablet.qml");

QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(VEX_TEST_DATA_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

class ContentFolder : public ::testing::Test {
protected:
    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
    void write(const QString& relative, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(folder() + relative).path());
        QFile file(folder() + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The manifest and its signature as the update leaves them in the content folder.
    void installManifest(const char* manifest, const char* signature) const
    {
        write(QStringLiteral("Loader.ini.sha256"), fixture(manifest));
        write(QStringLiteral("Loader.ini.sha256.sig"), fixture(signature));
    }

    QTemporaryDir m_dir;
};

TEST_F(ContentFolder, CompiledInWindowsComeFirst)
{
    write(QStringLiteral("ui/qml/desktop/MainWindowDesktop.qml"), "import QtQuick\nItem {}\n");
    const auto acceptAll = [](const QString&, const QString&) { return true; };
    const std::tuple<int, int, const char*> cases[] = {
        {kDesktop, 2, "qrc:/qml/desktop/MainWindowDesktop.qml"},
        {kDesktop, 0, "qrc:/qml/desktop/ApplicationLoaderWindowDesktop.qml"},
        {kPhone, 2, "qrc:/qml/mobile/MainWindowPhone.qml"},
        {kPhone, 0, "qrc:/qml/mobile/ApplicationLoaderWindowPhone.qml"},
    };
    for (const auto& [idiom, stage, url] : cases) {
        const RootWindowChoice choice = chooseRootWindow(idiom, stage, folder(), acceptAll);
        EXPECT_EQ(choice.url.toString().toStdString(), url);
        EXPECT_TRUE(choice.refusal.isEmpty());
    }
}

TEST_F(ContentFolder, TabletWindowOnlyWhenVerified)
{
    const auto verdict = [](bool verified) {
        return [verified](const QString&, const QString& relative) { return verified && relative == kTabletMain; };
    };
    EXPECT_TRUE(chooseRootWindow(kTablet, 2, folder(), verdict(true)).url.isEmpty()); // no file yet
    write(kTabletMain, "abc");
    const RootWindowChoice accepted = chooseRootWindow(kTablet, 2, folder(), verdict(true));
    EXPECT_EQ(accepted.url, QUrl::fromLocalFile(folder() + kTabletMain));
    const RootWindowChoice refused = chooseRootWindow(kTablet, 2, folder(), verdict(false));
    EXPECT_TRUE(refused.url.isEmpty());
    EXPECT_TRUE(refused.refusal.contains(QLatin1String("not verified by the signed update manifest")));
}

TEST_F(ContentFolder, SignedManifestMustListTheFileWithItsDigest)
{
    const QByteArray publisher = fixture("publisher.pem");
    EXPECT_FALSE(isContentFileVerified(folder(), kTabletMain, publisher)); // nothing there

    write(kTabletMain, "abc"); // the manifest lists the digest of "abc"
    installManifest("tablet.sha256", "tablet.sha256.sig");
    EXPECT_TRUE(isContentFileVerified(folder(), kTabletMain, publisher));
    EXPECT_FALSE(isContentFileVerified(folder(), kTabletMain, {}));                       // no key configured
    EXPECT_FALSE(isContentFileVerified(folder(), kTabletMain, fixture("stranger.pem"))); // another key

    write(kTabletMain, "abd"); // changed after the update
    EXPECT_FALSE(isContentFileVerified(folder(), kTabletMain, publisher));

    write(kTabletMain, "abc");
    installManifest("tablet.sha256", "tablet-by-stranger.sha256.sig");
    EXPECT_FALSE(isContentFileVerified(folder(), kTabletMain, publisher));
    installManifest("other.sha256", "other.sha256.sig"); // signed, but lists another file
    EXPECT_FALSE(isContentFileVerified(folder(), kTabletMain, publisher));
}

} // namespace
} // namespace Poker::startup::test
