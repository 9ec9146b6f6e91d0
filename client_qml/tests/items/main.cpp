// Qt Test program of the native helper items: every test class of this folder, one after the other.
#include <QGuiApplication>
#include <QTest>

#include "ImageTestClasses.h"

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    int failed = 0;
    failed += QTest::qExec(std::make_unique<PixelRatioTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<ImageLoaderTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<ImageViewerTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<ImageCacheTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<ImageMatrixTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<DateTimeTest>().get(), argc, argv);
    return failed == 0 ? 0 : 1;
}
