// The crash-report channel: its session, messages from every layer spooled as private JSON files,
// breadcrumbs, tags and the feedback screenshot's way through the send hook.
#include "CrashFixture.h"

#include "base/system/CCrashReportMessage.h"
#include "crash/CCrashReportBreadcrumb.h"
#include "crash/CCrashReporter.h"

#include <QJsonArray>

namespace Poker::common::test {
namespace {

class ReporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        spool = dir.filePath("spool");
        reporter().close();
        reporter().setAttachmentPath(dir.filePath("feedback_screenshot.png"));
    }
    void TearDown() override { reporter().close(); }

    static CCrashReporter& reporter() { return CCrashReporter::instance(); }
    void start()
    {
        auto options = std::make_unique<CCrashReportOptions>();
        options->dsn = "https://key@reports.invalid/5";
        options->release = "Velmora@25.12.2";
        options->spoolFolder = spool;
        reporter().init(options);
        ASSERT_FALSE(options);
    }
    QJsonObject only(const char* text)
    {
        for (const QJsonObject& event : spooledEvents(spool))
            if (event["message"].toObject()["formatted"].toString() == text)
                return event;
        ADD_FAILURE() << "no spooled event " << text;
        return {};
    }

    QTemporaryDir dir;
    QString spool;
};

TEST_F(ReporterTest, MessagesOfEveryLayerAreSpooledPrivatelyOnlyWhileInitialised)
{
    { vex::base::system::CCrashReportMessage early(2); early << "before init"; }
    reporter().setTag("dropped", "yes");
    start();
    auto second = std::make_unique<CCrashReportOptions>();
    second->dsn = "other";
    reporter().init(second);
    EXPECT_TRUE(second); // left with the caller
    EXPECT_EQ(reporter().dsn(), "https://key@reports.invalid/5");

    reporter().setTag("idiom", "desktop");
    CCrashReportBreadcrumb crumb(7);
    crumb << "opened lobby";
    crumb.set("category", 12);
    crumb.set("category", "ui");
    crumb.add();
    {
        vex::base::system::CCrashReportMessage message(2);
        message << "Web API issue";
        message.addExtra("url", "https://api.invalid/ping");
        message.addExtraInt("code", -7);
    }
    EXPECT_EQ(modeOf(spool), 0700u);
    const QJsonObject event = only("Web API issue");
    EXPECT_EQ(event["level"].toString(), "error");
    EXPECT_EQ(event["extra"].toObject(), (QJsonObject{{"url", "https://api.invalid/ping"}, {"code", "-7"}}));
    EXPECT_EQ(event["tags"].toObject(), (QJsonObject{{"idiom", "desktop"}}));
    EXPECT_EQ(event["release"].toString(), "Velmora@25.12.2");
    const QJsonObject sent = event["breadcrumbs"].toObject()["values"].toArray().last().toObject();
    EXPECT_EQ(sent["level"].toString(), "info");
    EXPECT_EQ(sent["category"].toString(), "ui");
    EXPECT_EQ(sent["data"].toObject(), (QJsonObject{{"category", 12}}));
    EXPECT_EQ(sent["type"].toString(), "default");
    for (const QFileInfo& file : QDir(spool).entryInfoList(QDir::Files))
        EXPECT_EQ(modeOf(file.filePath()), 0600u) << file.fileName().toStdString();
    EXPECT_EQ(spooledEvents(spool).size(), 1u);

    EXPECT_TRUE(reporter().close());
    EXPECT_FALSE(reporter().close());
    { vex::base::system::CCrashReportMessage late(1); late << "after close"; }
    EXPECT_EQ(spooledEvents(spool).size(), 1u);
}

TEST_F(ReporterTest, BreadcrumbsAreARingOfTheLatest)
{
    for (int i = 0; i < 130; ++i) {
        CCrashReportBreadcrumb crumb(0);
        crumb << QString::number(i);
        crumb.add();
    }
    start();
    reporter().captureMessage(1, "ring");
    const QJsonArray crumbs = only("ring")["breadcrumbs"].toObject()["values"].toArray();
    ASSERT_EQ(crumbs.size(), 100);
    EXPECT_EQ(crumbs.first().toObject()["message"].toString(), "30");
    EXPECT_EQ(crumbs.last().toObject()["message"].toString(), "129");
}

TEST_F(ReporterTest, FeedbackCarriesTheScreenshotUntilTheNextEvent)
{
    start();
    const QString attachment = reporter().attachmentPath();
    const QString screenshot = dir.filePath("images/3f2a.png");
    write(screenshot, "PNG bytes");
    reporter().reportBug("alice", "", "It froze", "table 7 froze", screenshot);
    EXPECT_FALSE(QFile::exists(screenshot));
    const QJsonObject feedback = only("It froze");
    EXPECT_EQ(feedback["logger"].toString(), "feedback");
    EXPECT_FALSE(feedback.contains("is_feedback"));
    EXPECT_FALSE(feedback.contains("path"));
    QFile copy(QDir(spool).filePath(feedback["attachments"].toArray().first().toString()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "PNG bytes");
    QFile record(QDir(spool).filePath(feedback["event_id"].toString() + ".feedback.json"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(record.readAll()).object()["comments"].toString(), "table 7 froze");

    reporter().captureMessage(0, "next");
    EXPECT_FALSE(QFile::exists(attachment));
    EXPECT_FALSE(only("next").contains("attachments"));

    // Without a screenshot the pending flag is set all the same; a leftover file goes with the next event.
    reporter().reportBug("alice", "", "no picture", "", dir.filePath("absent.png"));
    write(attachment, "leftover");
    const QJsonObject hooked = reporter().beforeSend(QJsonObject{{"debug_meta", 1}, {"level", "info"}});
    EXPECT_EQ(hooked, (QJsonObject{{"level", "info"}}));
    EXPECT_FALSE(QFile::exists(attachment));
}

} // namespace
} // namespace Poker::common::test
