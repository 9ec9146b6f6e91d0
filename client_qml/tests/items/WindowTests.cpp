#include "WindowTestClasses.h"

#include "windows/CWindowEventsCatcher.h"
#include "windows/CWindowSizeRegistry.h"
#include "windows/CWindowSizeRestorer.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Poker::ui::CWindowEventsCatcher;
using Poker::ui::CWindowSizeInfo;
using Poker::ui::CWindowSizeRegistry;
using Poker::ui::CWindowSizeRestorer;

namespace {

// A shown window of the given size with a catcher in its content.
struct CatcherWindow {
    QQuickWindow window;
    CWindowEventsCatcher* catcher = nullptr;

    explicit CatcherWindow(QSize size, QSize excluded = QSize(0, 0), double factors = 0)
    {
        catcher = new CWindowEventsCatcher(window.contentItem());
        catcher->setProperty("excludingDisproportionSize", excluded);
        if (factors > 0) {
            catcher->setMinimalDisproportionFactor(factors);
            catcher->setMaximalDisproportionFactor(factors);
        }
        window.resize(size);
        window.show();
        // Let the resizes of the first show settle.
        QTest::qWait(20);
    }
};

} // namespace

void WindowCatcherTest::factorsFromTheFirstShow()
{
    CatcherWindow landscape(QSize(1024, 768));
    QCOMPARE(landscape.catcher->baseSize(), QSize(1024, 768));
    QCOMPARE(landscape.catcher->minimalDisproportionFactor(), 0.75);
    QVERIFY(qFuzzyCompare(landscape.catcher->maximalDisproportionFactor(), 1.1 * 1024.0 / 768.0));

    // Upright: c = 0.5, min(c, 0.75) and max(1.25, 1.1 / c).
    CatcherWindow upright(QSize(300, 600));
    QCOMPARE(upright.catcher->minimalDisproportionFactor(), 0.5);
    QCOMPARE(upright.catcher->maximalDisproportionFactor(), 2.2);

    // A factor set by hand is kept; the excluded panel is not part of the base.
    CatcherWindow panel(QSize(1000, 600), QSize(200, 0), 1.0);
    QCOMPARE(panel.catcher->baseSize(), QSize(800, 600));
    QCOMPARE(panel.catcher->minimalDisproportionFactor(), 1.0);
}

void WindowCatcherTest::constrainToProportion_data()
{
    QTest::addColumn<QSize>("excluded");
    QTest::addColumn<double>("factors");
    QTest::addColumn<int>("minimumHeight");
    QTest::addColumn<QSize>("proposed");
    QTest::addColumn<bool>("widthDrives");
    QTest::addColumn<QSize>("expected");
    // Base 1024 x 768 (4:3) unless a panel is excluded.
    QTest::newRow("fixed aspect, width drives") << QSize() << 1.0 << 0 << QSize(1200, 768) << true << QSize(1200, 900);
    QTest::newRow("fixed aspect, height drives") << QSize() << 1.0 << 0 << QSize(1024, 900) << false << QSize(1200, 900);
    QTest::newRow("within the default bounds") << QSize() << 0.0 << 0 << QSize(1100, 768) << true << QSize(1100, 768);
    // d = (1600 / 768) / (4 / 3) = 1.5625 above 1.1 * 4 / 3 = 1.4667: e = 1.4667 * 4 / 3 = 1.9556.
    QTest::newRow("too wide for the default bounds") << QSize() << 0.0 << 0 << QSize(1600, 768) << true << QSize(1600, 818);
    QTest::newRow("held at the minimum height") << QSize() << 1.0 << 500 << QSize(400, 768) << true << QSize(400, 500);
    // The 224-wide panel is left out of the proportions: base 800 x 768, content 900 wide -> 864 high.
    QTest::newRow("panel excluded") << QSize(224, 0) << 1.0 << 0 << QSize(1124, 768) << true << QSize(1124, 864);
    QTest::newRow("not larger than the panel") << QSize(224, 100) << 1.0 << 0 << QSize(200, 900) << true << QSize(200, 900);
}

void WindowCatcherTest::constrainToProportion()
{
    QFETCH(QSize, excluded);
    QFETCH(double, factors);
    QFETCH(int, minimumHeight);
    QFETCH(QSize, proposed);
    QFETCH(bool, widthDrives);
    QFETCH(QSize, expected);
    CatcherWindow shown(QSize(1024, 768), excluded.isValid() ? excluded : QSize(0, 0), factors);
    shown.window.setMinimumHeight(minimumHeight);
    QCOMPARE(shown.catcher->constrainToProportion(proposed, widthDrives), expected);
}

void WindowCatcherTest::sizeChangedArrivesAfterTheResizeSettles()
{
    CatcherWindow shown(QSize(400, 300));
    QSignalSpy before(shown.catcher, &CWindowEventsCatcher::sizeAboutToBeChanged);
    QSignalSpy after(shown.catcher, &CWindowEventsCatcher::sizeChanged);
    QStringList order;
    connect(shown.catcher, &CWindowEventsCatcher::sizeAboutToBeChanged, this, [&] { order << "about"; });
    connect(shown.catcher, &CWindowEventsCatcher::sizeChanged, this, [&] { order << "changed"; });
    shown.window.resize(500, 320);
    QTRY_VERIFY(before.count() >= 1);
    QCOMPARE(before.last().at(1).toSize(), QSize(500, 320));
    // Announced first, reported once the event loop comes back, with the size of that moment.
    QTRY_COMPARE(after.count(), before.count());
    QCOMPARE(order.first(), QStringLiteral("about"));
    QCOMPARE(after.first().at(0).toSize(), QSize(400, 300));
    QCOMPARE(after.last().at(1).toSize(), shown.window.size());
    // The window's own handlers saw the new size.
    QCOMPARE(shown.window.contentItem()->width(), 500.0);

    // During a live resize the change is reported at once.
    shown.catcher->setWindowMovingOrLiveResizing(true);
    const int reported = after.count();
    shown.window.resize(520, 330);
    QTRY_VERIFY(before.count() > reported);
    QCOMPARE(after.count(), before.count());
}

void WindowCatcherTest::moveEndMarksTheWindowAndRecordsItsSize()
{
    CatcherWindow shown(QSize(400, 300));
    QSignalSpy enter(shown.catcher, &CWindowEventsCatcher::enterMoving);
    QSignalSpy exit(shown.catcher, &CWindowEventsCatcher::exitMoving);

    shown.catcher->setWindowMovingOrLiveResizing(true);
    shown.catcher->setWindowMovingOrLiveResizing(true);
    shown.catcher->setWindowMovingOrLiveResizing(false);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(exit.count(), 1);
    QVERIFY(!shown.catcher->movedOrResizedByUser());

    shown.catcher->activateWindowSizeRestorer(QStringLiteral("TableDesktopWindow"));
    shown.catcher->windowSizeRestorer()->setEnabled(true);
    shown.catcher->setWindowMovingOrLiveResizing(true);
    shown.window.resize(450, 320);
    QTRY_COMPARE(shown.window.size(), QSize(450, 320));
    shown.catcher->setWindowMovingOrLiveResizing(false);
    QVERIFY(shown.catcher->movedOrResizedByUser());
    QCOMPARE(shown.catcher->windowSizeRestorer()->getWindowLastSize().size, QSize(450, 320));
    shown.catcher->windowSizeRestorer()->removeWindowLastSize();
}

void WindowCatcherTest::emulatedClickIsReportedOncePerStart()
{
    int reports = 0;
    CWindowEventsCatcher::setMouseEmulationReport([&reports] { ++reports; });
    const qint64 t0 = 1'000'000'000'000;

    CWindowEventsCatcher::noteRawMouseInput(false, t0); // off before a login
    QCOMPARE(reports, 0);

    CWindowEventsCatcher::startMouseEmulationDetection();
    CWindowEventsCatcher::noteRawMouseInput(true, t0);
    CWindowEventsCatcher::noteMouseButtonDown(t0 + 200'000'000);
    QCOMPARE(reports, 0);
    CWindowEventsCatcher::noteMouseButtonDown(t0 + 201'000'000);
    QCOMPARE(reports, 1);
    CWindowEventsCatcher::noteRawMouseInput(false, t0 + 300'000'000);
    CWindowEventsCatcher::noteMouseButtonDown(t0 + 900'000'000);
    QCOMPARE(reports, 1);

    // Injected raw input (no device) is a detection of its own, after a new start.
    CWindowEventsCatcher::startMouseEmulationDetection();
    CWindowEventsCatcher::noteRawMouseInput(false, CWindowEventsCatcher::monotonicNowNs());
    QCOMPARE(reports, 2);
    CWindowEventsCatcher::stopMouseEmulationDetection();
    CWindowEventsCatcher::setMouseEmulationReport({});
}

void WindowSizeRestorerTest::activationWithoutNameOrWindowOnlyRenames()
{
    QTemporaryDir dir;
    CWindowSizeRegistry registry(dir.filePath(QStringLiteral("sizes.ini")));
    registry.set(QStringLiteral("Main"), CWindowSizeInfo{false, QSize(800, 600)});
    CWindowSizeRestorer restorer(&registry);
    QSignalSpy renamed(&restorer, &CWindowSizeRestorer::nameChanged);
    restorer.activate(QStringLiteral("Main"), nullptr);
    QCOMPARE(restorer.name(), QStringLiteral("Main"));
    QCOMPARE(renamed.count(), 1);
    QVERIFY(!restorer.enabled());
    restorer.activate(QString(), nullptr);
    QCOMPARE(renamed.count(), 2);
    QVERIFY(!restorer.enabled());
}

void WindowSizeRestorerTest::storedSizeIsAppliedOrDroppedWhenTooSmall()
{
    QTemporaryDir dir;
    CWindowSizeRegistry registry(dir.filePath(QStringLiteral("sizes.ini")));
    registry.set(QStringLiteral("Table"), CWindowSizeInfo{false, QSize(640, 480)});
    QWindow window;
    window.setGeometry(30, 40, 300, 200);
    CWindowSizeRestorer restorer(&registry);
    restorer.activate(QStringLiteral("Table"), &window);
    QCOMPARE(window.geometry(), QRect(30, 40, 640, 480));
    QVERIFY(restorer.enabled());

    QWindow bigger;
    bigger.setMinimumSize(QSize(700, 100));
    CWindowSizeRestorer second(&registry);
    second.activate(QStringLiteral("Table"), &bigger);
    QVERIFY(!registry.has(QStringLiteral("Table")));
    QVERIFY(second.enabled());
}

void WindowSizeRestorerTest::sameSizeIsWrittenOnce()
{
    QTemporaryDir dir;
    CWindowSizeRegistry registry(dir.filePath(QStringLiteral("sizes.ini")));
    QSignalSpy written(&registry, &CWindowSizeRegistry::written);
    CWindowSizeRestorer restorer(&registry);
    restorer.activate(QStringLiteral("Main"), nullptr);
    restorer.setWindowLastSize(QSize(800, 600));
    restorer.setWindowLastSize(QSize(800, 600), false);
    QCOMPARE(written.count(), 1);
    restorer.setWindowLastSize(QSize(900, 600), true);
    restorer.setWindowLastSize(QSize(1000, 700), true);
    QCOMPARE(written.count(), 2);
    // A maximized entry keeps no size.
    QCOMPARE(restorer.getWindowLastSize().isMaximized, true);
    QVERIFY(!restorer.getWindowLastSize().size.isValid());

    // The entry is in the settings file, not only in memory.
    CWindowSizeRegistry reread(dir.filePath(QStringLiteral("sizes.ini")));
    QVERIFY(reread.get(QStringLiteral("Main")).isMaximized);
}

void WindowSizeRestorerTest::maximizedWindowReopensMaximized()
{
    QTemporaryDir dir;
    CWindowSizeRegistry registry(dir.filePath(QStringLiteral("sizes.ini")));
    registry.set(QStringLiteral("Main"), CWindowSizeInfo{true, QSize()});
    QWindow window;
    CWindowSizeRestorer restorer(&registry);
    restorer.activate(QStringLiteral("Main"), &window);
    QVERIFY(window.windowStates() & Qt::WindowMaximized);
    window.hide();
}
