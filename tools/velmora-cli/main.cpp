// velmora-cli: the command-line face of the native core.
#include "Commands.h"

#include <cstdio>
#include <cstring>
#include <exception>

namespace {

int usage(std::FILE* out)
{
    std::fprintf(out, "usage: velmora-cli <command> [arguments]\n\ncommands:\n");
    for (const auto& command : velmora::cli::commands())
        std::fprintf(out, "  %-40s %s\n", command.usage, command.summary);
    return out == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage(stderr);
    if (!std::strcmp(argv[1], "help") || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))
        return usage(stdout);

    for (const auto& command : velmora::cli::commands()) {
        if (std::strcmp(argv[1], command.name) != 0)
            continue;
        try {
            return command.run(argc - 1, argv + 1);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "velmora-cli %s: %s\n", command.name, e.what());
            return 1;
        }
    }
    std::fprintf(stderr, "velmora-cli: unknown command '%s'\n\n", argv[1]);
    return usage(stderr);
}
