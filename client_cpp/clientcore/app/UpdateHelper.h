#pragma once

#include "clientcore/app/UpdateCommands.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Poker::cc {

// The first argument that puts our own program into its update-helper mode.
inline constexpr const char* kUpdateHelperSwitch = "--velmora-update-helper";

// One helper process: our program with its argument vector (no shell in between).
struct HelperInvocation {
    QString program;
    QStringList arguments;
};

// What the relaunch needs to know about the running client.
struct RelaunchContext {
    QString program;           // the client's executable, also run as the helper
    qint64 parentPid = 0;      // the helper waits for this process to end
    QStringList clientArguments; // the client's arguments after the program name
    QString stamp;             // "-s=" + stamp is passed when not empty
};

// The helper processes for the commands, 50 commands each; only the last one waits for the client
// to end (if `waitFirst` did not already), relaunches it with its arguments (old "-s=" stamps
// dropped) and the new stamp. An empty command list gives no process.
std::vector<HelperInvocation> buildRelaunchPlan(const std::vector<CMoveCommand>& commands, bool waitFirst,
                                                const RelaunchContext& context);

// The helper mode: carries out the arguments after kUpdateHelperSwitch in order. Moves replace
// their destination (making missing folders), deletes remove files or folders, "--wait-pid" waits
// up to a minute for the process to end, "--relaunch" starts the program detached with the
// following "--arg" values. Every step runs even after a failure; the result is 0 only when all
// steps succeeded, else 1 (and 2 for arguments it does not understand).
int runUpdateHelper(const QStringList& arguments);

// For main(): runs the helper mode when argv[1] is kUpdateHelperSwitch; returns -1 otherwise.
int runUpdateHelperIfAsked(int argc, char** argv);

} // namespace Poker::cc
