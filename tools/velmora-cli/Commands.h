#pragma once

#include <span>

namespace velmora::cli {

// One subcommand of velmora-cli. `run` gets the arguments after the subcommand's name
// (argv[0] is the subcommand itself) and returns the process exit code.
struct Command {
    const char* name;
    const char* usage;
    const char* summary;
    int (*run)(int argc, char** argv);
};

std::span<const Command> commands();

}  // namespace velmora::cli
