#include "crash/CCrashDumpUploader.h"

#include "base/system/CCrashReportMessage.h"
#include "clientcore/install/CArchive.h"
#include "crash/CNetworkEventWatcher.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <sys/stat.h>

#include <cstdlib>

Q_LOGGING_CATEGORY(lcCrashDump, "Common.CrashDump")

namespace Poker::common {

namespace {

constexpr const char* kProductName = "Velmora";
constexpr const char* kArchiveName = "Velmora Log.zip";
constexpr double kBytesPerMiB = 1048576.0;

QString privateTemporaryFolder()
{
    QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/velmora-log-XXXXXX"));
    if (!::mkdtemp(pattern.data())) // mode 0700
        return {};
    return QFile::decodeName(pattern);
}

// The log zipped into `folder`; empty when there is no log or the archive cannot be written.
QString archiveLog(const QString& logPath, const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(logPath).isFile())
        return {};
    const QString archivePath = QDir(folder).filePath(QString::fromLatin1(kArchiveName));
    const mode_t previous = ::umask(077);
    try {
        Poker::cc::CArchive archive(Poker::cc::CArchive::kCreate, archivePath.toUtf8().constData());
        archive.addFile(logPath.toUtf8().constData());
        archive.close();
    } catch (const Poker::cc::CArchiveException& e) {
        qCWarning(lcCrashDump) << "Log archive abandoned:" << e.what();
        QFile::remove(archivePath);
        ::umask(previous);
        return {};
    }
    ::umask(previous);
    return archivePath;
}

QHttpPart textPart(const char* name, const QString& body)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(body.toUtf8());
    return part;
}

QHttpPart filePart(const char* name, const QString& fileName, const QByteArray& body)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(name, fileName));
    part.setBody(body);
    return part;
}

bool post(QFile& dump, const QString& archivePath, const CrashDumpContext& context)
{
    QEventLoop loop;
    Poker::cc::CNetworkEventWatcher watcher;
    QNetworkAccessManager manager;
    QObject::connect(&manager, &QNetworkAccessManager::finished, &watcher,
                     &Poker::cc::CNetworkEventWatcher::onReplyFinished);
    watcher.setCallback([&loop](QNetworkReply* reply) {
        const bool ok = reply->error() == QNetworkReply::NoError &&
                        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
        reply->deleteLater();
        loop.exit(ok ? 1 : 0);
    });
    const std::unique_ptr<QHttpMultiPart> body = uploadCrashDump(dump, archivePath, context.release);
    QNetworkRequest request(context.endpoint);
    request.setTransferTimeout(context.transferTimeoutMs);
    manager.post(request, body.get());
    return loop.exec(QEventLoop::DialogExec) == 1;
}

} // namespace

QString formatMessage(const QString& pattern, const QStringList& arguments)
{
    QString result;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'%') {
            result += pattern[i];
            continue;
        }
        if (++i == pattern.size())
            break;
        const int digit = pattern[i].digitValue();
        if (digit >= 1 && digit <= arguments.size())
            result += arguments[digit - 1];
        else
            result += pattern[i];
    }
    return result;
}

QString dumpPathOfArgument(const QString& argument, const QString& dumpsFolder)
{
    const QString name = argument.mid(6); // after "-dump="
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(u'/') ||
        name.contains(QChar(0)) || dumpsFolder.isEmpty())
        return {};
    const QString path = QDir(dumpsFolder).filePath(name);
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink() ? path : QString();
}

std::unique_ptr<QHttpMultiPart> uploadCrashDump(QFile& dump, const QString& archivePath, const QString& release)
{
    auto body = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    body->append(textPart("sentry[release]", release));
    body->append(textPart("sentry[tags][customer]", QString::fromLatin1(kProductName)));
    body->append(filePart("upload_file_minidump", QFileInfo(dump.fileName()).fileName(), dump.readAll()));
    QFile archive(archivePath);
    if (!archivePath.isEmpty() && archive.open(QIODevice::ReadOnly)) {
        QHttpPart log = filePart("log", QFileInfo(archivePath).fileName(), archive.readAll());
        log.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/zip"));
        body->append(log);
    }
    return body;
}

CrashDumpOutcome checkAndSendCrashDump(const QStringList& arguments, const CrashDumpContext& context)
{
    QString dumpPath;
    for (qsizetype i = 1; i < arguments.size() && dumpPath.isEmpty(); ++i) {
        if (!arguments[i].startsWith(QLatin1String("-dump=")))
            continue;
        dumpPath = dumpPathOfArgument(arguments[i], context.dumpsFolder);
        if (dumpPath.isEmpty())
            qCWarning(lcCrashDump).noquote() << "Crash dump argument refused:" << arguments[i];
        break;
    }
    if (dumpPath.isEmpty() || !context.dialogs)
        return CrashDumpOutcome::NoDump;
    if (context.onDumpDetected)
        context.onDumpDetected();
    {
        vex::base::system::CCrashReportMessage message(2);
        message << "Crash dump was detected";
        message.addExtra("crashdumpname", dumpPath.toUtf8().constData());
    }
    const QString folder = privateTemporaryFolder();
    const QString archivePath = archiveLog(context.logPath, folder);
    const qint64 bytes = (archivePath.isEmpty() ? 0 : QFileInfo(archivePath).size()) + QFileInfo(dumpPath).size();
    const QString size = QString::number(bytes / kBytesPerMiB, 'f', 1);
    const auto tr = [&context](const char* key) {
        return context.translate ? context.translate(QString::fromLatin1(key)) : QString::fromLatin1(key);
    };
    const QString title = QString::fromLatin1(kProductName);

    CrashDumpOutcome outcome = CrashDumpOutcome::Declined;
    if (context.dialogs->askQuestion(formatMessage(tr("dlg.app-crashed.send-dump-message"), {size}), title,
                                     tr("dlg.app-crashed.btn-send-dump"), tr("dlg.app-crashed.btn-dont-send-dump"))) {
        QFile dump(dumpPath);
        const bool sent = dump.open(QIODevice::ReadOnly) && post(dump, archivePath, context);
        dump.close();
        if (sent) {
            QFile::remove(dumpPath);
            context.dialogs->showInformation(tr("dlg.app-crashed.sending-done-message"), title, tr("common-string.ok"));
        } else {
            context.dialogs->showWarning(formatMessage(tr("dlg.app-crashed.sending-failed-message"),
                                                       {context.supportAddress, dumpPath}),
                                         title, tr("common-string.ok"));
        }
        outcome = sent ? CrashDumpOutcome::Sent : CrashDumpOutcome::Failed;
    }
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
    return outcome;
}

} // namespace Poker::common
