#include "AppTestSupport.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdlib>
#include <sys/stat.h>

namespace Poker::cc::test {

namespace {

// One GUI application per test process (offscreen), with the user's folders in a private place
// so that settings and data of one test never meet another's.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        const std::string home = m_home.path();
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home + "/share").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (home + "/run").c_str(), 1);
        std::filesystem::create_directories(home + "/run");
        ::chmod((home + "/run").c_str(), 0700);
        m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
        CCoreSimpleAppManager::setApplicationNames();
    }
    void TearDown() override { m_application.reset(); }

private:
    vex::base::test::TempFolder m_home{"velmora-home"};
    int m_argc = 1;
    char m_name[16] = "app_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
};

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

void writeFile(const std::string& path, const std::string& text, std::int64_t secondsSinceEpoch)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    if (secondsSinceEpoch != 0) {
        std::filesystem::last_write_time(
            path, std::filesystem::file_time_type::clock::from_sys(
                      std::chrono::sys_seconds(std::chrono::seconds(secondsSinceEpoch))));
    }
}

std::int64_t modificationSeconds(const std::string& path)
{
    struct stat info{};
    ::stat(path.c_str(), &info);
    return static_cast<std::int64_t>(info.st_mtime);
}

AppFolderTest::AppFolderTest()
{
    QSettings().clear();
    std::filesystem::create_directories(shippedContent());
    CCoreSimpleAppManager::setFolders({appFolder().c_str(), dataFolder().c_str(), appFolder().c_str()});
}

AppFolderTest::~AppFolderTest()
{
    QSettings().clear();
}

} // namespace Poker::cc::test
