#include "startup/WebEngineProbe.h"

#include "startup/StartupPrompts.h"

#include "base/logging/CLogger.h"
#include "base/system/CCrashReportMessage.h"

namespace Poker::startup {

namespace {

int leadingNumber(const QString& version)
{
    qsizetype end = 0;
    while (end < version.size() && version[end].isDigit())
        ++end;
    bool ok = false;
    const int value = version.left(end).toInt(&ok);
    return ok ? value : -1;
}

} // namespace

bool webEngineSatisfies(const WebEngineInfo& engine, int minimumMajor)
{
    return minimumMajor <= 0 || leadingNumber(engine.version) >= minimumMajor;
}

bool ensureWebEngine(const WebEngineInfo& engine, int minimumMajor)
{
    const QByteArray version = engine.version.toUtf8();
    VEX_LOG_INFO(startupLog(), "Web engine: " << (version.isEmpty() ? "no web engine" : version.constData())
                                              << ", minimum version " << std::int64_t(minimumMajor));
    if (webEngineSatisfies(engine, minimumMajor))
        return true;
    {
        vex::base::system::CCrashReportMessage message(2);
        message << "Web engine missing or too old";
        message.addExtra("version", version.constData());
        message.addExtraInt("minimum", minimumMajor);
    }
    showCriticalBox(QStringLiteral("%1 needs Qt WebEngine with Chromium %2 or newer (found: %3).\n"
                                   "Please install it with your package manager, for example:\n"
                                   "    sudo apt install libqt6webenginequick6 qml6-module-qtwebengine")
                        .arg(QLatin1String(kProductName))
                        .arg(minimumMajor)
                        .arg(version.isEmpty() ? QStringLiteral("none") : engine.version));
    return false;
}

} // namespace Poker::startup
