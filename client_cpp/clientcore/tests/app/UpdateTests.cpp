// Putting downloaded update files in place: confined paths, archives, signed manifests, the
// relaunch plan, the update helper run for real, and the relaunch stamp.
#include "AppTestSupport.h"

#include "base/CDateTime.h"
#include "base/Exceptions.h"
#include "base/tests/TestSupport.h"
#include "clientcore/app/CUpdateManifest.h"
#include "clientcore/app/RelaunchStamp.h"
#include "clientcore/app/UpdateCommands.h"
#include "clientcore/app/UpdateHelper.h"
#include "clientcore/services/settings/CCipherSecrets.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <zip.h>

#include <QProcess>
#include <QSettings>

namespace Poker::cc::test {
namespace {

namespace fs = std::filesystem;
using vex::base::test::messageOf;

// Writes a zip archive with the given entries, through minizip's writer.
void writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries)
{
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, text] : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, text.data(), static_cast<unsigned>(text.size())), ZIP_OK);
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

// A signing key of the publisher, made for the test, and its public key as PEM.
struct TestSigner {
    explicit TestSigner(const char* type)
        : key(std::string(type) == "EC" ? EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")
                                        : EVP_PKEY_Q_keygen(nullptr, nullptr, type))
    {
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, key);
        char* data = nullptr;
        const long length = BIO_get_mem_data(bio, &data);
        publicPem = QByteArray(data, length);
        BIO_free(bio);
    }
    ~TestSigner() { EVP_PKEY_free(key); }

    QByteArray sign(const QByteArray& message) const
    {
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        const bool edwards = EVP_PKEY_get_base_id(key) == EVP_PKEY_ED25519;
        EVP_DigestSignInit(context, nullptr, edwards ? nullptr : EVP_sha256(), nullptr, key);
        size_t length = 0;
        EVP_DigestSign(context, nullptr, &length, reinterpret_cast<const unsigned char*>(message.constData()),
                       static_cast<size_t>(message.size()));
        QByteArray signature(static_cast<qsizetype>(length), '\0');
        EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(message.constData()), static_cast<size_t>(message.size()));
        EVP_MD_CTX_free(context);
        signature.resize(static_cast<qsizetype>(length));
        return signature;
    }

    EVP_PKEY* key;
    QByteArray publicPem;
};

// SHA-256 of "abc" (the FIPS 180-2 example).
constexpr const char* kAbcDigest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

class UpdateTest : public ::testing::Test {
protected:
    UpdateTest()
    {
        for (const char* folder : {"download", "app", "data/content", "elsewhere"})
            fs::create_directories(m_root / folder);
        roots = {m_root / "download", m_root / "app", m_root / "data/content"};
    }
    std::string download(const std::string& name) const { return m_root / ("download/" + name); }

    vex::base::test::TempFolder m_root{"velmora-update"};
    UpdateRoots roots;
    CUpdateManifest noKey;
};

TEST_F(UpdateTest, PathsMustStayInsideTheirFolders)
{
    fs::create_symlink(m_root / "elsewhere", m_root / "download/link");
    const std::pair<std::string, bool> cases[] = {
        {download("a.txt"), true},
        {download("sub/../a.txt"), true},
        {"a.txt", true}, // relative names are taken inside the folder
        {download("../elsewhere/x"), false},
        {"../x", false},
        {(m_root / "elsewhere/x"), false},
        {"/etc/passwd", false},
        {download("link/x"), false}, // a symbolic link out of the folder
        {m_root / "download-other/x", false}, // a sibling whose name only starts alike
    };
    for (const auto& [path, inside] : cases)
        EXPECT_EQ(confinedPath(path, roots.downloadFolder).has_value(), inside) << path;
}

TEST_F(UpdateTest, APlainFileMovesToItsCheckedDestination)
{
    writeFile(download("strings.txt"), "new");
    const auto commands = buildMoveCommands(download("strings.txt").c_str(), (m_root / "data/content/strings.txt").c_str(),
                                            false, UpdateSection::Content, roots, noKey);
    EXPECT_EQ(commands, std::vector<CMoveCommand>{CMoveCommand::move(download("strings.txt"),
                                                                     m_root / "data/content/strings.txt")});

    EXPECT_EQ(messageOf<vex::base::EInvalidArgument>([&] {
                  buildMoveCommands(download("../elsewhere/x").c_str(), (m_root / "app/x").c_str(), false,
                                    UpdateSection::Content, roots, noKey);
              }),
              "Update source outside the download folder: " + download("../elsewhere/x"));
    EXPECT_THROW(buildMoveCommands(download("strings.txt").c_str(), (m_root / "app/../elsewhere/x").c_str(), false,
                                   UpdateSection::Content, roots, noKey),
                 vex::base::EInvalidArgument);
}

TEST_F(UpdateTest, AnArchiveGivesOneMovePerFileToTheTargetFolderWithoutTmp)
{
    writeZip(download("pages.zip"),
             {{"index.html", "<p>1</p>"}, {"web/", ""}, {"web/app.js", "go()"}, {"web\\style.css", "p{}"}});
    const auto commands = buildMoveCommands(download("pages.zip").c_str(), (m_root / "data/content").c_str(), true,
                                            UpdateSection::Content, roots, noKey);
    const std::vector<CMoveCommand> expected = {
        CMoveCommand::move(download("index.html.tmp"), m_root / "data/content/index.html"),
        CMoveCommand::move(download("web/app.js.tmp"), m_root / "data/content/web/app.js"),
        CMoveCommand::move(download("web/style.css.tmp"), m_root / "data/content/web/style.css"), // made on Windows
    };
    EXPECT_EQ(commands, expected);
    EXPECT_EQ(vex::base::test::fileContents(download("web/app.js.tmp")), "go()");
}

TEST_F(UpdateTest, ArchiveEntriesThatLeaveTheirFolderAreRefusedBeforeAnythingIsWritten)
{
    for (const char* bad : {"../x", "/abs/x", "a/../../x", "..\\x"}) {
        SCOPED_TRACE(bad);
        fs::remove(download("bad.zip"));
        writeZip(download("bad.zip"), {{"first.txt", "1"}, {bad, "evil"}});
        EXPECT_THROW(buildMoveCommands(download("bad.zip").c_str(), (m_root / "app").c_str(), true,
                                       UpdateSection::Content, roots, noKey),
                     vex::base::EInvalidArgument);
        EXPECT_FALSE(fs::exists(download("first.txt.tmp")));
        EXPECT_FALSE(fs::exists(m_root / "x.tmp"));
    }
}

TEST_F(UpdateTest, AnArchiveThatYieldsNothingIsAnUnpackingError)
{
    writeFile(download("broken.zip"), "not a zip archive");
    EXPECT_EQ(messageOf<vex::base::ELogicError>([&] {
                  buildMoveCommands(download("broken.zip").c_str(), (m_root / "app").c_str(), true,
                                    UpdateSection::Content, roots, noKey);
              }),
              "Error unpacking " + download("broken.zip"));
}

TEST_F(UpdateTest, ProgramFilesNeedASignedManifestThatListsTheirDigest)
{
    writeFile(download("bin/velmora"), "abc");
    const auto build = [&](const CUpdateManifest& manifest) {
        return buildMoveCommands(download("bin/velmora").c_str(), (m_root / "app/velmora").c_str(), false,
                                 UpdateSection::Application, roots, manifest);
    };
    const QByteArray manifestText = QByteArray(kAbcDigest) + "  bin/velmora\n";

    EXPECT_THROW(build(noKey), vex::base::EInvalidArgument); // no key, no program update

    for (const char* type : {"ED25519", "EC"}) {
        SCOPED_TRACE(type);
        const TestSigner publisher(type);
        CUpdateManifest manifest(publisher.publicPem);
        ASSERT_TRUE(manifest.load(manifestText, publisher.sign(manifestText)));
        EXPECT_EQ(build(manifest).size(), 1u);

        CUpdateManifest forged(publisher.publicPem);
        EXPECT_FALSE(forged.load(QByteArray(64, 'a') + "  bin/velmora\n", publisher.sign(manifestText)));
        EXPECT_THROW(build(forged), vex::base::EInvalidArgument);

        const TestSigner stranger(type);
        CUpdateManifest wrongKey(publisher.publicPem);
        EXPECT_FALSE(wrongKey.load(manifestText, stranger.sign(manifestText)));
    }

    const TestSigner publisher("ED25519");
    CUpdateManifest manifest(publisher.publicPem);
    ASSERT_TRUE(manifest.load(manifestText, publisher.sign(manifestText)));
    writeFile(download("bin/velmora"), "abd"); // changed after signing
    EXPECT_THROW(build(manifest), vex::base::EInvalidArgument);
}

TEST_F(UpdateTest, ContentIsCheckedOnceAKeyIsConfigured)
{
    writeFile(download("strings.txt"), "abc");
    const TestSigner publisher("ED25519");
    const QByteArray listed = QByteArray(kAbcDigest) + "  strings.txt\n";
    const QByteArray other = QByteArray(kAbcDigest) + "  other.txt\n";
    CUpdateManifest listing(publisher.publicPem), notListing(publisher.publicPem);
    ASSERT_TRUE(listing.load(listed, publisher.sign(listed)));
    ASSERT_TRUE(notListing.load(other, publisher.sign(other)));
    const auto build = [&](const CUpdateManifest& manifest) {
        return buildMoveCommands(download("strings.txt").c_str(), (m_root / "data/content/strings.txt").c_str(), false,
                                 UpdateSection::Content, roots, manifest);
    };
    EXPECT_EQ(build(listing).size(), 1u);
    EXPECT_THROW(build(notListing), vex::base::EInvalidArgument);
    EXPECT_EQ(build(noKey).size(), 1u);
}

TEST(RelaunchPlan, BatchesOfFiftyAndOnlyTheLastRelaunchesWithExactArguments)
{
    std::vector<CMoveCommand> commands;
    for (int i = 0; i < 120; ++i)
        commands.push_back(CMoveCommand::remove("/data/old" + std::to_string(i)));
    RelaunchContext context{"/opt/velmora/velmora", 4242, {"ui_idiom=tablet", "-s=OLDSTAMP", "a b\"c"}, "NEWSTAMP"};

    const auto plan = buildRelaunchPlan(commands, true, context);
    ASSERT_EQ(plan.size(), 3u);
    for (std::size_t batch = 0; batch < 3; ++batch) {
        SCOPED_TRACE(batch);
        EXPECT_EQ(plan[batch].program, "/opt/velmora/velmora");
        EXPECT_EQ(plan[batch].arguments.count("--delete"), batch < 2 ? 50 : 20);
        EXPECT_EQ(plan[batch].arguments.count("--relaunch"), batch < 2 ? 0 : 1);
    }
    const QStringList tail = plan[2].arguments.mid(plan[2].arguments.indexOf("--relaunch") - 2);
    EXPECT_EQ(tail, (QStringList{"--echo", "Relaunching the application...", "--relaunch", "/opt/velmora/velmora",
                                 "--arg", "-s=NEWSTAMP", "--arg", "ui_idiom=tablet", "--arg", "a b\"c", "--echo",
                                 "Successfully done."}));
    EXPECT_EQ(plan[0].arguments.mid(0, 5),
              (QStringList{"--velmora-update-helper", "--wait-pid", "4242", "--echo", "Processing files..."}));
}

TEST(RelaunchPlan, ARelaunchAloneWaitsForTheClientBeforeStartingItAgain)
{
    RelaunchContext context{"/opt/velmora/velmora", 7, {"-s=OLD"}, ""};
    const auto plan = buildRelaunchPlan({CMoveCommand::echo("Please wait.")}, false, context);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].arguments,
              (QStringList{"--velmora-update-helper", "--echo", "Processing files...", "--echo", "Please wait.",
                           "--wait-pid", "7", "--echo", "Relaunching the application...", "--relaunch",
                           "/opt/velmora/velmora", "--echo", "Successfully done."}));
    EXPECT_TRUE(buildRelaunchPlan({}, true, context).empty());
}

TEST(UpdateHelper, RunsForRealMovingDeletingAndRelaunchingWithoutAShell)
{
    vex::base::test::TempFolder folder("velmora-helper");
    writeFile(folder / "download/new.txt", "new");
    writeFile(folder / "app/new.txt", "old");
    writeFile(folder / "app/obsolete/file", "x");
    // Names a shell would act on; here they are only names.
    writeFile(folder / "download/x;touch injected", "y");

    QProcess parent; // stands for the client that must end first
    parent.start("/bin/sleep", {"0.3"});
    ASSERT_TRUE(parent.waitForStarted());

    const std::vector<CMoveCommand> commands = {
        CMoveCommand::move(folder / "download/new.txt", folder / "app/new.txt"),
        CMoveCommand::move(folder / "download/x;touch injected", folder / "app/sub/x;touch injected"),
        CMoveCommand::remove(folder / "app/obsolete"),
    };
    RelaunchContext context{"/usr/bin/touch", parent.processId(), {QString::fromStdString(folder / "relaunched $(id)")}, ""};
    const auto plan = buildRelaunchPlan(commands, true, context);
    ASSERT_EQ(plan.size(), 1u);

    QProcess helper;
    helper.start(VEX_UPDATE_HELPER, plan[0].arguments);
    ASSERT_TRUE(helper.waitForFinished(20000));
    EXPECT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().toStdString();
    EXPECT_EQ(helper.readAllStandardOutput(),
              "Processing files...\nRelaunching the application...\nSuccessfully done.\n");
    EXPECT_TRUE(parent.waitForFinished(0)); // it had already ended: the helper waited for it

    EXPECT_EQ(vex::base::test::fileContents(folder / "app/new.txt"), "new");
    EXPECT_EQ(vex::base::test::fileContents(folder / "app/sub/x;touch injected"), "y");
    EXPECT_FALSE(fs::exists(folder / "app/obsolete"));
    EXPECT_FALSE(fs::exists(folder / "download/new.txt"));
    EXPECT_FALSE(fs::exists("injected"));
    EXPECT_TRUE(vex::base::test::pollUntil([&] { return fs::exists(folder / "relaunched $(id)"); }));
}

TEST(UpdateHelper, AFailedStepIsReported)
{
    vex::base::test::TempFolder folder("velmora-helper");
    QProcess helper;
    helper.start(VEX_UPDATE_HELPER, {"--velmora-update-helper", "--move", QString::fromStdString(folder / "missing"),
                                     QString::fromStdString(folder / "to"), "--echo", "after"});
    ASSERT_TRUE(helper.waitForFinished(10000));
    EXPECT_EQ(helper.exitCode(), 1);
    EXPECT_EQ(helper.readAllStandardOutput(), "after\n"); // later steps still run
    EXPECT_EQ(runUpdateHelper({"--move", "relative", "/tmp/x"}), 1);
    EXPECT_EQ(runUpdateHelper({"--frobnicate"}), 2);
}

// A reversible stand-in for the value cipher: every byte XOR 0x5A, empty in, empty out.
ValueCipher xorCipher()
{
    auto flip = [](const QByteArray& in) {
        QByteArray out = in;
        for (char& c : out)
            c = static_cast<char>(c ^ 0x5A);
        return out;
    };
    return {flip, flip};
}

TEST(RelaunchStamp, FreshOnlyWithinTenMinutesInThePast)
{
    const ValueCipher cipher = xorCipher();
    const vex::base::CStringUtf8 stamp = makeRelaunchStamp(cipher);
    EXPECT_TRUE(isRelaunchStampFresh(stamp, cipher));

    // "2026-01-01 12:00:00" XOR 0x5A, in Base64 (computed with a two-line Python script).
    const vex::base::CStringUtf8 noon = "aGpobHdqa3dqa3praGBqamBqag==";
    EXPECT_TRUE(isRelaunchStampFresh(noon, cipher, "2026-01-01 12:10:00"));
    EXPECT_FALSE(isRelaunchStampFresh(noon, cipher, "2026-01-01 12:10:01"));  // 601 s
    EXPECT_FALSE(isRelaunchStampFresh(noon, cipher, "2026-01-01 11:59:50"));  // a clock 10 s ahead
    EXPECT_FALSE(isRelaunchStampFresh("", cipher, "2026-01-01 12:00:00"));
    EXPECT_FALSE(isRelaunchStampFresh("!!!", cipher, "2026-01-01 12:00:00"));
    EXPECT_FALSE(isRelaunchStampFresh("aGpo", cipher, "2026-01-01 12:00:00")); // deciphers to a short text

    // Without the installation's cipher settings the default context cannot encipher.
    CCipherSecrets::reset();
    const ValueCipher failing = defaultValueCipher();
    const vex::base::CStringUtf8 plain = makeRelaunchStamp(failing);
    EXPECT_EQ(plain.size(), 19u); // the plain time text
    EXPECT_FALSE(isRelaunchStampFresh(plain, failing));
}

TEST(RelaunchStamp, TheDefaultContextUsesThePassPhraseOfTheCipherSettings)
{
    vex::base::test::TempFolder folder("velmora-cipher");
    {
        QSettings file(QString::fromStdString(folder / "cipher.ini"), QSettings::IniFormat);
        file.setValue("Cipher/DefaultPassPhrase", "a test pass phrase");
        file.setValue("Cipher/DefaultSalt", "a test salt");
        file.setValue("Cipher/CredentialsSalt", "another salt");
    }
    ASSERT_TRUE(CCipherSecrets::loadFile(QString::fromStdString(folder / "cipher.ini")));
    const vex::base::CStringUtf8 stamp = makeRelaunchStamp(defaultValueCipher());
    EXPECT_EQ(QByteArray::fromBase64(QByteArray(stamp.c_str())).size(), 19 + 28); // enciphered: vector, tag, text
    EXPECT_TRUE(isRelaunchStampFresh(stamp, defaultValueCipher()));
    CCipherSecrets::reset();
    EXPECT_FALSE(isRelaunchStampFresh(stamp, defaultValueCipher()));
}

} // namespace
} // namespace Poker::cc::test
