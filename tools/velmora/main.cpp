// velmora: the poker client. Start-up lives in the client library; this file only says what the
// build holds (the web engine and the oldest version accepted) and maps the exit code.
#include "startup/CApplicationStartup.h"
#include "startup/ExitCodes.h"

#include "VexQmlPlugins.h"

#ifdef VEX_HAS_WEBENGINE
#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#endif

VEX_IMPORT_QML_PLUGINS

int main(int argc, char** argv)
{
    Poker::startup::StartupOptions options;
    options.minimumWebEngineMajor = VEX_WEB_ENGINE_MINIMUM;
#ifdef VEX_HAS_WEBENGINE
    options.webEngine.version = QString::fromLatin1(qWebEngineChromiumVersion());
    options.initializeWebEngine = [] { QtWebEngineQuick::initialize(); };
#endif
    int result = 0;
    {
        Poker::startup::CApplicationStartup startup(argc, argv, std::move(options));
        result = startup.run();
    }
    return Poker::startup::toExitStatus(result);
}
