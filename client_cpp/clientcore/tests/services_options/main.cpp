#include <QCoreApplication>

#include <gtest/gtest.h>

// The settings store names its file after the application object's names.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
