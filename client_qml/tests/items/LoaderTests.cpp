#include "ImageFixtures.h"
#include "ImageTestClasses.h"

#include "items/CImageHelper.h"
#include "items/CImageViewerPixmapLoader.h"
#include "items/DevicePixelRatio.h"
#include "items/ImageCaches.h"

#include <QSignalSpy>
#include <QTest>

using Poker::ui::CImageHelper;
using Poker::ui::CImageViewerPixmapLoader;

// ---- device pixel ratio helpers --------------------------------------------------------------

void PixelRatioTest::scaleRect_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRectF>("rounded");
    QTest::addColumn<QRectF>("inner");
    QTest::newRow("halves") << QRectF(0.5, 0.5, 10.5, 10.5) << 2.0 << QRectF(1, 1, 21, 21) << QRectF(1, 1, 21, 21);
    QTest::newRow("thirds") << QRectF(0.3, 0.3, 10.3, 10.3) << 2.0 << QRectF(1, 1, 21, 21) << QRectF(1, 1, 20, 20);
    QTest::newRow("ratio 1.5") << QRectF(1, 1, 3, 3) << 1.5 << QRectF(2, 2, 5, 5) << QRectF(2, 2, 4, 4);
}

void PixelRatioTest::scaleRect()
{
    QFETCH(QRectF, rect);
    QFETCH(double, factor);
    QFETCH(QRectF, rounded);
    QFETCH(QRectF, inner);
    QCOMPARE(Poker::utils::scaleRect(rect, factor, false), rounded);
    QCOMPARE(Poker::utils::scaleRect(rect, factor, true), inner);
}

void PixelRatioTest::scaleSizeKeepsInvalid()
{
    QCOMPARE(Poker::utils::scaleSize(QSizeF(-1, -1), 2, false), QSizeF(-1, -1));
    QCOMPARE(Poker::utils::scaleSize(QSizeF(10.3, 10.5), 2, false), QSizeF(21, 21));
    QCOMPARE(Poker::utils::scaleSize(QSizeF(10.3, 10.5), 2, true), QSizeF(20, 21));
}

// ---- raster loader: resolution variants --------------------------------------------------------

namespace {

struct LoadResult {
    bool ok = false;
    QPixmap pixmap;
    double ratio = 0;
};

LoadResult runLoader(const QString& path, const QSizeF& requested, double ratio, bool full, bool exact = false)
{
    CImageViewerPixmapLoader loader(QUrl::fromLocalFile(path), false, requested, ratio, full, exact);
    loader.setAutoDelete(false);
    LoadResult result;
    QObject::connect(&loader, &CImageViewerPixmapLoader::loadFinished, &loader,
                     [&](const QUrl&, bool ok, const QPixmap& pixmap, double r, bool) {
                         result = {ok, pixmap, r};
                     }, Qt::DirectConnection);
    loader.run();
    return result;
}

} // namespace

void ImageLoaderTest::init()
{
    Poker::ui::imagecache::clear();
}

void ImageLoaderTest::chooseVariant_data()
{
    QTest::addColumn<QList<int>>("factors");   // variants on disk: 1 is the base file, 100 x 100
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSizeF>("requested");
    QTest::addColumn<int>("width");           // width of the decoded file
    QTest::newRow("base only") << QList<int>{1} << 1.0 << QSizeF() << 100;
    QTest::newRow("screen 2 takes @2x") << QList<int>{1, 2} << 2.0 << QSizeF() << 200;
    QTest::newRow("screen 1.4 looks for none") << QList<int>{1, 2} << 1.4 << QSizeF() << 100;
    QTest::newRow("screen 2.6 tries @3x first") << QList<int>{1, 2, 3} << 2.6 << QSizeF() << 300;
    QTest::newRow("screen 2.6 falls to @2x") << QList<int>{1, 2} << 2.6 << QSizeF() << 200;
    QTest::newRow("screen 3 opens @3x") << QList<int>{1, 3} << 3.0 << QSizeF() << 300;
    // Only consecutive factors count: without @2x the exact @3x is never considered.
    QTest::newRow("@3x unreachable without @2x") << QList<int>{1, 3} << 1.0 << QSizeF(300, 300) << 100;
    // 200/150 = 1.33 beats 100/150 -> 1.5
    QTest::newRow("150 wanted keeps @2x") << QList<int>{1, 2} << 2.0 << QSizeF(150, 150) << 200;
    // 100/90 = 1.11 beats 200/90 = 2.2: the smaller file for a small item on a 2x screen
    QTest::newRow("small item falls back to @1x") << QList<int>{1, 2} << 2.0 << QSizeF(90, 90) << 100;
    QTest::newRow("300 wanted picks @3x") << QList<int>{1, 2, 3} << 1.0 << QSizeF(300, 300) << 300;
}

void ImageLoaderTest::chooseVariant()
{
    QFETCH(QList<int>, factors);
    QFETCH(double, ratio);
    QFETCH(QSizeF, requested);
    QFETCH(int, width);
    QTemporaryDir dir;
    for (int factor : factors) {
        const QString name = factor == 1 ? QStringLiteral("chip.png") : QStringLiteral("chip@%1x.png").arg(factor);
        fixtures::writeSolid(dir, name, 100 * factor, 100 * factor);
    }
    const LoadResult result = runLoader(dir.filePath(QStringLiteral("chip.png")), requested, ratio, true);
    QVERIFY(result.ok);
    QCOMPARE(result.pixmap.width(), width);
    QCOMPARE(result.pixmap.devicePixelRatio(), ratio);
}

void ImageLoaderTest::sizeChangeReloadWithoutBetterVariantFails()
{
    QTemporaryDir dir;
    fixtures::writeSolid(dir, QStringLiteral("felt.png"), 100, 100);
    // No variant at all: a size-change reload has nothing better to offer and reports failure.
    QVERIFY(!runLoader(dir.filePath(QStringLiteral("felt.png")), QSizeF(180, 180), 1.0, false).ok);
    fixtures::writeSolid(dir, QStringLiteral("felt@2x.png"), 200, 200);
    const LoadResult better = runLoader(dir.filePath(QStringLiteral("felt.png")), QSizeF(180, 180), 1.0, false);
    QVERIFY(better.ok);
    QCOMPARE(better.pixmap.width(), 200);
}

void ImageLoaderTest::imageSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("svg");      // empty: a PNG of 30 x 20 under that name
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("png") << "a.png" << QByteArray() << QSizeF(30, 20);
    QTest::newRow("png data behind .jpg") << "b.jpg" << QByteArray() << QSizeF(30, 20);
    QTest::newRow("view box wins") << "c.svg"
        << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 120 80\"/>")
        << QSizeF(120, 80);
    QTest::newRow("commas: width and height") << "d.svg"
        << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"50\" height=\"40\" viewBox=\"0,0,120,80\"/>")
        << QSizeF(50, 40);
    QTest::newRow("units: the renderer") << "e.svg"
        << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100px\" height=\"60px\"><rect width=\"5\" height=\"5\"/></svg>")
        << QSizeF(100, 60);
    QTest::newRow("not a picture") << "f.svg" << QByteArray("plain text") << QSizeF();
}

void ImageLoaderTest::imageSize()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, svg);
    QFETCH(QSizeF, size);
    QTemporaryDir dir;
    const QString path = svg.isEmpty() ? fixtures::writeSolid(dir, name, 30, 20, Qt::blue, "PNG")
                                       : fixtures::writeText(dir, name, svg);
    QCOMPARE(CImageHelper::readImageSize(QUrl::fromLocalFile(path), false), size);
}
