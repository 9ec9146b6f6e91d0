#include "startup/StartupOptions.h"

#include "base/Utf8Tables.h"

#include <cstring>

namespace Poker::startup {

namespace {

// "HOST:PORT" or "[IPv6]:PORT" with a port in 1..65535.
bool parseServer(const QString& text, CommandLineSwitches& switches)
{
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    QString host = text.left(colon);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    bool ok = false;
    const int port = text.mid(colon + 1).toInt(&ok);
    if (!ok || port < 1 || port > 65535 || host.isEmpty())
        return false;
    switches.serverHost = host;
    switches.serverPort = port;
    return true;
}

} // namespace

CommandLineSwitches readSwitches(int argc, char** argv)
{
    CommandLineSwitches switches;
    switches.softwareRendering = qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("software");
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--no-prompts") == 0) {
            switches.noPrompts = true;
        } else if (std::strcmp(argument, "--startup-trace") == 0) {
            switches.startupTrace = true;
        } else if (std::strcmp(argument, "--software-rendering") == 0) {
            switches.softwareRendering = true;
        } else if (std::strcmp(argument, "--tls") == 0) {
            switches.serverTls = true;
        } else if (std::strcmp(argument, "--login") == 0) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0')
                switches.error = QStringLiteral("--login needs a user name");
            else
                switches.login = QString::fromUtf8(argv[++i]);
        } else if (std::strcmp(argument, "--open-tables") == 0) {
            bool ok = false;
            switches.openTables = i + 1 < argc ? QString::fromUtf8(argv[++i]).toInt(&ok) : 0;
            if (!ok || switches.openTables < 1 || switches.openTables > 32)
                switches.error = QStringLiteral("--open-tables needs a number from 1 to 32");
        } else if (std::strcmp(argument, "--server") == 0) {
            if (i + 1 >= argc || !parseServer(QString::fromUtf8(argv[++i]), switches))
                switches.error = QStringLiteral("--server needs HOST:PORT");
        }
    }
    return switches;
}

void checkArgumentsAreUtf8(int argc, char** argv)
{
    for (int i = 0; i < argc; ++i)
        vex::base::detail::validateUtf8(argv[i], std::strlen(argv[i]));
}

} // namespace Poker::startup
