#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

// The core manager reads and writes the per-user settings: a temporary home keeps the tests
// away from the user's. The data model and the test server need an event loop on this thread.
int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
