#include "Commands.h"

// Each subcommand lives in its own cmd_<name>.cpp.
int cmdVersion(int argc, char** argv);

namespace velmora::cli {

namespace {
constexpr Command kCommands[] = {
    {"version", "version", "print the client and protocol versions", cmdVersion},
};
}  // namespace

std::span<const Command> commands() { return kCommands; }

}  // namespace velmora::cli
