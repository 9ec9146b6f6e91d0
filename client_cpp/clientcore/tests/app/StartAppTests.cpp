// The start and stop of the simple application manager: single instance, folders, logging,
// strings and fonts.
#include "AppTestSupport.h"

#include "base/Exceptions.h"
#include "base/system/CCrashReportMessage.h"
#include "base/tests/TestSupport.h"
#include "base/logging/CLogger.h"
#include "base/logging/CLoggingManager.h"
#include "clientcore/app/CStringsSource.h"
#include "clientcore/app/CoreTables.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <ctime>

namespace Poker::cc::test {
namespace {

namespace fs = std::filesystem;

class StartAppTest : public AppFolderTest {
protected:
    StartAppTest()
    {
        writeFile(shippedContent() + "Loader.ini", "[Version]\n");
        writeFile(shippedContent() + "strings.txt", "greeting:=Hello\ngreeting.fr:=Bonjour\n");
        writeFile(shippedContent() + "Client.ini", "[Settings]\nlocale=fr-FR\n");
        manager.setFontsFolder(QString::fromStdString(m_root / "fonts"));
        manager.setSleep([this](int ms) { sleeps.push_back(ms); });
        manager.setArguments({"velmora"});
    }
    FakeInstanceGuard* useGuard(int busyOpens)
    {
        auto guard = std::make_unique<FakeInstanceGuard>(busyOpens);
        FakeInstanceGuard* raw = guard.get();
        manager.setInstanceGuard(std::move(guard));
        return raw;
    }

    CCoreSimpleAppManager manager;
    std::vector<int> sleeps;
};

TEST_F(StartAppTest, AFirstStartInstallsContentLogsToItsFileAndChoosesTheLanguage)
{
    useGuard(0);
    ASSERT_TRUE(manager.startApp(true, false, ""));

    EXPECT_TRUE(fs::exists(installedContent() + "Loader.ini"));
    EXPECT_EQ(CStringsSource::global().language(), "fr");
    EXPECT_EQ(CStringsSource::global().translate("greeting"), "Bonjour");

    // The file of the logging configuration text: logs/log.txt below the logs base folder. Info lines
    // reach it in batches, so write out what the appenders hold before reading.
    vex::base::logging::CLoggingManager::instance().flush();
    const std::string log = vex::base::test::fileContents(appFolder() + "logs/log.txt");
    EXPECT_NE(log.find("[CC.CoreSimpleAppManager] Start-up trace: core ready after "), std::string::npos) << log;
    EXPECT_NE(log.find("[CC.CoreSimpleAppManager] The simple app manager has been started."), std::string::npos);
    EXPECT_NE(log.find("Loaded strings bundle from: " + installedContent() + "strings.txt"), std::string::npos);

    // Every category of the core writes to the configured file.
    for (int i = 0; i < static_cast<int>(CoreLog::Count); ++i)
        VEX_LOG_INFO(coreLogger(static_cast<CoreLog>(i)), "category check");
    manager.stopApp();
    const std::string after = vex::base::test::fileContents(appFolder() + "logs/log.txt");
    for (int i = 0; i < static_cast<int>(CoreLog::Count); ++i) {
        const std::string line = "[" + std::string(coreLogName(static_cast<CoreLog>(i))) + "] category check";
        EXPECT_NE(after.find(line), std::string::npos) << line;
    }
    EXPECT_NE(after.find("[CC.CoreSimpleAppManager] The simple app manager is being stopped"), std::string::npos);
}

TEST_F(StartAppTest, ASecondInstanceActivatesTheFirstAndDoesNothingElse)
{
    FakeInstanceGuard* guard = useGuard(1000);
    EXPECT_FALSE(manager.startApp(true, false, "open table 7"));
    EXPECT_EQ(guard->m_activations, 1);
    EXPECT_EQ(guard->m_activated, "open table 7");
    EXPECT_TRUE(sleeps.empty()); // no "-dump=": no waiting
    EXPECT_FALSE(fs::exists(dataFolder()));
}

TEST_F(StartAppTest, ACrashRelaunchWaitsForTheFirstInstanceInHalfSecondSteps)
{
    manager.setArguments({"velmora", "ui_idiom=phone", "-dump=/tmp/core.dmp"});
    FakeInstanceGuard* guard = useGuard(4); // the first instance is gone at the fifth look
    EXPECT_TRUE(manager.startApp(true, false, ""));
    EXPECT_EQ(sleeps, std::vector<int>(4, 500));
    EXPECT_EQ(guard->m_closes, 4);
}

TEST_F(StartAppTest, ACrashRelaunchGivesUpAfterFortySeconds)
{
    manager.setArguments({"velmora", "-dump=x"});
    FakeInstanceGuard* guard = useGuard(1000);
    EXPECT_FALSE(manager.startApp(true, false, ""));
    EXPECT_EQ(sleeps, std::vector<int>(80, 500));
    EXPECT_EQ(guard->m_activations, 1);
}

TEST_F(StartAppTest, AFolderThatCannotBeCreatedStopsTheStart)
{
    useGuard(0);
    writeFile(m_root / "blocked", "a file where the data folder should be");
    CCoreSimpleAppManager::setFolders({appFolder().c_str(), (m_root / "blocked/Velmora/").c_str(), appFolder().c_str()});
    EXPECT_EQ(vex::base::test::messageOf<vex::base::EOSError>([&] { manager.startApp(true, false, ""); }),
              "Cannot create " + (m_root / "blocked/Velmora/"));
}

TEST_F(StartAppTest, MissingContentFailsTheVersionCheck)
{
    useGuard(0);
    fs::remove(shippedContent() + "Loader.ini");
    EXPECT_THROW(manager.startApp(true, false, ""), vex::base::EIncorrectVersionError);
}

TEST_F(StartAppTest, FontsAreRegisteredAndABrokenFileIsReportedAndSkipped)
{
    const std::string fonts = m_root / "fonts";
    fs::create_directories(fonts + "/sub");
    fs::copy_file("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf", fonts + "/sub/Roboto.ttf");
    writeFile(fonts + "/broken.ttf", "not a font");
    vex::base::system::CCrashReportSink::clear();

    manager.loadFonts();

    ASSERT_EQ(manager.loadedFonts().size(), 1u);
    EXPECT_EQ(manager.loadedFonts()[0].second, (fonts + "/sub/Roboto.ttf").c_str());
    const auto events = vex::base::system::CCrashReportSink::events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].level, 2);
    EXPECT_EQ(events[0].text, "Font couldn't be loaded");
    ASSERT_EQ(events[0].extras.size(), 1u);
    EXPECT_EQ(events[0].extras[0].first, "fontName");
    EXPECT_EQ(events[0].extras[0].second, (fonts + "/broken.ttf").c_str());

    manager.stopApp();
    EXPECT_TRUE(manager.loadedFonts().empty());
}

TEST(AppManagerValues, IdiomFromTheFirstUiIdiomArgument)
{
    const std::pair<QStringList, int> cases[] = {
        {{"velmora"}, 1},
        {{"velmora", "ui_idiom=PAD"}, 2},
        {{"velmora", "ui_idiom=tablet"}, 2},
        {{"velmora", "ui_idiom=mobile"}, 3},
        {{"velmora", "UI_IDIOM=phone"}, 1}, // the prefix is case-sensitive
        {{"velmora", "ui_idiom=tv"}, 1},
        {{"velmora", "ui_idiom=phone", "ui_idiom=tablet"}, 3},
        {{"velmora", "ui_idiom=desktop", "ui_idiom=phone"}, 1},
    };
    for (const auto& [arguments, idiom] : cases)
        EXPECT_EQ(CCoreSimpleAppManager::idiomFromArguments(arguments), idiom) << arguments.join(' ').toStdString();
}

TEST(AppManagerValues, OrientationAndDefaultText)
{
    CCoreSimpleAppManager manager;
    CCoreSimpleAppManager::setApplicationManagerInstance(&manager);
    EXPECT_EQ(manager.defaultText(), "0");
    // The names under which the per-user settings live.
    EXPECT_EQ(QCoreApplication::applicationName(), "Velmora");
    EXPECT_EQ(QCoreApplication::organizationName(), "Dastrel");
    EXPECT_FALSE(manager.checkModeIsOne());
    manager.setRequestedOrientation(1, false);
    EXPECT_TRUE(manager.checkModeIsOne());
    manager.setOrientationOverride(2); // the override decides whatever QML asked for
    EXPECT_FALSE(manager.checkModeIsOne());
    manager.setRequestedOrientation(2, true); // desktop: stored, no window reshaped
    EXPECT_EQ(manager.requestedOrientation(), 2);
    CCoreSimpleAppManager::setApplicationManagerInstance(nullptr);
}

TEST(AppManagerValues, UtcOffsetMatchesTheCLibrarysZone)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    EXPECT_EQ(CCoreSimpleAppManager::utcOffsetMinutes(), local.tm_gmtoff / 60);
}

TEST(AppManagerValues, LinuxFoldersFollowXdgAndTheExecutableFolderOnlyWhenWritable)
{
    const AppFolders folders = AppFolders::fromSystem();
    const std::string xdgData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    EXPECT_EQ(folders.dataFolder, (xdgData + "/Velmora/").c_str());
    const std::string executableFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
    EXPECT_EQ(folders.applicationFolder, executableFolder.c_str());
    // The test program's folder is writable, so logs go beside it.
    EXPECT_EQ(folders.logsBaseFolder, executableFolder.c_str());
}

} // namespace
} // namespace Poker::cc::test
