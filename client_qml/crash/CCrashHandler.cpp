#include "crash/CCrashHandler.h"

#include <QDir>
#include <QFile>

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace Poker::common {

namespace {

constexpr std::array<int, 5> kFatalSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr std::size_t kPathRoom = 1024;

// Everything the handler needs, prepared beforehand: it may only call async-signal-safe functions.
struct HandlerState {
    char dumpsFolder[kPathRoom];
    char spoolFolder[kPathRoom];
    char program[kPathRoom];
    char release[128];
    struct sigaction previous[kFatalSignals.size()];
    bool installed;
};

HandlerState g_state{};
char g_alternateStack[64 * 1024];

// A tiny fixed buffer writer: text and decimal or hexadecimal numbers, no allocation.
struct Line {
    char text[kPathRoom + 256];
    std::size_t size = 0;

    Line& add(const char* s)
    {
        while (*s && size + 1 < sizeof text)
            text[size++] = *s++;
        text[size] = '\0';
        return *this;
    }
    Line& number(unsigned long long value, unsigned base = 10)
    {
        char digits[24];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value && count < 24);
        while (count && size + 1 < sizeof text)
            text[size++] = digits[--count];
        text[size] = '\0';
        return *this;
    }
};

void writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            return;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

int createPrivate(const char* path)
{
    return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
}

void writeDump(const Line& path, int signal, const siginfo_t* info)
{
    const int fd = createPrivate(path.text);
    if (fd < 0)
        return;
    Line head;
    head.add(CCrashHandler::kDumpMagic).add("signal=").number(static_cast<unsigned>(signal));
    head.add("\npid=").number(static_cast<unsigned long long>(::getpid()));
    head.add("\naddress=0x").number(reinterpret_cast<unsigned long long>(info ? info->si_addr : nullptr), 16);
    head.add("\nrelease=").add(g_state.release).add("\nstack:\n");
    writeAll(fd, head.text, head.size);
    void* frames[64];
    ::backtrace_symbols_fd(frames, ::backtrace(frames, 64), fd);
    ::close(fd);
}

void writeEvent(const char* dumpName, int signal)
{
    Line path;
    path.add(g_state.spoolFolder).add("/").add(dumpName).add(".json");
    const int fd = createPrivate(path.text);
    if (fd < 0)
        return;
    Line event;
    event.add(R"({"level":"fatal","logger":"crash-handler","message":{"formatted":"Crash: signal )")
        .number(static_cast<unsigned>(signal))
        .add(R"("},"extra":{"dump":")")
        .add(dumpName)
        .add(R"("},"release":")")
        .add(g_state.release)
        .add("\"}");
    writeAll(fd, event.text, event.size);
    ::close(fd);
}

void startDumpProgram(const char* dumpName)
{
    if (!g_state.program[0])
        return;
    Line argument;
    argument.add("-dump=").add(dumpName);
    const pid_t child = ::fork();
    if (child == 0) {
        char* const arguments[] = {g_state.program, argument.text, nullptr};
        ::execv(g_state.program, arguments);
        ::_exit(127);
    }
}

void onFatalSignal(int signal, siginfo_t* info, void*)
{
    Line name;
    name.add("crash-").number(static_cast<unsigned long long>(::getpid())).add("-").number(static_cast<unsigned>(signal));
    Line dumpPath;
    dumpPath.add(g_state.dumpsFolder).add("/").add(name.text).add(".dmp");
    writeDump(dumpPath, signal, info);
    writeEvent(name.text, signal);
    name.add(".dmp");
    startDumpProgram(name.text);
    // Let the signal end the process as it would have (core file, status seen by the parent).
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

bool copyPath(char* target, std::size_t room, const QString& text)
{
    const QByteArray bytes = QFile::encodeName(text);
    if (static_cast<std::size_t>(bytes.size()) >= room)
        return false;
    std::memcpy(target, bytes.constData(), static_cast<std::size_t>(bytes.size()) + 1);
    return true;
}

bool makePrivateFolder(const QString& folder)
{
    return !folder.isEmpty() && QDir().mkpath(folder) && ::chmod(QFile::encodeName(folder).constData(), 0700) == 0;
}

} // namespace

bool CCrashHandler::install(const CCrashHandlerOptions& options)
{
    if (!makePrivateFolder(options.dumpsFolder) || !makePrivateFolder(options.spoolFolder))
        return false;
    if (!copyPath(g_state.dumpsFolder, kPathRoom, options.dumpsFolder) ||
        !copyPath(g_state.spoolFolder, kPathRoom, options.spoolFolder) ||
        !copyPath(g_state.program, kPathRoom, options.program) ||
        !copyPath(g_state.release, sizeof g_state.release, options.release))
        return false;
    // backtrace() loads its unwinder on first use; do that now, not inside the handler.
    void* warmUp[1];
    ::backtrace(warmUp, 1);

    stack_t stack{};
    stack.ss_sp = g_alternateStack;
    stack.ss_size = sizeof g_alternateStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = &onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        ::sigaction(kFatalSignals[i], &action, g_state.installed ? nullptr : &g_state.previous[i]);
    g_state.installed = true;
    return true;
}

void CCrashHandler::uninstall()
{
    if (!g_state.installed)
        return;
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        ::sigaction(kFatalSignals[i], &g_state.previous[i], nullptr);
    g_state.installed = false;
}

} // namespace Poker::common
