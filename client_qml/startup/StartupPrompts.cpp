#include "startup/StartupPrompts.h"

#include "base/logging/CLogger.h"
#include "base/system/CCrashReportMessage.h"
#include "clientcore/app/CoreConfiguration.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include <atomic>
#include <cstdio>

namespace Poker::startup {

namespace {

std::atomic<bool>& promptsFlag()
{
    static std::atomic<bool> enabled{true};
    return enabled;
}

void writeUnprompted(const char* kind, const QString& text, const char* answer)
{
    std::fprintf(stderr, "velmora: %s box (answered %s): %s\n", kind, answer, text.toUtf8().constData());
    std::fflush(stderr);
}

} // namespace

vex::base::logging::CLogger& startupLog()
{
    static vex::base::logging::CLogger logger("Main.Application");
    return logger;
}

void setPromptsEnabled(bool enabled)
{
    promptsFlag().store(enabled);
}

bool promptsEnabled()
{
    return promptsFlag().load();
}

void showCriticalBox(const QString& text)
{
    if (!promptsEnabled()) {
        writeUnprompted("critical", text, "Ok");
        return;
    }
    QMessageBox::critical(nullptr, QString::fromLatin1(kProductName), text, QMessageBox::Ok);
}

bool askYesNo(const QString& text)
{
    if (!promptsEnabled()) {
        writeUnprompted("question", text, "No");
        return false;
    }
    return QMessageBox::question(nullptr, QString::fromLatin1(kProductName), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void showStartupError(const QString& text, bool offerDownload)
{
    const QByteArray utf8 = text.toUtf8();
    VEX_LOG_ERROR(startupLog(), "An error during startup occurred: " << utf8.constData());
    {
        vex::base::system::CCrashReportMessage message(2);
        message << utf8.constData();
    }
    if (!offerDownload) {
        showCriticalBox(text);
        return;
    }
    if (askYesNo(text))
        QDesktopServices::openUrl(QUrl(installerDownloadUrl()));
}

QString installerDownloadUrl()
{
    // Linux players install the package of their distribution; the page lists them.
    return QStringLiteral("https://") + QString::fromUtf8(Poker::cc::CoreConfiguration().downloadHost.c_str()) +
           QStringLiteral("/downloads/linux/");
}

} // namespace Poker::startup
