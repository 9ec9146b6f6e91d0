#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

// The loader model keeps its address lists in the per-user settings: a temporary home keeps the
// tests away from the user's. Downloads and marshalled calls need an event loop on this thread.
int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    // The proxy tests compare what went through the application-wide proxy: no system proxy.
    for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
