// Qt Test program of the native helper items: every test class of this folder, one after the other.
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>

#include "ImageTestClasses.h"
#include "TextTestClasses.h"
#include "WindowTestClasses.h"
#include "WebTestClasses.h"

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Settings that the items keep in the default store go to the test area, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    int failed = 0;
    failed += QTest::qExec(std::make_unique<PixelRatioTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<ImageLoaderTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<ImageViewerTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<ImageCacheTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<ImageMatrixTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<DateTimeTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<ChipsTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<InputItemsTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<TextMetricsTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<TextFormattingTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<WindowCatcherTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<WindowSizeRestorerTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<TableLayoutsTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<WebRequestTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<WebModelTest>().get(), argc, argv);
    return failed == 0 ? 0 : 1;
}
