// The small helpers of start-up: the "%1" substitution of translations, the log rotation, the
// relaunch argument, the command-line switches and the web engine's version check.
#include "base/Exceptions.h"
#include "startup/LogFiles.h"
#include "startup/RelaunchArgument.h"
#include "startup/StartupOptions.h"
#include "startup/TranslateWithArg.h"
#include "startup/WebEngineProbe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace Poker::startup::test {
namespace {

TEST(TranslateWithArg, PercentSequences)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Install %1 now", "Install Velmora now"},
        {"%1 and %1", "Velmora and Velmora"},
        {"100%% sure", "100% sure"},
        {"trailing %", "trailing "},
        {"%2 is not an argument", "2 is not an argument"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(substituteArgument(text, "Velmora").toStdString(), expected) << text;
}

class LogFilesTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_dir.path() + QLatin1Char('/') + QLatin1String(name); }
    void write(const char* name, const char* text) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray read(const char* name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QString folder() const { return m_dir.path() + QLatin1Char('/'); }

    QTemporaryDir m_dir;
};

TEST_F(LogFilesTest, EachLogMovesUpByOneAndTheOldestIsDropped)
{
    for (const auto& [name, text] : {std::pair{"log.txt", "run 0"}, {"log1.txt", "run 1"}, {"log2.txt", "run 2"},
                                     {"log3.txt", "run 3"}})
        write(name, text);
    setUpLogFiles(folder());
    EXPECT_EQ(read("log.txt"), "<missing>");
    EXPECT_EQ(read("log1.txt"), "run 0");
    EXPECT_EQ(read("log2.txt"), "run 1");
    EXPECT_EQ(read("log3.txt"), "run 2");
}

TEST_F(LogFilesTest, GapsAndAnUndeletableOldestLog)
{
    // log3.txt is a folder with a file in it: it can be neither deleted nor replaced.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("log3.txt/keep")));
    write("log.txt", "run 0");
    write("log2.txt", "run 2");
    setUpLogFiles(folder());
    EXPECT_TRUE(QDir(path("log3.txt")).exists());
    EXPECT_EQ(read("log2.txt"), "<missing>"); // could not move up, so deleted by the next step
    EXPECT_EQ(read("log1.txt"), "run 0");
    EXPECT_EQ(read("log.txt"), "<missing>");
}

TEST(RelaunchArgument, FirstPassingStampAfterTheProgramName)
{
    const StampCheck check = [](const vex::base::CStringUtf8& stamp) {
        if (stamp == "throws")
            throw std::runtime_error("unreadable");
        return stamp == "fresh";
    };
    const std::pair<QStringList, bool> cases[] = {
        {{"-s=fresh"}, false}, // the program name itself is never read
        {{"velmora", "-s=old", "-s=fresh"}, true},
        {{"velmora", "-s=throws", "-s=fresh"}, true},
        {{"velmora", "-s=throws"}, false},
        {{"velmora", "s=fresh", "--s=fresh"}, false},
        {{"velmora"}, false},
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(hasRelaunchArgument(arguments, check), expected) << arguments.join(' ').toStdString();
}

CommandLineSwitches switchesOf(std::vector<std::string> texts)
{
    texts.insert(texts.begin(), "velmora");
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    return readSwitches(int(argv.size()), argv.data());
}

TEST(CommandLineSwitches, ServerAddress)
{
    const auto plain = switchesOf({"-s=x", "--server", "127.0.0.1:4100", "--no-prompts"});
    EXPECT_EQ(plain.serverHost, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(plain.serverPort, 4100);
    EXPECT_TRUE(plain.noPrompts);
    EXPECT_FALSE(plain.serverTls);
    EXPECT_TRUE(plain.error.isEmpty());
    const auto v6 = switchesOf({"--server", "[::1]:443", "--tls"});
    EXPECT_EQ(v6.serverHost, QStringLiteral("::1"));
    EXPECT_TRUE(v6.serverTls);
    for (const char* bad : {"host", "host:0", "host:65536", ":80", "host:8x"})
        EXPECT_FALSE(switchesOf({"--server", bad}).error.isEmpty()) << bad;
    EXPECT_FALSE(switchesOf({"--server"}).error.isEmpty());
}

TEST(CommandLineSwitches, ArgumentThatIsNotUtf8IsRefused)
{
    std::string good = "caf\xc3\xa9";
    std::string bad = "caf\xe9"; // Latin-1
    char* goodArgs[] = {good.data()};
    char* badArgs[] = {good.data(), bad.data()};
    EXPECT_NO_THROW(checkArgumentsAreUtf8(1, goodArgs));
    try {
        checkArgumentsAreUtf8(2, badArgs);
        ADD_FAILURE() << "no exception";
    } catch (const vex::base::EUtf8EncodingException& e) {
        EXPECT_STREQ(e.what(), "CStringUtf8: UTF-8 encoding error.");
    }
}

TEST(WebEngineProbe, MinimumMajorVersion)
{
    const std::tuple<const char*, int, bool> cases[] = {
        {"", 0, true},                // no minimum: even no engine passes
        {"102.0.5005.177", 0, true},
        {"102.0.5005.177", 102, true},
        {"101.9.1", 102, false},
        {"", 1, false},               // no engine at all
        {"x102", 1, false},
        {"1020.0", 102, true},
    };
    for (const auto& [version, minimum, expected] : cases)
        EXPECT_EQ(webEngineSatisfies({QString::fromLatin1(version)}, minimum), expected) << version << " " << minimum;
}

} // namespace
} // namespace Poker::startup::test
