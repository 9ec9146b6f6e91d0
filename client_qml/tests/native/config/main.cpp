#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
