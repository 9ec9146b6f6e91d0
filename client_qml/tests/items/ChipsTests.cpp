#include "ImageTestClasses.h"

#include "ImageFixtures.h"
#include "items/CCompositeChipsImageProvider.h"
#include "protocol/money/MoneyTables.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Poker::ui::CCompositeChipsImageProvider;
using Columns = CCompositeChipsImageProvider::Columns;
using namespace fixtures;

Q_DECLARE_METATYPE(Columns)

namespace {

const std::vector<std::int64_t> kValues{1, 5, 10, 25, 50, 100, 500, 1000};

QVariantList chipsInfo(const QTemporaryDir& dir, std::initializer_list<std::int64_t> values, bool withSources = true)
{
    QVariantList list;
    for (std::int64_t value : values) {
        QVariantMap entry{{"value", QVariant::fromValue<qlonglong>(value)}};
        if (withSources)
            entry.insert("src", QUrl::fromLocalFile(dir.filePath(QStringLiteral("chip.png"))));
        list.push_back(entry);
    }
    return list;
}

} // namespace

void ChipsTest::split_data()
{
    QTest::addColumn<qlonglong>("amount");
    QTest::addColumn<int>("moneyType");
    QTest::addColumn<Columns>("columns");
    QTest::newRow("nothing") << 0LL << int('R') << Columns{};
    QTest::newRow("negative") << -5LL << int('R') << Columns{};
    // 1000 + 2 x 100 + 25 + 5 + 4 x 1: nine chips, the first column one higher.
    QTest::newRow("1234") << 1234LL << int('R') << Columns{{1000, 100, 100, 25, 5}, {1, 1, 1, 1}};
    QTest::newRow("tournament chips are hundreds") << 7LL << int('T') << Columns{{500, 100, 100}};
    QTest::newRow("only the smallest chip") << 3LL << int('R') << Columns{{1, 1, 1}};
}

void ChipsTest::split()
{
    QFETCH(qlonglong, amount);
    QFETCH(int, moneyType);
    QFETCH(Columns, columns);
    QCOMPARE(CCompositeChipsImageProvider::splitChips(amount, moneyType, kValues, 4, 5), columns);
}

void ChipsTest::layoutLimits()
{
    // Seven chips of 1 with room for 4 x 5: two columns of four and three.
    QCOMPARE(CCompositeChipsImageProvider::splitChips(7, 'R', {1}, 4, 5), (Columns{{1, 1, 1, 1}, {1, 1, 1}}));
    // 27 chips: only 20 placed.
    QCOMPARE(CCompositeChipsImageProvider::splitChips(27, 'R', {1}, 4, 5),
             (Columns{{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}));
    // No room, or no usable value: no columns rather than a division by zero.
    QCOMPARE(CCompositeChipsImageProvider::splitChips(7, 'R', {1}, 0, 5), Columns{});
    QCOMPARE(CCompositeChipsImageProvider::splitChips(7, 'R', {1}, 4, 0), Columns{});
    QCOMPARE(CCompositeChipsImageProvider::splitChips(7, 'R', {0, -5}, 4, 5), Columns{});
    QCOMPARE(CCompositeChipsImageProvider::splitChips(3, 'R', {5}, 4, 5), Columns{});
}

void ChipsTest::moneyCodes()
{
    Poker::registerMoneyTypeTable();
    CCompositeChipsImageProvider provider;
    QCOMPARE(provider.moneyIsoCode(), QStringLiteral("mt.money-01"));
    QSignalSpy changed(&provider, &CCompositeChipsImageProvider::moneyIsoCodeChanged);
    provider.setMoneyIsoCode(QStringLiteral("mt.tour"));
    QCOMPARE(provider.moneyType(), int('T'));
    provider.setMoneyIsoCode(QStringLiteral("mt.tour"));
    QCOMPARE(changed.count(), 1);
    provider.setMoneyIsoCode(QStringLiteral("no such money"));
    QCOMPARE(provider.moneyType(), 0);
}

void ChipsTest::composedStack()
{
    QTemporaryDir dir;
    writeSolid(dir, QStringLiteral("chip.png"), 20, 20, Qt::red);
    CCompositeChipsImageProvider provider;
    QSignalSpy ready(&provider, &CCompositeChipsImageProvider::pixmapReady);
    provider.setChipSize(QSizeF(14, 12.5));
    provider.setVSpacing(2.5);
    provider.setAmount(9);
    QVERIFY(!provider.hasContent());
    QVERIFY(!provider.pixmapSize().isValid());
    QVERIFY(provider.pixmap().isNull());

    provider.setChipsInfo(chipsInfo(dir, {1}));
    QTRY_VERIFY(provider.isReady());
    QTRY_VERIFY(ready.count() >= 1);
    // Nine chips of 1: columns of five and four.
    QCOMPARE(provider.columns().size(), std::size_t(2));
    // Unscaled: 2 x 14 wide, 4 x 2.5 + 12 high (the chip height truncated).
    QCOMPARE(provider.pixmapSize(), QSize(28, 22));
    // Painted: chips 14 x 13 (12.5 rounded), spacing 2 (truncated): 28 x (4 x 2 + 13).
    const QPixmap image = provider.pixmap();
    QCOMPARE(image.deviceIndependentSize(), QSizeF(28, 21));
    const QImage pixels = image.toImage();
    QVERIFY(qAlpha(pixels.pixel(5, pixels.height() - 2)) > 0);   // bottom of the first column
    QVERIFY(qAlpha(pixels.pixel(pixels.width() - 3, 1)) == 0);   // top of the shorter column

    // An equal list touches nothing; a scale write of the same value still refreshes.
    QSignalSpy info(&provider, &CCompositeChipsImageProvider::chipsInfoChanged);
    provider.setChipsInfo(chipsInfo(dir, {1}));
    QCOMPARE(info.count(), 0);
    const int before = ready.count();
    provider.setScaleFactor(1.0);
    QCOMPARE(ready.count(), before + 1);
}

void ChipsTest::valueWithoutPictureLeavesAGap()
{
    QTemporaryDir dir;
    writeSolid(dir, QStringLiteral("chip.png"), 10, 10, Qt::blue);
    CCompositeChipsImageProvider provider;
    QVariantList info = chipsInfo(dir, {1});
    info.push_back(QVariantMap{{"value", 5}}); // no picture
    provider.setChipSize(QSizeF(10, 10));
    provider.setAmount(6);
    provider.setChipsInfo(info);
    QTRY_VERIFY(provider.isReady());
    QCOMPARE(provider.columns(), (Columns{{5, 1}}));
    // The 5 (bottom) place stays empty, the 1 above it is painted.
    provider.setVSpacing(10);
    const QImage pixels = provider.pixmap().toImage();
    QCOMPARE(pixels.height(), 20);
    QVERIFY(qAlpha(pixels.pixel(5, 15)) == 0);
    QVERIFY(qAlpha(pixels.pixel(5, 5)) > 0);
}
