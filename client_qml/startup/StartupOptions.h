#pragma once

#include "startup/WebEngineProbe.h"

#include <QString>

#include <functional>

namespace Poker::startup {

// What the program hands to the start-up: its build's settings and the hooks of the optional web
// engine. Nothing here is read from outside input.
struct StartupOptions {
    // The web engine of the build (empty version: none) and the oldest major version accepted
    // (0: any, or none at all).
    WebEngineInfo webEngine;
    int minimumWebEngineMajor = 0;
    // Runs before the application object exists (QtWebEngineQuick::initialize when built with it).
    std::function<void()> initializeWebEngine;
};

// The switches of the command line that start-up itself reads.
struct CommandLineSwitches {
    bool noPrompts = false;        // --no-prompts: boxes go to standard error with their default answer
    bool startupTrace = false;     // --startup-trace: step times, quit after the first frame
    bool softwareRendering = false; // --software-rendering (or QT_QUICK_BACKEND=software)
    QString serverHost;            // --server HOST:PORT: the lobby to connect to
    int serverPort = 0;
    bool serverTls = false;        // --tls: TLS to that server (plain sockets otherwise)
    QString login;                 // --login USER: logs in (password from VELMORA_PASSWORD, never the command line)
    int openTables = 0;            // --open-tables N: opens the lobby's first N cash tables and tiles them
    QString error;                 // a malformed switch
};

// Reads the switches from the 8-bit arguments; unknown arguments are left to the other readers.
CommandLineSwitches readSwitches(int argc, char** argv);

// Throws vex::base::EUtf8EncodingException when an argument is not valid UTF-8.
void checkArgumentsAreUtf8(int argc, char** argv);

} // namespace Poker::startup
