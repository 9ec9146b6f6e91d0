// A tiny client stand-in for the two-process tests of the single-instance guard:
//   instance-probe [--hold MS] [--payload TEXT] [-dump=...]
// Runs the guard's start sequence; a second start ends with exit code 2. A first start prints
// "ready", then every payload it receives as "payload: TEXT", for MS milliseconds, and ends with 0.

#include "clientcore/services/instance/CSingleInstanceGuard.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int holdMs = 0;
    QByteArray payload;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--hold")
            holdMs = args[i + 1].toInt();
        else if (args[i] == "--payload")
            payload = args[i + 1].toUtf8();
    }
    auto& guard = Poker::cc::CSingleInstanceGuard::instance();
    if (!guard.start(args, payload))
        return Poker::cc::CSingleInstanceGuard::kExitAlreadyRunning;
    guard.setPayloadHandler([](const QByteArray& text) {
        std::printf("payload: %s\n", text.constData());
        std::fflush(stdout);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    QTimer::singleShot(holdMs, &app, &QCoreApplication::quit);
    const int code = app.exec();
    guard.close();
    return code;
}
