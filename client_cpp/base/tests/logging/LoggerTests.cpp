#include "CaptureAppender.h"

#include "base/Clock.h"
#include "base/logging/CLogger.h"
#include "base/logging/CSystemAppender.h"
#include "base/logging/ELoggingException.h"
#include "base/tests/TempFolder.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <sys/syscall.h>
#include <unistd.h>

using namespace vex::base;
using namespace vex::base::logging;
using logging::test::CaptureAppender;
using logging::test::configureFrom;
using ::testing::HasSubstr;

namespace {

// A manager of the test's own, so that each test starts unconfigured.
struct LoggerTest : ::testing::Test {
    CLoggingManager manager;
    LoggerTest()
    {
        logging::test::registerCaptureType(manager);
        CaptureAppender::received().clear();
        setTimeSource([] { return std::int64_t{1718454896000}; }); // 2024-06-15 12:34:56
    }
    ~LoggerTest() override { setTimeSource({}); }

    std::vector<std::string> textsOf(const std::string& appender) const
    {
        std::vector<std::string> out;
        for (const auto& [name, text] : CaptureAppender::received())
            if (name == appender)
                out.push_back(text);
        return out;
    }
};

std::string threadDigits()
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04ld", static_cast<long>(::syscall(SYS_gettid) % 10000));
    return digits;
}

// The text with every run of decimal digits replaced by one '#': the shape of a line.
std::string digitRunsFolded(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (!digit)
            out += text[i];
        else if (i == 0 || text[i - 1] < '0' || text[i - 1] > '9')
            out += '#';
    }
    return out;
}

constexpr const char* kCaptureAll = R"(<logging appenders="cap" level="debug"><appender name="cap" type="capture"/></logging>)";

} // namespace

TEST_F(LoggerTest, LineHasTheExactFormatForEveryLevel)
{
    CLogger logger("CDM.Tables", manager);
    configureFrom(manager, kCaptureAll);
    const char* tags[] = {"DEBUG", "INFO ", "WARN ", "ERROR", "FATAL", "NONE "};
    for (std::int32_t level = LevelDebug; level <= LevelNone; ++level)
        logger.write(level, "hello");
    const auto lines = textsOf("cap");
    ASSERT_EQ(lines.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(lines[i], std::string("-") + tags[i] + ":<*" + threadDigits() +
                                "> 2024-06-15 12:34:56 [CDM.Tables] hello\n\n");
}

TEST_F(LoggerTest, WrongLevelRaisesAndWritesNothing)
{
    CLogger logger("X", manager);
    configureFrom(manager, kCaptureAll);
    for (std::int32_t level : {-1, 6}) {
        try {
            logger.write(level, "x");
            FAIL() << "no exception for level " << level;
        } catch (const ELoggingException& e) {
            EXPECT_EQ(std::string(e.what()), "Wrong level value: " + std::to_string(level));
        }
    }
    EXPECT_TRUE(textsOf("cap").empty());
}

TEST_F(LoggerTest, MessageIsCutAtOneMillionBytesOnACharacterBoundary)
{
    CLogger logger("L", manager);
    configureFrom(manager, kCaptureAll);
    std::string big(1500000, 'a');
    logger.write(LevelInfo, big.c_str());
    // A two-byte character straddling the limit is dropped whole.
    std::string straddling(999999, 'b');
    straddling += "\xC3\xA9tail";
    logger.write(LevelInfo, straddling.c_str());
    const auto lines = textsOf("cap");
    ASSERT_EQ(lines.size(), 2u);
    const std::string head = "[L] ";
    EXPECT_EQ(lines[0].substr(lines[0].find(head) + head.size()), std::string(1000000, 'a') + "\n\n");
    EXPECT_EQ(lines[1].substr(lines[1].find(head) + head.size()), std::string(999999, 'b') + "\n\n");
}

TEST_F(LoggerTest, InvalidUtf8IsReplacedNotRaised)
{
    CLogger logger("L", manager);
    // Unconfigured: the buffer appender validates what it keeps, so it must get valid text.
    EXPECT_NO_THROW(logger.write(LevelInfo, "a\x80z\xE2\x82"));
    EXPECT_THAT(manager.bufferedText().toStdString(), HasSubstr("] a\xEF\xBF\xBDz\xEF\xBF\xBD\xEF\xBF\xBD\n\n"));
}

TEST_F(LoggerTest, LinesBeforeConfigurationGoOnlyToTheFirstAppender)
{
    CLogger logger("Main.Application", manager);
    logger.write(LevelInfo, "early");
    configureFrom(manager, R"(<logging appenders="first,second" level="info">
        <appender name="first" type="capture" level="error"/>
        <appender name="second" type="capture"/></logging>)");
    logger.write(LevelInfo, "late");
    const auto first = textsOf("first");
    const auto second = textsOf("second");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_THAT(first[0], HasSubstr("early"));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_THAT(second[0], HasSubstr("late"));
    EXPECT_TRUE(manager.bufferedText().empty());
}

TEST_F(LoggerTest, LongestBytePrefixSelectsTheEntry)
{
    CLogger tables("CDM.Tables", manager);
    CLogger other("CDMX", manager);
    CLogger root("Vex.Config", manager);
    configureFrom(manager, R"(<logging appenders="r" level="warn">
        <appender name="r" type="capture"/><appender name="c" type="capture"/><appender name="t" type="capture"/>
        <logger prefix="CDM" appenders="c" level="info"/>
        <logger prefix="CDM.T" appenders=" t , ,c " level="debug"/></logging>)");
    EXPECT_EQ(tables.level(), LevelDebug);
    EXPECT_EQ(other.level(), LevelInfo);
    EXPECT_EQ(root.level(), LevelWarn);
    tables.write(LevelInfo, "1");
    other.write(LevelInfo, "2");
    root.write(LevelInfo, "3");
    EXPECT_EQ(textsOf("t").size(), 1u);
    EXPECT_EQ(textsOf("c").size(), 2u); // "1" through the CDM.T entry's second appender, "2" through CDM
    EXPECT_EQ(textsOf("r").size(), 1u);
}

// Categories are created on first use, usually after the configuration was loaded: they
// take their entry's level and appenders at once instead of writing into the buffer. After a
// failed configuration they stay on the buffer like every other logger.
TEST_F(LoggerTest, LoggerCreatedAfterConfigurationIsBoundAtOnce)
{
    configureFrom(manager, R"(<logging appenders="r" level="warn">
        <appender name="r" type="capture"/><appender name="c" type="capture"/>
        <logger prefix="CDM" appenders="c" level="debug"/>
        <logger prefix="Gone" appenders="missing" level="debug"/></logging>)");
    CLogger late("CDM.Tables", manager);
    CLogger rootLate("Vex.Config", manager);
    CLogger unbound("Gone.Away", manager);
    EXPECT_EQ(late.level(), LevelDebug);
    EXPECT_EQ(rootLate.level(), LevelWarn);
    late.write(LevelDebug, "late line");
    rootLate.write(LevelWarn, "root line");
    unbound.write(LevelWarn, "unbound line");
    ASSERT_EQ(textsOf("c").size(), 1u);
    EXPECT_THAT(textsOf("c")[0], HasSubstr("late line"));
    ASSERT_EQ(textsOf("r").size(), 1u);
    EXPECT_THAT(textsOf("r")[0], HasSubstr("root line"));
    EXPECT_THAT(manager.bufferedText().toStdString(), HasSubstr("unbound line"));

    EXPECT_THROW(configureFrom(manager, R"(<logging appenders="a" level="info"><appender name="a" type="nope"/></logging>)"),
                 ELoggingException);
    CaptureAppender::received().clear();
    CLogger afterFailure("CDM.Other", manager);
    afterFailure.write(LevelWarn, "after failure");
    EXPECT_TRUE(CaptureAppender::received().empty());
    EXPECT_THAT(manager.bufferedText().toStdString(), HasSubstr("after failure"));
}

TEST_F(LoggerTest, ConfigurationErrorsHaveTheirTextsAndLeaveLoggersOnTheBuffer)
{
    CLogger logger("A", manager);
    const struct {
        const char* xml;
        const char* message;
    } cases[] = {
        {R"(<logging appenders="a" level="info"><appender name="a" type="capture"/><appender name="a" type="capture"/></logging>)",
         "Appender with name:a already exists."},
        {R"(<logging appenders="a" level="info"><appender name="a" type="nope"/></logging>)",
         "Unknown appender type: 'nope'"},
        {R"(<logging appenders="a" level="INFO"><appender name="a" type="capture"/></logging>)",
         "Unknown logging level name: 'INFO'"},
        {R"(<logging appenders="a" level="info"><appender name="a" type="capture"/><logger prefix="" appenders="a" level="info"/></logging>)",
         "Logger entry with name: '' already exists."},
        {R"(<logging appenders="a, b" level="info"><appender name="a" type="capture"/></logging>)",
         "Cannot find appender 'b' for logger 'A'"},
    };
    for (const auto& c : cases) {
        try {
            configureFrom(manager, c.xml);
            ADD_FAILURE() << "no exception for " << c.xml;
        } catch (const ELoggingException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(logger.level(), LevelInfo);
    }
    CaptureAppender::received().clear();
    logger.write(LevelInfo, "held");
    EXPECT_TRUE(CaptureAppender::received().empty());
    EXPECT_THAT(manager.bufferedText().toStdString(), HasSubstr("held"));
    EXPECT_THROW(configureFrom(manager, R"(<logging level="info"/>)"), xml::EAttributeNotFound);
    EXPECT_THROW(manager.configure(xml::CXmlElem()), xml::EXmlNullNode);
}

TEST_F(LoggerTest, DuplicateAppenderTypeIsRejected)
{
    try {
        logging::test::registerCaptureType(manager);
        FAIL();
    } catch (const ELoggingException& e) {
        EXPECT_STREQ(e.what(), "Duplicate appender type name: capture");
    }
}

TEST_F(LoggerTest, SetDefaultBindsEveryLoggerToTheConsoleAtInfo)
{
    CLogger logger("Any", manager);
    manager.setDefault();
    EXPECT_EQ(logger.level(), LevelInfo);
    ASSERT_NE(manager.findAppender("main"), nullptr);
    xml::CXmlWriter writer;
    writer.writeStartElement("logging");
    manager.save(writer);
    writer.writeEndElement();
    EXPECT_EQ(writer.text().toStdString(),
              "<logging prefix=\"\" appenders=\"main\" level=\"info\">\n"
              "  <appender name=\"main\" type=\"console\"/>\n</logging>");
}

TEST_F(LoggerTest, SaveWritesEntriesAndNonDebugAppenderLevels)
{
    CLogger logger("A", manager);
    configureFrom(manager, R"(<logging appenders="a ,b" level="warn"><appender name="a" type="capture" level="error"/>
        <appender name="b" type="capture"/><logger prefix="X" appenders="a" level="none"/></logging>)");
    xml::CXmlWriter writer;
    writer.setIndentation(false, ' ', 0);
    writer.writeStartElement("logging");
    manager.save(writer);
    writer.writeEndElement();
    EXPECT_EQ(writer.text().toStdString(),
              "<logging prefix=\"\" appenders=\"a, b\" level=\"warn\"><appender name=\"a\" type=\"capture\" "
              "level=\"error\"/><appender name=\"b\" type=\"capture\"/><logger prefix=\"X\" appenders=\"a\" "
              "level=\"none\"/></logging>");
}

namespace {
std::vector<std::string>& systemRecords()
{
    static std::vector<std::string> records;
    return records;
}
void recordSystem(const char* text, std::size_t length)
{
    systemRecords().emplace_back(text, length);
}
} // namespace

TEST(LoggingManagerFinalFlush, UnconfiguredLinesBecomeOneSystemRecord)
{
    CSystemAppender::setOutput(recordSystem);
    systemRecords().clear();
    {
        CLoggingManager manager;
        CLogger logger("System", manager);
        logger.write(LevelInfo, "one");
        logger.write(LevelError, "100% sure");
    }
    CSystemAppender::setOutput(nullptr);
    ASSERT_EQ(systemRecords().size(), 1u);
    EXPECT_THAT(systemRecords()[0], HasSubstr("] one\n\n-ERROR"));
    EXPECT_THAT(systemRecords()[0], HasSubstr("] 100% sure\n\n"));
}

TEST(LoggingManagerFinalFlush, ConfiguredManagerLeavesNothingForTheSystemLog)
{
    CSystemAppender::setOutput(recordSystem);
    systemRecords().clear();
    {
        CLoggingManager manager;
        logging::test::registerCaptureType(manager);
        CLogger logger("System", manager);
        logger.write(LevelInfo, "one");
        configureFrom(manager, kCaptureAll);
        logger.write(LevelInfo, "two");
    }
    CSystemAppender::setOutput(nullptr);
    EXPECT_TRUE(systemRecords().empty());
}

TEST(LoggingMacros, BuildTheMessageOnlyWhenTheLevelPasses)
{
    CLoggingManager manager;
    CLogger logger("M", manager);
    int built = 0;
    auto count = [&] { return ++built; };
    VEX_LOG_DEBUG(logger, "debug " << count());
    VEX_LOG_WARN(logger, "warn " << count() << " of " << CStringUtf8("x"));
    EXPECT_EQ(built, 1);
    EXPECT_THAT(manager.bufferedText().toStdString(), HasSubstr("[M] warn 1 of x\n\n"));
}

namespace {

// An appender whose own configuration writes a log line: the manager's lock is taken again on the
// same thread, which must not deadlock.
class ChattyAppender : public CaptureAppender {
public:
    using CaptureAppender::CaptureAppender;
    static inline CLogger* logger = nullptr;
    void configure(const xml::CXmlElem&) override { logger->write(LevelWarn, "configuring chatty"); }
};

} // namespace

TEST_F(LoggerTest, AppenderMayLogWhileBeingConfigured)
{
    CLogger logger("Chat", manager);
    ChattyAppender::logger = &logger;
    manager.registerAppenderType("chatty", new CAppenderFactory<ChattyAppender>());
    configureFrom(manager, R"(<logging appenders="c" level="debug"><appender name="c" type="chatty"/></logging>)");
    logger.write(LevelInfo, "after");
    const auto lines = textsOf("c");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], HasSubstr("] configuring chatty\n\n")); // buffered during configure, then replayed
    EXPECT_THAT(lines[1], HasSubstr("] after\n\n"));
}

TEST(LoggingThreads, ConcurrentLinesReachAFileWhole)
{
    const vex::base::test::TempFolder temp("vexlogthreads");
    const std::string& folder = temp.path();
    {
        CLoggingManager manager;
        CLogger logger("Threads", manager);
        const std::string text = "<logging appenders=\"f\" level=\"debug\"><appender name=\"f\" type=\"file\" file-name=\"" +
                                 folder + "/t.log\"/></logging>";
        configureFrom(manager, text.c_str());
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&logger, t] {
                for (int i = 0; i < 500; ++i)
                    VEX_LOG_INFO(logger, "thread " << t << " line " << i << " " << CStringUtf8(std::string(100, 'x').c_str()));
            });
        for (auto& thread : threads)
            thread.join();
    }
    std::ifstream in(folder + "/t.log");
    std::string line;
    int lines = 0;
    const std::string shape = "-INFO :<*#> #-#-# #:#:# [Threads] thread # line # " + std::string(100, 'x');
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        EXPECT_EQ(digitRunsFolded(line), shape) << line;
        ++lines;
    }
    EXPECT_EQ(lines, 2000);
}

// Reconfiguring replaces the appenders while other threads deliver lines: a line is delivered
// whole to the appenders of one configuration or the other (never to one being destroyed), and
// none is lost.
TEST(LoggingThreads, ReconfiguringWhileThreadsLogLosesNoLine)
{
    constexpr int kThreads = 3;
    constexpr int kLines = 3000;
    const vex::base::test::TempFolder temp("vexlogthreads");
    const auto configuration = [&temp](const char* name) {
        return "<logging appenders=\"f\" level=\"debug\"><appender name=\"f\" type=\"file\" file-name=\"" +
               temp.path() + "/" + name + "\"/></logging>";
    };
    {
        CLoggingManager manager;
        CLogger logger("Threads", manager);
        configureFrom(manager, configuration("a.log").c_str());
        std::atomic<int> running{kThreads};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&logger, &running, t] {
                for (int i = 0; i < kLines; ++i)
                    VEX_LOG_INFO(logger, "thread " << t << " line " << i << " end");
                --running;
            });
        for (int round = 0; running > 0; ++round)
            configureFrom(manager, configuration(round % 2 ? "a.log" : "b.log").c_str());
        for (auto& thread : threads)
            thread.join();
    }
    std::size_t lines = 0;
    for (const char* name : {"/a.log", "/b.log"}) {
        std::ifstream in(temp.path() + name);
        for (std::string line; std::getline(in, line);)
            lines += line.ends_with(" end") ? 1 : 0;
    }
    EXPECT_EQ(lines, static_cast<std::size_t>(kThreads * kLines));
}
