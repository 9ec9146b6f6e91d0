#include "clientcore/app/UpdateHelper.h"

#include <QProcess>
#include <QThread>

#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <signal.h>

namespace Poker::cc {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kCommandsPerBatch = 50;
constexpr auto kParentWaitLimit = std::chrono::seconds(60);

QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

void appendCommand(QStringList& arguments, const CMoveCommand& command)
{
    switch (command.kind) {
    case CMoveCommand::Move:
        arguments << QStringLiteral("--move") << qt(command.from) << qt(command.to);
        break;
    case CMoveCommand::Delete:
        arguments << QStringLiteral("--delete") << qt(command.from);
        break;
    case CMoveCommand::Echo:
        arguments << QStringLiteral("--echo") << qt(command.from);
        break;
    }
}

void appendRelaunch(QStringList& arguments, const RelaunchContext& context)
{
    arguments << QStringLiteral("--echo") << QStringLiteral("Relaunching the application...");
    arguments << QStringLiteral("--relaunch") << context.program;
    if (!context.stamp.isEmpty())
        arguments << QStringLiteral("--arg") << QStringLiteral("-s=") + context.stamp;
    for (const QString& argument : context.clientArguments) {
        if (!argument.startsWith(QLatin1String("-s=")))
            arguments << QStringLiteral("--arg") << argument;
    }
}

// A process that has ended but whose parent has not collected it yet (a zombie) counts as ended.
bool isZombie(qint64 pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto closing = line.rfind(')');
    return closing != std::string::npos && closing + 2 < line.size() && line[closing + 2] == 'Z';
}

bool processAlive(qint64 pid)
{
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) && !isZombie(pid);
}

bool waitForProcess(qint64 pid)
{
    const auto deadline = std::chrono::steady_clock::now() + kParentWaitLimit;
    while (processAlive(pid)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QThread::msleep(100);
    }
    return true;
}

bool movePath(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    fs::rename(from, to, error);
    if (error == std::errc::cross_device_link) {
        error.clear();
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
        if (!error)
            fs::remove(from, error);
    }
    if (error)
        std::fprintf(stderr, "Cannot move %s to %s: %s\n", from.c_str(), to.c_str(), error.message().c_str());
    return !error;
}

bool deletePath(const fs::path& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    if (error)
        std::fprintf(stderr, "Cannot delete %s: %s\n", path.c_str(), error.message().c_str());
    return !error;
}

// Every path the helper touches is absolute: it never depends on its working folder.
bool absolute(const QString& path)
{
    return fs::path(path.toStdString()).is_absolute();
}

} // namespace

std::vector<HelperInvocation> buildRelaunchPlan(const std::vector<CMoveCommand>& commands, bool waitFirst,
                                                const RelaunchContext& context)
{
    std::vector<HelperInvocation> plan;
    const QString pid = QString::number(context.parentPid);
    for (std::size_t first = 0; first < commands.size(); first += kCommandsPerBatch) {
        const std::size_t last = std::min(commands.size(), first + kCommandsPerBatch);
        const bool lastBatch = last == commands.size();
        QStringList arguments{QString::fromLatin1(kUpdateHelperSwitch)};
        if (waitFirst)
            arguments << QStringLiteral("--wait-pid") << pid;
        arguments << QStringLiteral("--echo") << QStringLiteral("Processing files...");
        for (std::size_t i = first; i < last; ++i)
            appendCommand(arguments, commands[i]);
        if (lastBatch) {
            // The new client must not meet the old one still holding the single-instance lock.
            if (!waitFirst)
                arguments << QStringLiteral("--wait-pid") << pid;
            appendRelaunch(arguments, context);
        }
        arguments << QStringLiteral("--echo") << QStringLiteral("Successfully done.");
        plan.push_back({context.program, arguments});
    }
    return plan;
}

int runUpdateHelper(const QStringList& arguments)
{
    bool ok = true;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        const qsizetype left = arguments.size() - i - 1;
        if (option == QLatin1String("--echo") && left >= 1) {
            std::printf("%s\n", arguments[++i].toUtf8().constData());
            std::fflush(stdout);
        } else if (option == QLatin1String("--wait-pid") && left >= 1) {
            ok = waitForProcess(arguments[++i].toLongLong()) && ok;
        } else if (option == QLatin1String("--move") && left >= 2) {
            const QString from = arguments[++i];
            const QString to = arguments[++i];
            ok = absolute(from) && absolute(to) && movePath(from.toStdString(), to.toStdString()) && ok;
        } else if (option == QLatin1String("--delete") && left >= 1) {
            const QString path = arguments[++i];
            ok = absolute(path) && deletePath(path.toStdString()) && ok;
        } else if (option == QLatin1String("--relaunch") && left >= 1) {
            const QString program = arguments[++i];
            QStringList programArguments;
            while (i + 2 < arguments.size() && arguments[i + 1] == QLatin1String("--arg")) {
                programArguments << arguments[i + 2];
                i += 2;
            }
            if (!QProcess::startDetached(program, programArguments)) {
                std::fprintf(stderr, "Cannot start %s\n", program.toUtf8().constData());
                ok = false;
            }
        } else {
            std::fprintf(stderr, "Unknown helper argument: %s\n", option.toUtf8().constData());
            return 2;
        }
    }
    return ok ? 0 : 1;
}

int runUpdateHelperIfAsked(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], kUpdateHelperSwitch) != 0)
        return -1;
    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return runUpdateHelper(arguments);
}

} // namespace Poker::cc
