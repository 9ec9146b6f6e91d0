#pragma once

#include <QString>

namespace Poker::common {

// Crash capture without an outside kit: fatal signals run a handler on its own stack that writes a
// minimal dump file into `dumpsFolder`, spools a fatal event into `spoolFolder`, starts `program`
// with "-dump=NAME" (no shell) and then lets the signal end the process as usual.
struct CCrashHandlerOptions {
    QString dumpsFolder;
    QString spoolFolder;
    QString program;
    QString release;
};

class CCrashHandler {
public:
    // Installs the handler for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT; false when a path does
    // not fit the handler's fixed buffers or a folder cannot be made.
    static bool install(const CCrashHandlerOptions& options);
    static void uninstall();

    // The dump files' first line.
    static constexpr const char* kDumpMagic = "VELMORA-MINIDUMP 1\n";
};

} // namespace Poker::common
