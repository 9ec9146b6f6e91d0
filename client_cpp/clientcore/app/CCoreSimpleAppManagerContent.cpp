// The content steps of the simple application manager: installation, version check and removal.
#include "clientcore/app/CCoreSimpleAppManager.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/logging/CLogger.h"
#include "clientcore/app/CAppManager.h"
#include "clientcore/app/CStringsSource.h"
#include "clientcore/app/CoreTables.h"
#include "clientcore/app/RelaunchStamp.h"
#include "clientcore/app/UpdateHelper.h"
#include "clientcore/services/settings/CSettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QFileInfo>

namespace Poker::cc {

namespace {

using vex::base::CStringUtf8;

QString toQt(const CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Pages and scripts left at the top of the data folder by older versions are never read again.
void removeStrayPages(const CStringUtf8& dataFolder)
{
    const QDir folder(toQt(dataFolder));
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const QString suffix = entry.suffix().toLower();
        if (suffix == QLatin1String("html") || suffix == QLatin1String("js"))
            QFile::remove(entry.absoluteFilePath());
    }
}

std::int32_t revisionState(const CStringUtf8& stored, const CStringUtf8& current)
{
    if (stored.empty())
        return RevisionFirstRun;
    return stored == current ? RevisionUnchanged : RevisionChanged;
}

} // namespace

void CCoreSimpleAppManager::installContent()
{
    const CStringUtf8 dataFolder = dataFolderPath();
    const CStringUtf8 contentFolder = contentFolderPath();
    removeStrayPages(dataFolder);

    const bool contentExisted = QFileInfo(toQt(contentFolder)).isDir();
    const CStringUtf8 version = clientVersionText;
    const CStringUtf8 lastRevision = CSettingsStore().getString("LastRunningRevision");
    const bool revisionDiffers = version != lastRevision;
    if (revisionDiffers) {
        // Fonts cached by another version may not match its font files.
        QDir(toQt(dataFolder + "fonts/")).removeRecursively();
    }
    if (!contentExisted)
        QDir().mkpath(toQt(contentFolder));

    CAppManager::checkAndInstallFolder(applicationFolderPath() + contentFolderName, contentFolder);

    // Stored only now: a copy that failed halfway must be retried in full by the next start.
    if (revisionDiffers)
        CSettingsStore().setString("LastRunningRevision", version);
    setRevisionState(revisionState(lastRevision, version));
}

void CCoreSimpleAppManager::checkInstalledVersion()
{
    if (QFileInfo::exists(toQt(contentFolderPath() + "Loader.ini")))
        return;
    const CStringUtf8 text = CStringsSource::global().translate("common-string.ask-install-new-version");
    throw vex::base::EIncorrectVersionError(vex::base::format(text, "Velmora"));
}

void CCoreSimpleAppManager::clearContent()
{
    const CStringUtf8 contentFolder = contentFolderPath();
    if (!QFileInfo(toQt(contentFolder)).isDir())
        return;
    VEX_LOG_DEBUG(coreLogger(CoreLog::CoreSimpleAppManager),
                  "CCoreSimpleAppManager::clearContent() - removing the cache folder...");
    QDir(toQt(contentFolder)).removeRecursively();
}

bool CCoreSimpleAppManager::runInstallScript(const std::vector<CMoveCommand>& commands, bool withStamp, bool waitFirst)
{
    RelaunchContext context;
    context.program = QCoreApplication::applicationFilePath();
    context.parentPid = QCoreApplication::applicationPid();
    context.clientArguments = QCoreApplication::arguments().mid(1);
    if (withStamp) {
        const CStringUtf8 stamp = makeRelaunchStamp(m_cipher);
        context.stamp = QString::fromUtf8(stamp.data(), static_cast<qsizetype>(stamp.size()));
    }
    for (const HelperInvocation& helper : buildRelaunchPlan(commands, waitFirst, context)) {
        if (!QProcess::startDetached(helper.program, helper.arguments)) {
            VEX_LOG_ERROR(coreLogger(CoreLog::CoreSimpleAppManager),
                          "Cannot start the update helper " << helper.program.toUtf8().constData());
            return false;
        }
    }
    return true;
}

} // namespace Poker::cc
