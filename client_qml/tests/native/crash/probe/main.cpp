// Crashes on purpose with crash capture on: "probe crash FOLDER" installs the handler (dumps and
// spool below FOLDER, this program as the one started after the crash) and reads address 16.
// Started again as "probe -dump=NAME", it writes its argument to $VEX_PROBE_FOLDER/relaunched.txt.
#include "crash/CCrashHandler.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

int main(int argc, char** argv)
{
    if (argc == 2 && std::strncmp(argv[1], "-dump=", 6) == 0) {
        QFile out(qEnvironmentVariable("VEX_PROBE_FOLDER") + "/relaunched.txt");
        return out.open(QIODevice::WriteOnly) && out.write(argv[1]) > 0 ? 0 : 1;
    }
    if (argc != 3 || std::strcmp(argv[1], "crash") != 0)
        return 2;
    QCoreApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (!Poker::common::CCrashHandler::install(
            {folder + "/dumps", folder + "/spool", QCoreApplication::applicationFilePath(), "Velmora@25.12.2"}))
        return 3;
    // Not null: the undefined-behaviour checker would stop a null load before the signal does.
    volatile int* nowhere = reinterpret_cast<volatile int*>(16);
    return *nowhere;
}
