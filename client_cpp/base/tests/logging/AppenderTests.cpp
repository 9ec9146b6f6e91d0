#include "CaptureAppender.h"

#include "base/CDateTime.h"
#include "base/Clock.h"
#include "base/Exceptions.h"
#include "base/logging/CBufferAppender.h"
#include "base/logging/CFileAppender.h"
#include "base/logging/CLogger.h"
#include "base/logging/CRollupFileAppender.h"
#include "base/logging/ELoggingException.h"
#include "base/tests/TempFolder.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

using namespace vex::base;
using namespace vex::base::logging;
using ::testing::HasSubstr;

namespace {

std::int64_t secondsOf(const char* text)
{
    return CDateTime::toTime(CStringUtf8(text));
}

// A temporary folder and a settable wall clock.
struct AppenderTest : ::testing::Test {
    const vex::base::test::TempFolder temp{"vexlog"};
    const std::string& folder = temp.path();
    static inline std::int64_t nowMs = 0;

    AppenderTest()
    {
        setNow("2024-06-15 10:30:00");
        setTimeSource([] { return nowMs; });
    }
    ~AppenderTest() override
    {
        setTimeSource({});
    }
    static void setNow(const char* text) { nowMs = secondsOf(text) * 1000; }

    std::string contents(const std::string& name) const { return vex::base::test::fileContents(temp / name); }
    std::set<std::string> files() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    void touch(const std::string& name) const { std::ofstream(folder + "/" + name) << "old"; }

    template <class Appender>
    std::unique_ptr<Appender> configured(const std::string& attributes)
    {
        const std::string text = "<appender " + attributes + "/>";
        const xml::CXmlDocument document{CStringUtf8(text.c_str())};
        auto appender = std::make_unique<Appender>("a", LevelDebug);
        appender->configure(xml::rootElement(document));
        return appender;
    }
    static void write(IAppender& appender, const char* line) { appender.write(line, std::strlen(line)); }
    static std::string saved(IAppender& appender)
    {
        xml::CXmlWriter writer;
        writer.writeStartElement("appender");
        appender.save(writer);
        writer.writeEndElement();
        return writer.text().toStdString();
    }
};

} // namespace

TEST_F(AppenderTest, FileAppenderAppendsUnlessTruncateIsExactlyTrue)
{
    std::ofstream(folder + "/app.log") << "old\n";
    const std::string name = "file-name=\"" + folder + "/app.log\"";
    write(*configured<CFileAppender>(name + " truncate=\"TRUE\""), "one\n");
    EXPECT_EQ(contents("app.log"), "old\none\n");
    auto truncating = configured<CFileAppender>(name + " truncate=\"true\" owner=\"me\"");
    write(*truncating, "two\n");
    EXPECT_EQ(contents("app.log"), "two\n");
    EXPECT_EQ(saved(*truncating),
              "<appender file-name=\"" + folder + "/app.log\" owner=\"me\" truncate=\"true\"/>");
    truncating->setDefault();
    EXPECT_FALSE(truncating->isOpen());
    write(*truncating, "dropped\n");
    EXPECT_EQ(contents("app.log"), "two\n");
}

TEST_F(AppenderTest, FileAppenderMakesARelativePathAbsolute)
{
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    auto appender = configured<CFileAppender>("file-name=\"rel.log\"");
    std::filesystem::current_path(previous);
    EXPECT_EQ(appender->folder().toStdString(), std::filesystem::canonical(folder).string());
    write(*appender, "x");
    EXPECT_EQ(contents("rel.log"), "x");
}

TEST_F(AppenderTest, FileAppenderErrors)
{
    EXPECT_THROW(configured<CFileAppender>("owner=\"x\""), xml::EAttributeNotFound);
    try {
        configured<CFileAppender>("file-name=\"" + folder + "/no/such/app.log\"");
        FAIL();
    } catch (const EOSError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Open file '" + folder + "/no/such/app.log': [errorCode=2]"));
    }
    // A file that cannot take the line: each lost line is reported and the appender keeps going.
    auto full = configured<CFileAppender>("file-name=\"/dev/full\"");
    ::testing::internal::CaptureStderr();
    write(*full, "lost one");
    write(*full, "lost two");
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(reported, HasSubstr("Write to file: [errorCode=28]"));
    EXPECT_THAT(reported, HasSubstr("\nlost one\n"));
    EXPECT_THAT(reported, HasSubstr("\nlost two\n"));
}

TEST(RollupInterval, ParsesUnitsAndRejectsShortOrMalformedIntervals)
{
    const struct {
        const char* text;
        std::int64_t ms;
    } good[] = {{"90m", 5400000}, {"1m", 60000}, {" 6h ", 21600000}, {"1d", 86400000}, {"2d", 172800000}};
    for (const auto& c : good)
        EXPECT_EQ(CRollupFileAppender::parseInterval(c.text, "every"), c.ms) << c.text;
    for (const char* bad : {"30s", "0d", "0m", "", "  ", "m", "1x", "5\xC3\xA9"}) {
        try {
            CRollupFileAppender::parseInterval(bad, "every");
            ADD_FAILURE() << bad;
        } catch (const ELoggingException& e) {
            EXPECT_EQ(std::string(e.what()), "CRollupFileAppender: '" + CStringUtf8(bad).trim().toStdString() +
                                                  "' is invalid every param");
        } catch (const EConversionException&) {
            // "m": the count itself does not parse; the number error passes through.
            EXPECT_STREQ(bad, "m");
        }
    }
    EXPECT_THROW(CRollupFileAppender::parseInterval("x1d", "every"), EConversionException);
    try {
        CRollupFileAppender::parseInterval("10", "logsCleanupPeriod");
    } catch (const ELoggingException& e) {
        EXPECT_STREQ(e.what(), "CRollupFileAppender: '10' is invalid logsCleanupPeriod param");
    }
}

TEST(RollupTemplate, ExpandsAndMatchesStamps)
{
    const std::int64_t t = secondsOf("2024-06-15 13:05:09");
    EXPECT_EQ(CRollupFileAppender::expandTemplate("app_%1.log", t), "app_2024-06-15_13-05-09.log");
    EXPECT_EQ(CRollupFileAppender::expandTemplate("100%%_%1%", t), "100%_2024-06-15_13-05-09");
    EXPECT_EQ(CRollupFileAppender::matchTemplate("app_%1.log", "app_2024-06-15_13-05-09.log"), t);
    for (const char* other : {"app_2024-06-15_13-05-0x.log", "app_2024-06-15_13-05-09.txt", "app_.log",
                              "app_2024-06-15_13-05-09.log.1"})
        EXPECT_EQ(CRollupFileAppender::matchTemplate("app_%1.log", other), -1) << other;
}

TEST_F(AppenderTest, RollupBoundariesAreAlignedToTheEpoch)
{
    auto daily = configured<CRollupFileAppender>("file-name=\"" + folder + "/d_%1.log\" every=\"1d\"");
    EXPECT_EQ(daily->nextRoll(), secondsOf("2024-06-16 00:00:00"));
    auto sixHours = configured<CRollupFileAppender>("file-name=\"" + folder + "/s_%1.log\" every=\"6h\"");
    EXPECT_EQ(sixHours->nextRoll(), secondsOf("2024-06-15 12:00:00"));
    auto ninety = configured<CRollupFileAppender>("file-name=\"" + folder + "/n_%1.log\" every=\"90m\"");
    const std::int64_t now = secondsOf("2024-06-15 10:30:00");
    EXPECT_EQ(ninety->nextRoll(), (now / 5400 + 1) * 5400);
    EXPECT_EQ(ninety->period(), 5400000);
    EXPECT_TRUE(files().count("d_2024-06-15_10-30-00.log"));
}

TEST_F(AppenderTest, RollupCatchesUpOverSeveralBoundaries)
{
    auto hourly = configured<CRollupFileAppender>("file-name=\"" + folder + "/app_%1.log\" every=\"1h\"");
    write(*hourly, "at 10:30\n");
    setNow("2024-06-15 13:35:00");
    write(*hourly, "at 13:35\n");
    EXPECT_EQ(contents("app_2024-06-15_10-30-00.log"), "at 10:30\n");
    EXPECT_EQ(contents("app_2024-06-15_11-00-00.log"), "");
    EXPECT_EQ(contents("app_2024-06-15_12-00-00.log"), "");
    EXPECT_EQ(contents("app_2024-06-15_13-00-00.log"), "at 13:35\n");
    EXPECT_EQ(hourly->nextRoll(), secondsOf("2024-06-15 14:00:00"));
    EXPECT_EQ(saved(*hourly), "<appender file-name=\"" + folder + "/app_%1.log\" every=\"1h\"/>");
}

TEST_F(AppenderTest, RollupCleanupDeletesOnlyOwnFilesOfTheAge)
{
    touch("app_2024-06-13_11-00-00.log"); // 48 hours before the 11:00 roll
    touch("app_2024-06-13_12-00-00.log"); // 47 hours
    touch("app_2024-06-1x_00-00-00.log"); // not a stamp
    touch("other_2024-01-01_00-00-00.log");
    auto appender = configured<CRollupFileAppender>("file-name=\"" + folder +
                                                    "/app_%1.log\" every=\"1h\" logs-cleanup-period=\" 2d \"");
    EXPECT_EQ(appender->cleanupPeriod(), 172800000);
    setNow("2024-06-15 11:00:00");
    write(*appender, "x");
    const auto left = files();
    EXPECT_FALSE(left.count("app_2024-06-13_11-00-00.log"));
    EXPECT_TRUE(left.count("app_2024-06-13_12-00-00.log"));
    EXPECT_TRUE(left.count("app_2024-06-1x_00-00-00.log"));
    EXPECT_TRUE(left.count("other_2024-01-01_00-00-00.log"));
    EXPECT_TRUE(left.count("app_2024-06-15_11-00-00.log"));
    EXPECT_THAT(saved(*appender), HasSubstr("every=\"1h\" logs-cleanup-period=\"2d\"/>"));
}

TEST_F(AppenderTest, RollupConfigurationErrors)
{
    for (const std::string& name : {folder + "/app.log", folder + "/logs/app_%1"}) {
        try {
            configured<CRollupFileAppender>("file-name=\"" + name + "\" every=\"1h\"");
            ADD_FAILURE() << name;
        } catch (const ELoggingException& e) {
            EXPECT_STREQ(e.what(), "Rollup file name must contains template part '%1' for timestamp.");
        }
    }
    EXPECT_THROW(configured<CRollupFileAppender>("file-name=\"" + folder + "/a_%1.log\""), xml::EAttributeNotFound);
    EXPECT_THROW(configured<CRollupFileAppender>("file-name=\"" + folder + "/a_%1.log\" every=\"30s\""),
                 ELoggingException);
}

TEST_F(AppenderTest, RollupKeepsWritingWhenTheNextFileCannotBeOpened)
{
    auto hourly = configured<CRollupFileAppender>("file-name=\"" + folder + "/app_%1.log\" every=\"1h\"");
    std::filesystem::create_directory(folder + "/app_2024-06-15_11-00-00.log"); // blocks the 11:00 file
    setNow("2024-06-15 11:10:00");
    ::testing::internal::CaptureStderr();
    write(*hourly, "still here\n");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "still here\n\n");
    EXPECT_EQ(contents("app_2024-06-15_10-30-00.log"), "still here\n");
    EXPECT_EQ(hourly->nextRoll(), secondsOf("2024-06-15 11:00:00"));
}

TEST(BufferAppender, KeepsTheNewestHalfMebibyteOfCharacters)
{
    CBufferAppender buffer("InitLogger", LevelDebug);
    std::string held(999998, 'a');
    held += "\xC3\xA9"; // the last character is two bytes
    buffer.write(held.c_str(), held.size());
    const std::string line(100000, 'b');
    buffer.write(line.c_str(), line.size());
    const std::string text = buffer.text().toStdString();
    EXPECT_EQ(text.size(), 524288u + 1 + line.size());
    EXPECT_EQ(text.substr(0, 524287), std::string(524287, 'a'));
    EXPECT_EQ(text.substr(524287, 2), "\xC3\xA9");
    EXPECT_THROW(buffer.write("\xFF", 1), EUtf8EncodingException);
}
