// velmora-startup-check: the client's start-up with resources and a web engine minimum chosen by
// the test, to drive each failure of the start to its exit status. Test builds only; the real
// program compiles its script and windows in and has no such switches.
//   velmora-startup-check [--test-resources FILE.rcc] [--test-web-engine-minimum N] [client arguments]
#include "startup/CApplicationStartup.h"
#include "startup/ExitCodes.h"

#include "VexQmlPlugins.h"

#include <QResource>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

VEX_IMPORT_QML_PLUGINS

int main(int argc, char** argv)
{
    Poker::startup::StartupOptions options;
    options.webEngine.version = QStringLiteral("102.0.5005.177");
    std::vector<char*> clientArguments;
    for (int i = 0; i < argc; ++i) {
        if (i + 1 < argc && std::strcmp(argv[i], "--test-resources") == 0) {
            if (!QResource::registerResource(QString::fromLocal8Bit(argv[++i]))) {
                std::fprintf(stderr, "cannot register %s\n", argv[i]);
                return 120;
            }
        } else if (i + 1 < argc && std::strcmp(argv[i], "--test-web-engine-minimum") == 0) {
            options.minimumWebEngineMajor = std::atoi(argv[++i]);
        } else {
            clientArguments.push_back(argv[i]);
        }
    }
    int clientCount = int(clientArguments.size());
    clientArguments.push_back(nullptr);
    int result = 0;
    {
        Poker::startup::CApplicationStartup startup(clientCount, clientArguments.data(), std::move(options));
        result = startup.run();
    }
    return Poker::startup::toExitStatus(result);
}
