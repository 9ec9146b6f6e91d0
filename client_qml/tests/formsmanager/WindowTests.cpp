// Window last sizes in the settings, and the window calls behind raising, flashing and the
// foreground test.
#include "FormsFixture.h"
#include "FormsTests.h"

#include "clientcore/services/settings/CSettingsStore.h"
#include "formsmanager/FormLastSizes.h"
#include "windows/CWindowSizeRestorer.h"

#include <QSignalSpy>

using namespace formstest;
using Poker::ui::CWindowSizeInfo;

Q_DECLARE_METATYPE(Poker::models::WindowLastSizes)

namespace {

QString storedSizes()
{
    const Poker::cc::CSettingsStore store;
    return QString::fromUtf8(store.getString("FormLastSizes").c_str());
}

void storeSizes(const QString& text)
{
    Poker::cc::CSettingsStore store;
    store.setString("FormLastSizes", vex::base::CStringUtf8(text.toUtf8().constData()));
}

CWindowSizeInfo sized(int width, int height)
{
    return {false, QSize(width, height)};
}

const CWindowSizeInfo kMaximized{true, QSize()};

} // namespace

void WindowTest::formLastSizesParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Poker::models::WindowLastSizes>("sizes");
    QTest::newRow("pieces of every kind")
        << "A=100x200;B=M;C=10;D=x5;=1x1"
        << Poker::models::WindowLastSizes{{"A", sized(100, 200)}, {"B", kMaximized}, {"", sized(1, 1)}};
    QTest::newRow("later piece wins") << "A=1x2;A=M;B=M;B=3x4"
                                      << Poker::models::WindowLastSizes{{"A", kMaximized}, {"B", sized(3, 4)}};
    QTest::newRow("nothing stored") << "" << Poker::models::WindowLastSizes{};
    QTest::newRow("malformed") << "A=1x2x3;B==M;C=Mx;D=m;E=0x;F" << Poker::models::WindowLastSizes{};
}

void WindowTest::formLastSizesParsing()
{
    QFETCH(QString, text);
    QFETCH(Poker::models::WindowLastSizes, sizes);
    QCOMPARE(Poker::models::parseFormLastSizes(text), sizes);
}

void WindowTest::windowLastSizesAreStoredOnlyWhenChanged()
{
    FormsFixture f;
    storeSizes(QStringLiteral("A=100x200;B=M;C=10"));
    f.manager->loadWindowLastSizes();
    QCOMPARE(f.manager->windowLastSize(QStringLiteral("A")), sized(100, 200));
    QCOMPARE(f.manager->windowLastSize(QStringLiteral("B")), kMaximized);
    QVERIFY(!f.manager->hasWindowLastSize(QStringLiteral("C")));
    QCOMPARE(f.manager->windowLastSize(QStringLiteral("C")), (CWindowSizeInfo{false, QSize(-1, -1)}));

    // Equal values write nothing: the text changed behind the manager's back stays.
    storeSizes(QStringLiteral("untouched"));
    f.manager->setWindowLastSize(QStringLiteral("A"), QSize(100, 200), false);
    f.manager->setWindowLastSize(QStringLiteral("B"), QSize(5, 5), true);
    QCOMPARE(storedSizes(), QStringLiteral("untouched"));

    f.manager->setWindowLastSize(QStringLiteral("A"), QSize(100, 200), true);
    QCOMPARE(storedSizes(), QStringLiteral("A=M;B=M"));
    f.manager->setWindowLastSize(QStringLiteral("TableDesktopWindow"), QSize(1024, 768), false);
    QCOMPARE(storedSizes(), QStringLiteral("A=M;B=M;TableDesktopWindow=1024x768"));
    storeSizes(QStringLiteral("untouched"));
    f.manager->removeWindowLastSize(QStringLiteral("none")); // saved even when nothing went
    QCOMPARE(storedSizes(), QStringLiteral("A=M;B=M;TableDesktopWindow=1024x768"));
    storeSizes(QString());
}

void WindowTest::sizeRestorersKeepTheirSizesInTheManager()
{
    storeSizes(QString());
    {
        FormsFixture f;
        f.manager->loadWindowLastSizes();
        Poker::ui::CWindowSizeRestorer restorer;
        restorer.activate(QStringLiteral("MainWindowDesktop"), nullptr);
        restorer.setWindowLastSize(QSize(1280, 800), false);
        QCOMPARE(storedSizes(), QStringLiteral("MainWindowDesktop=1280x800"));
        QVERIFY(restorer.hasWindowLastSize());
        restorer.removeWindowLastSize();
        QVERIFY(!f.manager->hasWindowLastSize(QStringLiteral("MainWindowDesktop")));
    }
    // A manager that is gone is no longer the store.
    QVERIFY(!Poker::ui::IWindowSizeStore::installed());
    storeSizes(QString());
}

void WindowTest::foregroundTest()
{
    FormsFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto* item = new QQuickItem(f.window.contentItem());
    f.ops.foreground = &f.window;
    QVERIFY(f.manager->isFormForeground(item));
    QVERIFY(f.manager->isFormForeground(&f.window));
    item->setVisible(false);
    QVERIFY(!f.manager->isFormForeground(item)); // its window is in front, the item is not shown
    QObject plain;
    QVERIFY(!f.manager->isFormForeground(&plain));
    QVERIFY(!f.manager->isFormForeground(nullptr));
    f.ops.active = false;
    QVERIFY(!f.manager->isFormForeground(&f.window));
    f.ops.active = true;

    // A message box of the window stands in front of it.
    QWindow box;
    box.setTransientParent(&f.window);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    f.ops.modal = &box;
    f.ops.foreground = &box;
    QVERIFY(f.manager->isFormForeground(&f.window, true));
    QVERIFY(!f.manager->isFormForeground(&f.window, false));
}

void WindowTest::bringingToForeground()
{
    FormsFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QObject* login = f.manager->showLoginForm(nullptr);
    f.manager->makeFormForeground(login, true);
    f.manager->makeFormForeground(login, false);
    QCOMPARE(f.ops.calls, (QStringList{"activate:mainWindow", "raise:mainWindow"}));
    QCOMPARE(login->property("foregroundCount").toInt(), 0);

    // An iconic window is only restored.
    f.ops.calls.clear();
    f.window.setWindowStates(Qt::WindowMinimized | Qt::WindowFullScreen);
    f.manager->makeFormForeground(login, true);
    QCOMPARE(f.ops.calls, QStringList{QStringLiteral("state:mainWindow:%1").arg(int(Qt::WindowFullScreen))});
    f.window.setWindowStates(Qt::WindowNoState);

    // Hidden parents are shown; a window without a native handle is only activated when asked to.
    f.ops.calls.clear();
    QWindow parent, child;
    parent.setObjectName(QStringLiteral("parent"));
    child.setObjectName(QStringLiteral("child"));
    child.setTransientParent(&parent);
    f.manager->makeFormForeground(&child, false);
    f.manager->makeFormForeground(&child, true);
    QCOMPARE(f.ops.calls, (QStringList{"showNormal:parent", "showNormal:parent", "activate:child"}));

    // Phone and tablet forms are asked to come forward themselves first.
    f.host.uiIdiom = Poker::models::UiIdiom::Phone;
    f.manager->makeFormForeground(login, true);
    QCOMPARE(login->property("foregroundCount").toInt(), 1);
}

void WindowTest::blinkingAndActivation()
{
    FormsFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto* item = new QQuickItem(f.window.contentItem());
    QWindow unshown;
    QObject plain;
    f.manager->blinkForm(item, true);
    f.manager->blinkForm(item, false);
    f.manager->blinkForm(&unshown, true);
    f.manager->blinkForm(&plain, true);
    f.manager->blinkForm(nullptr, true);
    QCOMPARE(f.ops.calls, (QStringList{"flash:mainWindow", "unflash:mainWindow"}));

    // A registered window that becomes active stops flashing, and becomes the last focus window.
    f.window.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QSignalSpy focusChanged(f.manager.get(), &CPokerFormsManager::lastFocusWindowChanged);
    QWindow table;
    table.setObjectName(QStringLiteral("table"));
    f.manager->registerForm(QStringLiteral("tableForm-1-0-0-0"), &table);
    QCoreApplication::processEvents(); // the activation hook is connected on the next turn
    f.ops.calls.clear();
    table.show();
    table.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QCOMPARE(f.ops.calls, QStringList{"unflash:table"});
    QCOMPARE(f.manager->lastFocusWindow(), &table);
    QCOMPARE(focusChanged.count(), 1);
}

void WindowTest::centringOnScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("frame wider than the area") << QRect(0, 0, 600, 800) << QSize(901, 100) << QPoint(-150, 350);
    QTest::newRow("second screen") << QRect(1920, 0, 1920, 1080) << QSize(800, 600) << QPoint(2480, 240);
    QTest::newRow("screen left of the primary, one pixel too big")
        << QRect(-1280, 0, 1280, 1024) << QSize(1281, 1025) << QPoint(-1280, 0);
}

void WindowTest::centringOnScreen()
{
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QFETCH(QPoint, position);
    QCOMPARE(CPokerFormsManager::centredFramePosition(available, frame), position);
}
