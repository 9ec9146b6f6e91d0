#include <QCoreApplication>

#include <gtest/gtest.h>

// The detector polls its scans with Qt timers on the main thread.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
