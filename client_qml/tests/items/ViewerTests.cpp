#include "ImageFixtures.h"
#include "ImageTestClasses.h"

#include "items/CImageViewer.h"
#include "items/ImageCaches.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using Poker::ui::CImageViewer;

namespace {

// A viewer given a source and waited on until its load has come back.
bool loadInto(CImageViewer& viewer, const QUrl& url)
{
    viewer.setSource(url);
    return QTest::qWaitFor([&] { return viewer.status() == CImageViewer::Ready || viewer.status() == CImageViewer::Error; }, 5000);
}

QImage paintToImage(CImageViewer& viewer)
{
    QImage image(int(viewer.width()), int(viewer.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    viewer.paint(&painter);
    return image;
}

} // namespace

void ImageViewerTest::init()
{
    Poker::ui::imagecache::clear();
    Poker::ui::CImageHelper::clearImageSizeCache();
}

void ImageViewerTest::paintTargetRect_data()
{
    QTest::addColumn<int>("fillMode");
    QTest::addColumn<double>("padding");
    QTest::addColumn<QRectF>("target");
    // A 200 x 100 picture in a 100 x 100 item.
    QTest::newRow("stretch") << int(CImageViewer::Stretch) << 0.0 << QRectF(0, 0, 100, 100);
    QTest::newRow("fit") << int(CImageViewer::PreserveAspectFit) << 0.0 << QRectF(0, 25, 100, 50);
    QTest::newRow("crop") << int(CImageViewer::PreserveAspectCrop) << 0.0 << QRectF(-50, 0, 200, 100);
    QTest::newRow("pad") << int(CImageViewer::Pad) << 0.0 << QRectF(-50, 0, 200, 100);
    // Inner 80 x 80 at (10, 10): scale 2.5 gives 80 x 40, centred.
    QTest::newRow("fit padded") << int(CImageViewer::PreserveAspectFit) << 10.0 << QRectF(10, 30, 80, 40);
}

void ImageViewerTest::paintTargetRect()
{
    QFETCH(int, fillMode);
    QFETCH(double, padding);
    QFETCH(QRectF, target);
    QTemporaryDir dir;
    CImageViewer viewer;
    viewer.setSize(QSizeF(100, 100));
    viewer.setFillMode(CImageViewer::FillMode(fillMode));
    viewer.setPadding(padding);
    QVERIFY(loadInto(viewer, QUrl::fromLocalFile(fixtures::writeSolid(dir, QStringLiteral("wide.png"), 200, 100))));
    QCOMPARE(viewer.paintTargetRect(false), target);
}

void ImageViewerTest::isSvg_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("svg");
    QTest::newRow("svg") << "qrc:/a/card.svg" << true;
    QTest::newRow("upper case svgz") << "file:///tmp/CARD.SVGZ" << true;
    QTest::newRow("png") << "file:///tmp/card.png" << false;
    QTest::newRow("query after .svg") << "file:///tmp/card.svg?v=2" << false;
    QTest::newRow("empty") << "" << false;
}

void ImageViewerTest::isSvg()
{
    QFETCH(QString, url);
    QFETCH(bool, svg);
    CImageViewer viewer;
    viewer.setAutoLoad(false);
    viewer.setSource(QUrl(url));
    QCOMPARE(viewer.isSvg(), svg);
}

void ImageViewerTest::rasterLoads()
{
    QTemporaryDir dir;
    CImageViewer viewer;
    viewer.setSize(QSizeF(40, 30));
    QSignalSpy status(&viewer, &CImageViewer::statusChanged);
    QVERIFY(loadInto(viewer, QUrl::fromLocalFile(fixtures::writeSolid(dir, QStringLiteral("chip.png"), 40, 30))));
    QCOMPARE(viewer.status(), CImageViewer::Ready);
    QCOMPARE(viewer.originalSize(), QSizeF(40, 30));
    QCOMPARE(viewer.sourceSize(), QSizeF(40, 30));
    QVERIFY(viewer.wasOriginalSizeGotten());
    QCOMPARE(paintToImage(viewer).pixelColor(20, 15), QColor(Qt::red));
    QCOMPARE(status.first().first().value<CImageViewer::Status>(), CImageViewer::Loading);
}

// A picture that is not there leaves the item empty, in Error, with a warning; nothing throws.
void ImageViewerTest::missingPictureIsAnErrorWithAWarning()
{
    QTemporaryDir dir;
    CImageViewer viewer;
    viewer.setSize(QSizeF(40, 30));
    const QUrl url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.png")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ImageViewer: cannot load.*gone\\.png")));
    QVERIFY(loadInto(viewer, url));
    QCOMPARE(viewer.status(), CImageViewer::Error);
    QVERIFY(!viewer.hasPixmap());
    QCOMPARE(viewer.originalSize(), QSizeF(0, 0));
    QVERIFY(paintToImage(viewer).pixelColor(20, 15).alpha() == 0);
}

void ImageViewerTest::remoteSourceIsRefused()
{
    CImageViewer viewer;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("only local files and resources")));
    viewer.setSource(QUrl(QStringLiteral("http://127.0.0.1/chip.png")));
    QTRY_COMPARE(viewer.status(), CImageViewer::Error);
    QVERIFY(!viewer.hasPixmap());
}

void ImageViewerTest::sameSourceTwiceDoesNothing()
{
    QTemporaryDir dir;
    CImageViewer viewer;
    const QUrl url = QUrl::fromLocalFile(fixtures::writeSolid(dir, QStringLiteral("a.png"), 8, 8));
    QVERIFY(loadInto(viewer, url));
    QSignalSpy source(&viewer, &CImageViewer::sourceChanged);
    QSignalSpy status(&viewer, &CImageViewer::statusChanged);
    viewer.setSource(url);
    QCOMPARE(source.count(), 0);
    QCOMPARE(status.count(), 0);
}

void ImageViewerTest::tileFillModeIsRefused()
{
    CImageViewer viewer;
    viewer.setFillMode(CImageViewer::PreserveAspectFit);
    QTest::ignoreMessage(QtWarningMsg, "!!!! ImageViewer fillMode Tile is not supported!");
    viewer.setFillMode(CImageViewer::Tile);
    QCOMPARE(viewer.fillMode(), CImageViewer::PreserveAspectFit);
}

void ImageViewerTest::matrixCountsBelowOneAreIgnored()
{
    CImageViewer viewer;
    QSignalSpy cols(&viewer, &CImageViewer::matrixColsChanged);
    QSignalSpy isMatrix(&viewer, &CImageViewer::isMatrixChanged);
    viewer.setMatrixCols(0);
    viewer.setMatrixCols(-1);
    QCOMPARE(cols.count(), 0);
    viewer.setMatrixCols(14);
    QCOMPARE(isMatrix.count(), 1);
    QVERIFY(viewer.isMatrix());
    viewer.setMatrixRows(4);
    QCOMPARE(isMatrix.count(), 1);   // still a matrix: no second signal
}

void ImageViewerTest::twoViewersShareOneLoad()
{
    QTemporaryDir dir;
    const QUrl url = QUrl::fromLocalFile(fixtures::writeSolid(dir, QStringLiteral("shared.png"), 16, 16));
    CImageViewer first;
    CImageViewer second;
    auto* gone = new CImageViewer;
    for (CImageViewer* viewer : {&first, gone, &second})
        viewer->setSource(url);
    delete gone;   // destroyed while the load is in flight: skipped, the others still served
    QTRY_COMPARE(first.status(), CImageViewer::Ready);
    QTRY_COMPARE(second.status(), CImageViewer::Ready);
    // One decode: both hold the very same pixmap data.
    QCOMPARE(first.pixmap().cacheKey(), second.pixmap().cacheKey());
}

void ImageViewerTest::spriteCell_data()
{
    QTest::addColumn<bool>("svg");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    for (bool svg : {false, true}) {
        const char* kind = svg ? "svg" : "png";
        QTest::addRow("%s first", kind) << svg << 0 << 0;
        QTest::addRow("%s last column", kind) << svg << 3 << 0;
        QTest::addRow("%s last row", kind) << svg << 1 << 1;
        QTest::addRow("%s last cell", kind) << svg << 3 << 1;
    }
}

// A 4 x 2 sheet of 10 x 12 cells shown one cell at a time; the SVG case paints vectors through the
// renderer's view box.
void ImageViewerTest::spriteCell()
{
    QFETCH(bool, svg);
    QFETCH(int, col);
    QFETCH(int, row);
    QTemporaryDir dir;
    const QString path = svg ? fixtures::writeSvgGrid(dir, QStringLiteral("sheet.svg"), 4, 2, 10, 12)
                             : fixtures::writeGrid(dir, QStringLiteral("sheet.png"), 4, 2, 10, 12);
    CImageViewer viewer;
    viewer.setSize(QSizeF(10, 12));
    viewer.setCacheSvgPixmap(false);
    viewer.setMatrixCols(4);
    viewer.setMatrixRows(2);
    QVERIFY(loadInto(viewer, QUrl::fromLocalFile(path)));
    QCOMPARE(viewer.status(), CImageViewer::Ready);
    viewer.setSourceClipRect(QRectF(col * 10, row * 12, 10, 12));
    const QImage image = paintToImage(viewer);
    for (const QPoint& probe : {QPoint(1, 1), QPoint(5, 6), QPoint(8, 10)})
        QCOMPARE(image.pixelColor(probe), fixtures::cellColour(col, row));
}

void ImageViewerTest::transparentArea()
{
    QTemporaryDir dir;
    CImageViewer viewer;
    viewer.setSize(QSizeF(20, 20));
    QVERIFY(viewer.isTransparentArea(QRectF(0, 0, 4, 4)));   // nothing loaded yet
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixelColor(10, 10, QColor(0, 0, 0, 52));           // 52 / 255 = 0.2039
    image.save(dir.filePath(QStringLiteral("dot.png")));
    QVERIFY(loadInto(viewer, QUrl::fromLocalFile(dir.filePath(QStringLiteral("dot.png")))));
    QVERIFY(!viewer.isTransparentArea(QRectF(8, 8, 4, 4), 0.2));
    QVERIFY(viewer.isTransparentArea(QRectF(8, 8, 4, 4), 0.21));
    QVERIFY(viewer.isTransparentArea(QRectF(0, 0, 4, 4), 0.0));
    QVERIFY(viewer.isTransparentArea(QRectF(30, 30, 4, 4), 0.0));   // centre outside the item
}
