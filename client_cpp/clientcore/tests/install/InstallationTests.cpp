// Installing downloaded files, the walk of the application folder, the clean-up's guards, and
// deletions handed to the update helper, which runs for real.
#include "InstallFixture.h"

#include "clientcore/app/UpdateCommands.h"
#include "clientcore/app/UpdateHelper.h"
#include "clientcore/install/Installation.h"

#include <QProcess>

#include <algorithm>

namespace Poker::cc::install::test {
namespace {

using vex::base::CStringUtf8;

std::vector<std::string> relativeNames(const std::vector<CStringUtf8>& files, const fs::path& folder)
{
    std::vector<std::string> names;
    for (const CStringUtf8& file : files)
        names.push_back(fs::path(file.c_str()).lexically_relative(folder).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

using InstallationTest = InstallFixture;

TEST_F(InstallationTest, InstallsRenamesUnpacksAndKeepsWhatIsNotDone)
{
    put(content / "strings" / "en.txt.tmp", "new strings");
    put(content / "strings" / "en.txt", "old strings");
    fs::copy_file(fixture("good.zip"), app / "pack.zip.tmp");
    put(app / "client.apk.tmp", "apk");
    fs::copy_file(fixture("broken.zip"), app / "broken.zip.tmp");
    fs::create_directory_symlink(outside, app / "linked");
    put(app / "linked" / "lib.so.tmp", "through a link"); // lies in outside/

    SectionMap lists{{"Content", {{"strings\\en.txt", "2"}, {"absent.txt", "1"}}},
                     {"App-Win32", {{"pack.zip", "1"}, {"client.apk", "1"}, {"broken.zip", "1"}, {"linked/lib.so", "1"}}}};
    installDownloadedFiles(lists);

    EXPECT_EQ(contentOf(content / "strings" / "en.txt"), "new strings");
    EXPECT_FALSE(fs::exists(app / "pack.zip"));
    EXPECT_EQ(contentOf(app / "a.txt"), "alpha\n");
    EXPECT_EQ(contentOf(app / "sub" / "deeper" / "b.txt"), "beta\n");
    EXPECT_TRUE(fs::exists(app / "broken.zip"));
    EXPECT_FALSE(fs::exists(outside / "lib.so"));
    EXPECT_EQ(lists, (SectionMap{{"Content", {{"absent.txt", "1"}}},
                                 {"App-Win32", {{"client.apk", "1"}, {"broken.zip", "1"}, {"linked/lib.so", "1"}}}}));
}

TEST_F(InstallationTest, WalkSkipsDataFoldersAtTheTopOnlyAndNeverFollowsLinks)
{
    for (const char* name : {"velmora", "uninstall.dat", "lib/a.so", "lib/logs/x", "lib/cache/y", "lib/unins000.exe",
                             "logs/l", "cache/c", "content/t", "images/i", "avatars/a", "EBWebView-1/w", ".hidden/h"})
        put(app / name, "x");
    put(outside / "secret", "x");
    fs::create_directory_symlink(outside, app / "linkdir");
    EXPECT_EQ(relativeNames(listApplicationFiles(u8(app) + "/"), app),
              (std::vector<std::string>{"lib/a.so", "lib/cache/y", "lib/logs/x", "lib/unins000.exe", "linkdir", "velmora"}));
}

TEST_F(InstallationTest, CleanUpKeepsListedFilesAndDeletesTheRestOfAMarkedInstallation)
{
    for (const char* name : {"velmora", "lib/a.so", "Lib/B.so", "stale.so", "logs/log1.txt", "unins000.dat"})
        put(app / name, "x");
    put(app / kInstallationMarkerName, "");
    put(outside / "target", "keep me");
    fs::create_symlink(outside / "target", app / "link-out");
    put(content / "Loader.ini", "[App-Win32]\nvelmora=1\nlib\\a.so=1\nlib/b.so=1\n");

    SectionMap lists, versions;
    readLoaderIni(u8(content / "Loader.ini"), lists, versions);
    EXPECT_TRUE(removeUnlistedApplicationFiles(lists, u8(app / "velmora")).empty());

    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(app))
        if (!entry.is_directory())
            left.push_back(fs::relative(entry.path(), app).generic_string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".velmora-installation", "lib/a.so", "logs/log1.txt", "unins000.dat",
                                              "velmora"}));
    EXPECT_EQ(contentOf(outside / "target"), "keep me");
}

struct GuardCase {
    const char* what;
    bool marker;
    const char* list;
    const char* program;
};

class CleanUpGuardTest : public InstallFixture, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(CleanUpGuardTest, DeletesNothing)
{
    put(app / "velmora", "x");
    put(app / "stale.so", "x");
    if (GetParam().marker)
        put(app / kInstallationMarkerName, "");
    if (GetParam().list)
        put(content / "Loader.ini", GetParam().list);
    SectionMap lists, versions;
    readLoaderIni(u8(content / "Loader.ini"), lists, versions);
    EXPECT_TRUE(removeUnlistedApplicationFiles(lists, u8(GetParam().program[0] == '/' ? fs::path(GetParam().program)
                                                                                       : app / GetParam().program))
                    .empty());
    EXPECT_TRUE(fs::exists(app / "stale.so"));
}

INSTANTIATE_TEST_SUITE_P(
    Guards, CleanUpGuardTest,
    ::testing::Values(GuardCase{"no Loader.ini", true, nullptr, "velmora"},
                      GuardCase{"no marker", false, "[App-Win32]\nvelmora=1\n", "velmora"},
                      GuardCase{"empty list", true, "[App-Win32]\n", "velmora"},
                      GuardCase{"list without the running program", true, "[App-Win32]\nother=1\n", "velmora"},
                      GuardCase{"program elsewhere", true, "[App-Win32]\nvelmora=1\n", "/usr/bin/velmora"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(InstallationTest, DeletionsRunThroughTheHelperWithExactPaths)
{
    // Names a shell would read as something else.
    const std::vector<fs::path> victims = {app / "in use.so", app / "quote\"and;$(touch pwned)", app / "sub" / "x"};
    for (const fs::path& victim : victims)
        put(victim, "x");
    std::vector<CStringUtf8> paths;
    for (const fs::path& victim : victims)
        paths.push_back(u8(victim));
    EXPECT_FALSE(scheduleFileDeletion({}, false));

    QProcess exited;
    exited.start("true");
    ASSERT_TRUE(exited.waitForFinished());
    RelaunchContext context{VEX_UPDATE_HELPER, exited.processId(), {}, {}};
    const auto plan = buildRelaunchPlan(fileDeletionCommands(paths), true, context);
    ASSERT_EQ(plan.size(), 1u);
    QProcess helper;
    helper.start(plan[0].program, plan[0].arguments);
    ASSERT_TRUE(helper.waitForFinished(30000));
    EXPECT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().toStdString();
    for (const fs::path& victim : victims)
        EXPECT_FALSE(fs::exists(victim)) << victim;
    EXPECT_FALSE(fs::exists(app / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
}

} // namespace
} // namespace Poker::cc::install::test
