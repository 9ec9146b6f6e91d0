// The Qt message handler: critical messages become crash-report messages with their location;
// debug, info and warning messages do not.
#include "base/system/CCrashReportMessage.h"
#include "startup/MessageHandler.h"

#include <gtest/gtest.h>

#include <QtGlobal>

namespace Poker::startup::test {
namespace {

using vex::base::system::CCrashReportSink;

TEST(MessageHandler, OnlyCriticalMessagesAreReported)
{
    installMessageHandler();
    CCrashReportSink::setEnabled(true);
    CCrashReportSink::clear();
    qDebug("a debug line");
    qInfo("an info line");
    qWarning("a warning line");
    EXPECT_TRUE(CCrashReportSink::events().empty());

    const int line = __LINE__ + 1;
    qCritical("the disk is gone");
    const auto events = CCrashReportSink::events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].level, 2);
    const std::string text = events[0].text.toStdString();
    EXPECT_EQ(text.rfind("the disk is gone (", 0), 0u) << text;
    EXPECT_NE(text.find("MessageHandlerTests.cpp:" + std::to_string(line) + ", "), std::string::npos) << text;
    qInstallMessageHandler(nullptr);
    CCrashReportSink::setEnabled(false);
}

} // namespace
} // namespace Poker::startup::test
