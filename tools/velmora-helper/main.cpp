// The update helper on its own: moves and deletes update files after the client has quit and
// relaunches it. The client runs the same mode as "<client> --velmora-update-helper ...".
#include "clientcore/app/UpdateHelper.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int result = Poker::cc::runUpdateHelperIfAsked(argc, argv);
    if (result >= 0)
        return result;
    std::fprintf(stderr,
                 "usage: velmora-helper --velmora-update-helper [--wait-pid PID] [--move FROM TO] [--delete PATH]\n"
                 "       [--echo TEXT] [--relaunch PROGRAM [--arg ARGUMENT]...]\n");
    return 2;
}
