#include "startup/MessageHandler.h"

#include "startup/StartupPrompts.h"

#include "base/logging/CLogger.h"
#include "base/system/CCrashReportMessage.h"
#include "crash/CCrashReportBreadcrumb.h"
#include "crash/CCrashReporter.h"

#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

namespace Poker::startup {

namespace {

using common::CCrashReporter;

std::atomic<QtMessageHandler>& previousHandler()
{
    static std::atomic<QtMessageHandler> handler{nullptr};
    return handler;
}

struct MessageRow {
    QtMsgType type;
    int level;               // breadcrumb and crash-report level
    bool reported;           // a crash-report message and a log line as well
    const char* logPrefix;
};

constexpr std::array<MessageRow, 4> kRows = {{
    {QtInfoMsg, CCrashReporter::kLevelInfo, false, nullptr},
    {QtWarningMsg, CCrashReporter::kLevelWarning, false, nullptr},
    {QtCriticalMsg, CCrashReporter::kLevelError, true, "QtCriticalMsg: "},
    {QtFatalMsg, CCrashReporter::kLevelFatal, true, "QtFatalMsg: "},
}};

QString locationText(const QMessageLogContext& context)
{
    return QStringLiteral(" (%1:%2, %3)")
        .arg(QString::fromUtf8(context.file ? context.file : ""))
        .arg(context.line)
        .arg(QString::fromUtf8(context.function ? context.function : ""));
}

void report(const MessageRow& row, const QMessageLogContext& context, const QString& text)
{
    const QByteArray line = (text + locationText(context)).toUtf8();
    {
        vex::base::system::CCrashReportMessage message(row.level);
        message << line.constData();
    }
    const auto level = row.type == QtFatalMsg ? vex::base::logging::LevelFatal : vex::base::logging::LevelError;
    VEX_LOG(startupLog(), level, row.logPrefix << line.constData());
}

} // namespace

void installMessageHandler()
{
    previousHandler().store(qInstallMessageHandler(&qtMessageHandler));
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (const QtMessageHandler previous = previousHandler().load())
        previous(type, context, text);
    for (const MessageRow& row : kRows) {
        if (row.type != type)
            continue;
        if (row.reported)
            report(row, context, text);
        common::CCrashReportBreadcrumb breadcrumb(row.level);
        breadcrumb << text;
        breadcrumb.set(QStringLiteral("category"), QString::fromUtf8(context.category ? context.category : ""));
        breadcrumb.add();
        if (type == QtFatalMsg)
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    }
}

} // namespace Poker::startup
