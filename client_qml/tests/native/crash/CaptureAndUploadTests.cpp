// A program that crashes on purpose leaves a dump and a spooled event and starts our program with
// "-dump=NAME"; the upload of a dump to a loopback server, its refusals and its failures.
#include "CrashFixture.h"

#include "base/tests/TestSupport.h"
#include "clientcore/install/CArchive.h"
#include "clientcore/tests/network/TestHttpServer.h"
#include "crash/CCrashDumpUploader.h"
#include "crash/CCrashHandler.h"

#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>

namespace Poker::common::test {
namespace {

TEST(CrashCaptureTest, ACrashLeavesADumpASpooledEventAndStartsTheUploader)
{
    QTemporaryDir dir;
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VEX_PROBE_FOLDER", dir.path());
    environment.insert("ASAN_OPTIONS", "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0");
    probe.setProcessEnvironment(environment);
    probe.start(VEX_CRASH_PROBE, {"crash", dir.path()});
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit);

    const QStringList dumps = QDir(dir.filePath("dumps")).entryList({"*.dmp"}, QDir::Files);
    ASSERT_EQ(dumps.size(), 1);
    const QString dumpName = dumps.first();
    EXPECT_TRUE(QRegularExpression("^crash-\\d+-11\\.dmp$").match(dumpName).hasMatch()) << dumpName.toStdString();
    QFile dump(dir.filePath("dumps/" + dumpName));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QByteArray text = dump.readAll();
    EXPECT_TRUE(text.startsWith("VELMORA-MINIDUMP 1\nsignal=11\n")) << text.left(80).toStdString();
    EXPECT_TRUE(text.contains("\naddress=0x10\n"));
    EXPECT_EQ(modeOf(dump.fileName()), 0600u);
    EXPECT_EQ(modeOf(dir.filePath("dumps")), 0700u);

    const auto events = spooledEvents(dir.filePath("spool"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["level"].toString(), "fatal");
    EXPECT_EQ(events[0]["message"].toObject()["formatted"].toString(), "Crash: signal 11");
    EXPECT_EQ(events[0]["extra"].toObject()["dump"].toString() + ".dmp", dumpName);

    const QString relaunched = dir.filePath("relaunched.txt");
    EXPECT_TRUE(vex::base::test::pollUntil([&] { return QFile(relaunched).size() > 0; }, std::chrono::seconds(10)));
    QFile argument(relaunched);
    ASSERT_TRUE(argument.open(QIODevice::ReadOnly));
    EXPECT_EQ(argument.readAll(), "-dump=" + dumpName.toUtf8());
}

// Boxes that answer as told and remember what they showed.
struct ScriptedDialogs : ICrashDumpDialogs {
    bool answer = true;
    QStringList shown;
    std::function<void()> whileAsking;

    bool askQuestion(const QString& text, const QString& title, const QString& ok, const QString& cancel) override
    {
        shown << "question: " + text + " | " + title + " | " + ok + " | " + cancel;
        if (whileAsking)
            whileAsking();
        return answer;
    }
    void showInformation(const QString& text, const QString&, const QString&) override { shown << "info: " + text; }
    void showWarning(const QString& text, const QString&, const QString&) override { shown << "warning: " + text; }
};

// One part of a multipart body: its headers (lower-case names) and its bytes.
struct Part {
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

std::vector<Part> partsOf(const QByteArray& body, const QByteArray& contentType)
{
    const QByteArray boundary = "--" + contentType.mid(contentType.indexOf("boundary=") + 9).replace("\"", "");
    std::vector<Part> parts;
    qsizetype at = body.indexOf(boundary);
    while (at >= 0) {
        const qsizetype start = at + boundary.size();
        if (body.mid(start, 2) == "--")
            break;
        const qsizetype next = body.indexOf(boundary, start);
        const QByteArray chunk = body.mid(start + 2, next - start - 4); // without CR LF around
        const qsizetype split = chunk.indexOf("\r\n\r\n");
        Part part;
        for (const QByteArray& line : chunk.left(split).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            part.headers[line.left(colon).trimmed().toLower()] = line.mid(colon + 1).trimmed();
        }
        part.body = chunk.mid(split + 4);
        parts.push_back(part);
        at = next;
    }
    return parts;
}

class DumpUploadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("TMPDIR", QFile::encodeName(dir.filePath("tmp")));
        QDir().mkpath(dir.filePath("tmp"));
        write(dir.filePath("dumps/crash-1-11.dmp"), QByteArray("VELMORA-MINIDUMP 1\n\0\x01\x02", 22));
        write(dir.filePath("logs/log1.txt"), "last run's log\n");
        context.dumpsFolder = dir.filePath("dumps");
        context.logPath = dir.filePath("logs/log1.txt");
        context.endpoint = QUrl(QString::fromLatin1(server.url("/api/5/minidump/?sentry_key=k3y")));
        context.release = "Velmora@25.12.2";
        context.supportAddress = "support@velmora.invalid";
        context.dialogs = &dialogs;
        context.onDumpDetected = [this] { ++detected; };
        context.translate = [](const QString& key) {
            return key == "dlg.app-crashed.send-dump-message" ? QString("Send %1 MiB? 100%% yours%")
                   : key == "dlg.app-crashed.sending-failed-message" ? QString("Write to %1 about %2")
                                                                     : key;
        };
    }
    void TearDown() override { qunsetenv("TMPDIR"); }

    CrashDumpOutcome run(const QString& argument)
    {
        return checkAndSendCrashDump({"velmora", "-s=1", argument}, context);
    }
    bool privateFoldersLeft() const { return !QDir(dir.filePath("tmp")).isEmpty(); }

    QTemporaryDir dir;
    Poker::cc::test::TestHttpServer server;
    ScriptedDialogs dialogs;
    CrashDumpContext context;
    int detected = 0;
};

TEST_F(DumpUploadTest, UploadsDumpAndZippedLogInOneMultipartRequest)
{
    server.route("/api/5/minidump/", {200, "{}"});
    dialogs.whileAsking = [this] {
        const QStringList folders = QDir(dir.filePath("tmp")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(folders.size(), 1);
        const QString folder = dir.filePath("tmp/" + folders.first());
        EXPECT_EQ(modeOf(folder), 0700u);
        EXPECT_EQ(modeOf(folder + "/Velmora Log.zip"), 0600u);
    };
    EXPECT_EQ(run("-dump=crash-1-11.dmp"), CrashDumpOutcome::Sent);

    ASSERT_EQ(server.seen().size(), 1u);
    const auto& request = server.seen()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/api/5/minidump/?sentry_key=k3y");
    const auto parts = partsOf(request.body, request.headers.value("content-type"));
    ASSERT_EQ(parts.size(), 4u);
    const std::vector<std::pair<QByteArray, QByteArray>> dispositions = {
        {R"(form-data; name="sentry[release]")", "Velmora@25.12.2"},
        {R"(form-data; name="sentry[tags][customer]")", "Velmora"},
        {R"(form-data; name="upload_file_minidump"; filename="crash-1-11.dmp")",
         QByteArray("VELMORA-MINIDUMP 1\n\0\x01\x02", 22)},
        {R"(form-data; name="log"; filename="Velmora Log.zip")", {}},
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i].headers.value("content-disposition"), dispositions[i].first) << i;
        if (i < 3) {
            EXPECT_EQ(parts[i].body, dispositions[i].second) << i;
        }
    }
    EXPECT_EQ(parts[3].headers.value("content-type"), "application/zip");
    write(dir.filePath("received.zip"), parts[3].body);
    Poker::cc::CArchive archive(Poker::cc::CArchive::kRead, dir.filePath("received.zip").toUtf8().constData());
    ASSERT_EQ(archive.entryCount(), 1);
    EXPECT_EQ(archive.entryName(0), "log1.txt");
    archive.extractEntry(0, dir.filePath("received-log.txt").toUtf8().constData());
    QFile log(dir.filePath("received-log.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), "last run's log\n");

    EXPECT_EQ(dialogs.shown, (QStringList{"question: Send 0.0 MiB? 100% yours | Velmora | dlg.app-crashed.btn-send-dump"
                                          " | dlg.app-crashed.btn-dont-send-dump",
                                          "info: dlg.app-crashed.sending-done-message"}));
    EXPECT_FALSE(QFile::exists(dir.filePath("dumps/crash-1-11.dmp")));
    EXPECT_FALSE(privateFoldersLeft());
}

TEST_F(DumpUploadTest, RefusedArgumentsShowAndSendNothing)
{
    write(dir.filePath("elsewhere.dmp"), "x");
    QFile::link(dir.filePath("elsewhere.dmp"), dir.filePath("dumps/link.dmp"));
    for (const char* argument : {"-dump=../elsewhere.dmp", "-dump=/etc/passwd", "-dump=", "-dump=..", "-dump=link.dmp",
                                 "-dump=missing.dmp", "-dump=sub/crash-1-11.dmp"})
        EXPECT_EQ(run(argument), CrashDumpOutcome::NoDump) << argument;
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(detected, 0);
    EXPECT_TRUE(server.seen().empty());
}

TEST_F(DumpUploadTest, DeclinedOrFailedUploadsKeepTheDumpAndRemoveTheLogArchive)
{
    dialogs.answer = false;
    EXPECT_EQ(run("-dump=crash-1-11.dmp"), CrashDumpOutcome::Declined);
    EXPECT_EQ(detected, 1); // the crash flag is set whatever the player answers
    EXPECT_TRUE(server.seen().empty());
    EXPECT_FALSE(privateFoldersLeft());

    dialogs.answer = true;
    server.route("/api/5/minidump/", {500, "down"});
    EXPECT_EQ(run("-dump=crash-1-11.dmp"), CrashDumpOutcome::Failed);
    EXPECT_EQ(dialogs.shown.last(),
              "warning: Write to support@velmora.invalid about " + dir.filePath("dumps/crash-1-11.dmp"));

    server.route("/api/5/minidump/", {200, "{}", {}, 0, true}); // never answers
    context.transferTimeoutMs = 300;
    EXPECT_EQ(run("-dump=crash-1-11.dmp"), CrashDumpOutcome::Failed);
    EXPECT_TRUE(QFile::exists(dir.filePath("dumps/crash-1-11.dmp")));
    EXPECT_FALSE(privateFoldersLeft());
}

} // namespace
} // namespace Poker::common::test
