// Which root window a stage loads: the compiled-in one first; a content-folder file only for the
// tablet (whose windows are not compiled in) and only when the signed update manifest vouches for it.
#include "startup/RootWindowUrl.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>

namespace Poker::startup::test {
namespace {

constexpr int kDesktop = 1, kTablet = 2, kPhone = 3;
const QString kTabletMain = QStringLiteral("ui/qml/tablet/MainWindowTablet.qml");
// SHA-256 of "abc" (the FIPS 180-2 example).
constexpr const char* kAbcDigest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

// An Ed25519 key of the publisher, made for the test.
struct Signer {
    Signer() : key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"))
    {
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, key);
        char* data = nullptr;
        const long length = BIO_get_mem_data(bio, &data);
        publicPem = QByteArray(data, length);
        BIO_free(bio);
    }
    ~Signer() { EVP_PKEY_free(key); }
    QByteArray sign(const QByteArray& message) const
    {
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key);
        size_t length = 64;
        QByteArray signature(64, '\0');
        EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()));
        EVP_MD_CTX_free(context);
        return signature;
    }
    EVP_PKEY* key;
    QByteArray publicPem;
};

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
    void writeManifest(const Signer& signer, const QByteArray& listedPath) const
    {
        const QByteArray manifest = QByteArray(kAbcDigest) + "  " + listedPath + "\n";
        write(QStringLiteral("Loader.ini.sha256"), manifest);
        write(QStringLiteral("Loader.ini.sha256.sig"), signer.sign(manifest));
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
    const Signer publisher;
    const Signer stranger;
    const QByteArray listed = "Content/" + kTabletMain.toUtf8();
    EXPECT_FALSE(isContentFileVerified(folder(), kTabletMain, publisher.publicPem)); // nothing there

    write(kTabletMain, "abc");
    writeManifest(publisher, listed);
    EXPECT_TRUE(isContentFileVerified(folder(), kTabletMain, publisher.publicPem));
    EXPECT_FALSE(isContentFileVerified(folder(), kTabletMain, {}));                  // no key configured
    EXPECT_FALSE(isContentFileVerified(folder(), kTabletMain, stranger.publicPem)); // another key

    write(kTabletMain, "abd"); // changed after the update
    EXPECT_FALSE(isContentFileVerified(folder(), kTabletMain, publisher.publicPem));

    write(kTabletMain, "abc");
    writeManifest(stranger, listed); // signed by someone else
    EXPECT_FALSE(isContentFileVerified(folder(), kTabletMain, publisher.publicPem));
    writeManifest(publisher, "Content/ui/qml/tablet/Other.qml");
    EXPECT_FALSE(isContentFileVerified(folder(), kTabletMain, publisher.publicPem));
}

} // namespace
} // namespace Poker::startup::test
