#include "protocol/converters/CValueTextConverter.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// The settings store names its file after the application object's names; the game-type texts
// come from the built-in converter tables.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Poker::CValueTextConverter::registerBuiltInTables();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
