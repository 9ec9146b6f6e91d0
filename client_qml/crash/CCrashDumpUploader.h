#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QFile;
class QHttpMultiPart;

namespace Poker::common {

// The three boxes of the upload flow; start-up supplies the real ones.
class ICrashDumpDialogs {
public:
    virtual ~ICrashDumpDialogs() = default;
    virtual bool askQuestion(const QString& text, const QString& title, const QString& okCaption,
                             const QString& cancelCaption) = 0;
    virtual void showInformation(const QString& text, const QString& title, const QString& okCaption) = 0;
    virtual void showWarning(const QString& text, const QString& title, const QString& okCaption) = 0;
};

// What the upload after a crash works with.
struct CrashDumpContext {
    QString dumpsFolder;        // the only folder "-dump=" may name a file in
    QString logPath;            // the crashed run's log
    QUrl endpoint;              // the minidump endpoint
    QString release;            // "Velmora@" + short version
    QString supportAddress;
    int transferTimeoutMs = 120000;
    ICrashDumpDialogs* dialogs = nullptr;
    std::function<QString(const QString& key)> translate; // string-bundle text of a key
    // Runs once a dump of the previous run was found (start-up passes the application core's
    // crash flag here when analytics is on).
    std::function<void()> onDumpDetected;
};

enum class CrashDumpOutcome { NoDump, Declined, Sent, Failed };

// "-dump=NAME": NAME must be a bare file name of a regular file in the dumps folder. Asks the
// user, zips the log in a private temporary folder (removed afterwards) and uploads dump and log
// in one multipart request with a transfer time-out. A sent dump is deleted; a failed one stays.
CrashDumpOutcome checkAndSendCrashDump(const QStringList& arguments, const CrashDumpContext& context);

// The multipart body: release, customer tag, the dump, and the log archive when it opens.
std::unique_ptr<QHttpMultiPart> uploadCrashDump(QFile& dump, const QString& archivePath, const QString& release);

// The dump path that "-dump=NAME" stands for, or empty when NAME is not a bare file name of a
// regular file inside `dumpsFolder`.
QString dumpPathOfArgument(const QString& argument, const QString& dumpsFolder);

// "%1".."%9" replaced by the arguments, "%" + another character gives that character, a final
// "%" is dropped.
QString formatMessage(const QString& pattern, const QStringList& arguments);

} // namespace Poker::common
