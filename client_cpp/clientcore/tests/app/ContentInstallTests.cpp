// Installing the shipped content into the user's folder, the revision bookkeeping and the
// version check.
#include "AppTestSupport.h"

#include "base/Exceptions.h"
#include "base/tests/TestSupport.h"
#include "clientcore/app/CStringsSource.h"
#include "clientcore/app/CoreTables.h"

#include <QSettings>

namespace Poker::cc::test {
namespace {

namespace fs = std::filesystem;

// Records the revision states reported at the end of the installation.
class RecordingManager : public CCoreSimpleAppManager {
public:
    void setRevisionState(std::int32_t state) override { states.push_back(state); }
    std::vector<std::int32_t> states;
};

constexpr std::int64_t kShippedTime = 1700000000; // 2023-11-14 22:13:20 UTC

class ContentInstallTest : public AppFolderTest {
protected:
    void shipDefaultContent()
    {
        writeFile(shippedContent() + "Loader.ini", "[Version]\n", kShippedTime);
        writeFile(shippedContent() + "strings.txt", "greeting:=Hello\n", kShippedTime);
        writeFile(shippedContent() + "web/page.html", "<p>page</p>", kShippedTime);
    }
    RecordingManager manager;
};

TEST_F(ContentInstallTest, FirstRunCopiesEverythingStoresTheRevisionAndDropsTheFontCache)
{
    shipDefaultContent();
    writeFile(dataFolder() + "fonts/cached.bin", "old");

    manager.installContent();

    EXPECT_EQ(manager.states, std::vector<std::int32_t>{RevisionFirstRun});
    EXPECT_EQ(QSettings().value("LastRunningRevision").toString(), QString("25.12.2.1771925314"));
    EXPECT_FALSE(fs::exists(dataFolder() + "fonts"));
    for (const char* name : {"Loader.ini", "strings.txt", "web/page.html"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(installedContent() + name));
        EXPECT_EQ(modificationSeconds(installedContent() + name), kShippedTime); // the copy keeps the shipped time
    }
    EXPECT_EQ(vex::base::test::fileContents(installedContent() + "web/page.html"), "<p>page</p>");
}

TEST_F(ContentInstallTest, LaterRunsCopyOnlyShippedFilesThatAreNewerBySeconds)
{
    shipDefaultContent();
    manager.installContent();
    // The installed copies are marked so that a copy over them shows.
    writeFile(installedContent() + "Loader.ini", "installed", kShippedTime);        // same second: stays
    writeFile(installedContent() + "strings.txt", "installed", kShippedTime - 1);   // one second older: replaced
    writeFile(installedContent() + "web/page.html", "updater's", kShippedTime + 60); // newer (the updater's): stays

    manager.installContent();

    EXPECT_EQ(manager.states, (std::vector<std::int32_t>{RevisionFirstRun, RevisionUnchanged}));
    EXPECT_EQ(vex::base::test::fileContents(installedContent() + "Loader.ini"), "installed");
    EXPECT_EQ(vex::base::test::fileContents(installedContent() + "strings.txt"), "greeting:=Hello\n");
    EXPECT_EQ(modificationSeconds(installedContent() + "strings.txt"), kShippedTime);
    EXPECT_EQ(vex::base::test::fileContents(installedContent() + "web/page.html"), "updater's");
}

TEST_F(ContentInstallTest, AnotherStoredRevisionReportsChanged)
{
    QSettings().setValue("LastRunningRevision", "25.11.0.1");
    shipDefaultContent();
    manager.installContent();
    EXPECT_EQ(manager.states, std::vector<std::int32_t>{RevisionChanged});
    EXPECT_EQ(QSettings().value("LastRunningRevision").toString(), QString(clientVersionText));
}

TEST_F(ContentInstallTest, StrayPagesAtTheTopOfTheDataFolderAreDeletedOnly)
{
    writeFile(dataFolder() + "index.HTML", "x");
    writeFile(dataFolder() + "app.js", "x");
    writeFile(dataFolder() + "notes.txt", "x");
    writeFile(installedContent() + "page.html", "x");
    manager.installContent();
    EXPECT_FALSE(fs::exists(dataFolder() + "index.HTML"));
    EXPECT_FALSE(fs::exists(dataFolder() + "app.js"));
    EXPECT_TRUE(fs::exists(dataFolder() + "notes.txt"));
    EXPECT_TRUE(fs::exists(installedContent() + "page.html"));
}

TEST_F(ContentInstallTest, AFailedCopyStopsWithoutStoringTheRevision)
{
    shipDefaultContent();
    // An older folder where a newer shipped file must go cannot be replaced.
    fs::create_directories(installedContent() + "strings.txt/inner");
    writeFile(installedContent() + "strings.txt/inner/keep", "x");
    fs::last_write_time(installedContent() + "strings.txt",
                        fs::file_time_type::clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(kShippedTime - 10))));

    const std::string message = vex::base::test::messageOf<vex::base::EOSError>([&] { manager.installContent(); });

    EXPECT_EQ(message, "Cannot copy " + shippedContent() + "strings.txt to\n" + installedContent() + "strings.txt");
    EXPECT_FALSE(QSettings().contains("LastRunningRevision")); // the next start retries the whole copy
    EXPECT_TRUE(manager.states.empty());
}

TEST_F(ContentInstallTest, MissingShippedContentCopiesNothingAndGoesOn)
{
    fs::remove_all(shippedContent());
    manager.installContent();
    EXPECT_EQ(manager.states, std::vector<std::int32_t>{RevisionFirstRun});
    EXPECT_TRUE(fs::is_empty(installedContent()));
}

TEST_F(ContentInstallTest, VersionCheckNeedsTheLoaderFileAndExplainsInTheUsersLanguage)
{
    CStringsSource::global().bundle.parseLines({"common-string.ask-install-new-version:=Please install %1 again."}, false);
    fs::create_directories(installedContent());
    EXPECT_EQ(vex::base::test::messageOf<vex::base::EIncorrectVersionError>([&] { manager.checkInstalledVersion(); }),
              "Please install Velmora again.");
    writeFile(installedContent() + "Loader.ini", "");
    EXPECT_NO_THROW(manager.checkInstalledVersion());
}

TEST_F(ContentInstallTest, ClearContentRemovesTheInstalledFolderAndTheNextInstallRestoresIt)
{
    shipDefaultContent();
    manager.installContent();
    manager.clearContent();
    EXPECT_FALSE(fs::exists(installedContent()));
    manager.installContent();
    EXPECT_TRUE(fs::exists(installedContent() + "web/page.html"));
}

} // namespace
} // namespace Poker::cc::test
