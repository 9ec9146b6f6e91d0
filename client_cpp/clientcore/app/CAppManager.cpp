#include "clientcore/app/CAppManager.h"

#include "base/Exceptions.h"
#include "base/logging/CLogger.h"
#include "clientcore/app/CoreTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <fcntl.h>
#include <sys/stat.h>

namespace Poker::cc {

namespace {

using vex::base::CStringUtf8;

QString toQt(const CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

CStringUtf8 fromQt(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The shipped file replaces the installed one only when both times are known and it is newer.
bool shouldReplace(const QFileInfo& source, const QFileInfo& destination)
{
    const QDateTime sourceTime = source.lastModified();
    const QDateTime destinationTime = destination.lastModified();
    return sourceTime.isValid() && destinationTime.isValid() &&
           sourceTime.toSecsSinceEpoch() > destinationTime.toSecsSinceEpoch();
}

void copyFile(const CStringUtf8& source, const CStringUtf8& destination, const CStringUtf8& name,
              const QFileInfo& sourceInfo)
{
    const QString from = toQt(source + name);
    const QString to = toQt(destination + name);
    const QFileInfo target(to);
    if (target.exists()) {
        if (!shouldReplace(sourceInfo, target))
            return;
        QFile::remove(to);
    }
    if (!QFile::copy(from, to)) {
        qWarning("CAppManager::checkAndInstallFolder: cannot copy!");
        throw vex::base::EOSError(CStringUtf8("Cannot copy ") + source + name + " to\n" + destination + name);
    }
    changeFileModificationTime(destination + name, sourceInfo.lastModified());
}

} // namespace

void CAppManager::checkAndInstallFolder(const CStringUtf8& source, const CStringUtf8& destination)
{
    const QDir sourceDir(toQt(source));
    if (!sourceDir.exists()) {
        qWarning().noquote() << QStringLiteral("CAppManager::checkAndInstallFolder(): source content path does not exist (")
                                    + toQt(source) + QLatin1Char(')');
        return;
    }
    const QFileInfoList entries =
        sourceDir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const CStringUtf8 name = fromQt(entry.fileName());
        if (entry.isDir()) {
            QDir().mkpath(toQt(destination + name));
            checkAndInstallFolder(source + name + "/", destination + name + "/");
        } else {
            copyFile(source, destination, name, entry);
        }
    }
}

void changeFileModificationTime(const CStringUtf8& path, const QDateTime& time)
{
    if (!time.isValid()) {
        qWarning().noquote() << "CCoreSimpleAppManager::changeFileModificationTime: cannot change file time of "
                                    + toQt(path) + ": src time is invalid!";
        return;
    }
    const QDateTime current = QFileInfo(toQt(path)).lastModified();
    if (!current.isValid() || current.toSecsSinceEpoch() == time.toSecsSinceEpoch())
        return;
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(time.toSecsSinceEpoch());
    times[1].tv_nsec = 0;
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        qWarning().noquote() << "CCoreSimpleAppManager::changeFileModificationTime: cannot change file time of "
                                    + toQt(path);
}

} // namespace Poker::cc
