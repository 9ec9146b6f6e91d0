#include "ImageFixtures.h"
#include "ImageTestClasses.h"

#include "items/CImageHelper.h"
#include "items/CImageMatrixModel.h"
#include "items/ImageCaches.h"

#include <QTest>

namespace cache = Poker::ui::imagecache;
using Poker::ui::CImageMatrixModel;

namespace {

QPixmap solidPixmap(int w, int h)
{
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::green);
    return pixmap;
}

} // namespace

void ImageCacheTest::init()
{
    cache::clear();
    cache::setPixmapBudgetBytes(256ll * 1024 * 1024);
    cache::setPurgePeriodMs(300 * 1000);
}

void ImageCacheTest::sizeKey()
{
    QCOMPARE(cache::sizeKey(QSizeF(120, 34)), QStringLiteral("120x34"));
    QCOMPARE(cache::sizeKey(QSizeF(120, 34.5)), QStringLiteral("120x34.5"));
}

void ImageCacheTest::useCountsAndPurge()
{
    const QUrl used(QStringLiteral("qrc:/used.png"));
    const QUrl unused(QStringLiteral("qrc:/unused.png"));
    cache::storePixmap(used, QSizeF(4, 4), solidPixmap(4, 4));     // use count 1
    cache::storePixmap(unused, QSizeF(4, 4), solidPixmap(4, 4));
    cache::releasePixmap(unused, QSizeF(4, 4));                    // 0
    QPixmap out;
    QVERIFY(!cache::findPixmap(used, QSizeF(5, 4), out));
    QVERIFY(!cache::findPixmap(used, QSizeF(), out));               // invalid sizes never match

    cache::setPurgePeriodMs(0);
    cache::removeUnused();                                          // the first call only starts the period
    QCOMPARE(cache::pixmapEntryCount(), 2);
    QTest::ignoreMessage(QtDebugMsg, "---- Remove unused image cache items");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("--\\*\\* Remove cached pixmap for: .*unused")));
    cache::removeUnused();
    QCOMPARE(cache::pixmapEntryCount(), 1);
    QVERIFY(cache::findPixmap(used, QSizeF(4, 4), out));

    cache::setPurgePeriodMs(300 * 1000);
    cache::releasePixmap(used, QSizeF(4, 4));
    cache::releasePixmap(used, QSizeF(4, 4));
    cache::removeUnused();
    cache::removeUnused();                                          // within the period: nothing
    QCOMPARE(cache::pixmapEntryCount(), 1);
}

// Past its byte budget the cache lets go of what nobody shows, never of what is in use.
void ImageCacheTest::budgetDropsOnlyUnusedEntries()
{
    const qint64 entryBytes = 100 * 100 * 4;
    cache::setPixmapBudgetBytes(entryBytes * 2);
    for (int i = 0; i < 3; ++i) {
        const QUrl url(QStringLiteral("qrc:/felt%1.png").arg(i));
        cache::storePixmap(url, QSizeF(100, 100), solidPixmap(100, 100));
        if (i > 0)
            cache::releasePixmap(url, QSizeF(100, 100));
    }
    // The third store went over two entries' worth: the unused second entry went, the first (in use)
    // and the new third stayed.
    QCOMPARE(cache::pixmapEntryCount(), 2);
    QVERIFY(cache::pixmapBytes() <= entryBytes * 2);
    QPixmap out;
    QVERIFY(cache::findPixmap(QUrl(QStringLiteral("qrc:/felt0.png")), QSizeF(100, 100), out));
    QVERIFY(!cache::findPixmap(QUrl(QStringLiteral("qrc:/felt1.png")), QSizeF(100, 100), out));
}

void ImageMatrixTest::description_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QSize>("picture");     // written as sheet.png
    QTest::addColumn<QSizeF>("cell");       // empty: refused
    QTest::addColumn<QString>("reason");
    QTest::newRow("14 x 4 cards") << QByteArray(R"({"fileName": "sheet.png", "colCount": 14, "rowCount": 4})")
                                  << QSize(588, 228) << QSizeF(42, 57) << QString();
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" R"({"fileName": "sheet.png", "colCount": 13, "rowCount": 4})")
                                     << QSize(520, 228) << QSizeF(40, 57) << QString();
    QTest::newRow("no rows") << QByteArray(R"({"fileName": "sheet.png", "colCount": 14})")
                             << QSize(588, 228) << QSizeF() << "rowCount 0";
    QTest::newRow("zero columns") << QByteArray(R"({"fileName": "sheet.png", "colCount": 0, "rowCount": 4})")
                                  << QSize(588, 228) << QSizeF() << "colCount 0";
    QTest::newRow("no file name") << QByteArray(R"({"colCount": 14, "rowCount": 4})")
                                  << QSize(588, 228) << QSizeF() << "no fileName";
    QTest::newRow("missing picture") << QByteArray(R"({"fileName": "other.png", "colCount": 14, "rowCount": 4})")
                                     << QSize(588, 228) << QSizeF() << "cannot be measured";
    QTest::newRow("sheet of another grid") << QByteArray(R"({"fileName": "sheet.png", "colCount": 14, "rowCount": 4})")
                                           << QSize(520, 228) << QSizeF() << "does not divide into 14 x 4";
    QTest::newRow("not an object") << QByteArray("[1, 2]") << QSize(588, 228) << QSizeF() << "not a JSON object";
}

void ImageMatrixTest::description()
{
    QFETCH(QByteArray, json);
    QFETCH(QSize, picture);
    QFETCH(QSizeF, cell);
    QFETCH(QString, reason);
    Poker::ui::CImageHelper::clearImageSizeCache();
    QTemporaryDir dir;
    fixtures::writeSolid(dir, QStringLiteral("sheet.png"), picture.width(), picture.height());
    const QUrl url = QUrl::fromLocalFile(fixtures::writeText(dir, QStringLiteral("cards.json"), json));
    if (!reason.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error creating Image Matrix Model from JSON: .*cards\\.json - .*")
                                                              + QRegularExpression::escape(reason)));
    std::unique_ptr<CImageMatrixModel> model(CImageMatrixModel::fromJson(url));
    QCOMPARE(model->isEmpty(), cell.isEmpty());
    QCOMPARE(QSizeF(model->itemWidth(), model->itemHeight()), cell.isEmpty() ? QSizeF(0, 0) : cell);
    if (!cell.isEmpty())
        QCOMPARE(model->imageUrl(), QUrl::fromLocalFile(dir.filePath(QStringLiteral("sheet.png"))));
}

void ImageMatrixTest::cardCell_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QRectF>("cell");   // on a 14 x 4 sheet of 42 x 57 cells
    QTest::newRow("deuce of clubs") << 0 << QRectF(0, 0, 42, 57);
    QTest::newRow("three of diamonds") << (1 * 4 + 1) << QRectF(42, 57, 42, 57);
    QTest::newRow("queen of hearts") << (10 * 4 + 2) << QRectF(420, 114, 42, 57);
    QTest::newRow("ace of spades") << 51 << QRectF(504, 171, 42, 57);
    QTest::newRow("face down: column 13 of row 0") << -1 << QRectF(546, 0, 42, 57);
    QTest::newRow("joker: no cell") << 52 << QRectF();
    QTest::newRow("out of range") << -2 << QRectF();
}

void ImageMatrixTest::cardCell()
{
    QFETCH(int, card);
    QFETCH(QRectF, cell);
    QTemporaryDir dir;
    fixtures::writeSolid(dir, QStringLiteral("sheet.png"), 588, 228);
    const QUrl url = QUrl::fromLocalFile(fixtures::writeText(
        dir, QStringLiteral("cards.json"), R"({"fileName": "sheet.png", "colCount": 14, "rowCount": 4})"));
    std::unique_ptr<CImageMatrixModel> model(CImageMatrixModel::fromJson(url));
    QCOMPARE(model->cardRect(card), cell);
}
