// Tiling and cascading real windows on the offscreen platform's one 800 x 800 screen. Shown windows
// there have a frame of 2 on each side (Hm = Vm = 4); with a minimum of 200 x 150, M = 204 x 154 and
// the client ratio is 4/3, so fit(w, h) takes h' = round((w - 4) * 3/4) + 4.
#include "TableFormsFixture.h"
#include "formsmanager/arrangement/CTableWindowsArrangement.h"
#include "windows/CWindowEventsCatcher.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <functional>
#include <memory>

namespace {

using Poker::models::CTableWindowsArrangement;
using tableforms::waitUntil;
using Poker::ui::CWindowEventsCatcher;

struct TableWindow {
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    std::unique_ptr<CWindowEventsCatcher> catcher = std::make_unique<CWindowEventsCatcher>();
    std::unique_ptr<QObject> scene = std::make_unique<QObject>();

    TableWindow()
    {
        window->setMinimumSize({200, 150});
        window->setProperty("windowEventsCatcher", QVariant::fromValue<QObject*>(catcher.get()));
        window->setProperty("scene", QVariant::fromValue<QObject*>(scene.get()));
        scene->setProperty("forceDelayedBindings", false);
        window->show();
    }
};

class WindowArrangement : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
        ASSERT_EQ(tables[0].window->frameMargins(), QMargins(2, 2, 2, 2));
    }

    QList<QObject*> forms() const
    {
        QList<QObject*> result;
        for (const TableWindow& table : tables)
            result.append(table.window.get());
        return result;
    }

    TableWindow tables[2];
};

TEST_F(WindowArrangement, TileSplitsTheScreenAndMarksTheWindows)
{
    // 800 / 204 = 3 columns, 800 / 154 = 5 rows: squared 3 x 3, shrunk to 2 x 1; cells fit(400, 800) =
    // 400 x 301, client 396 x 297.
    tables[0].catcher->setMovedOrResizedByUser(true);
    const int placed = CTableWindowsArrangement::tile(forms(), {nullptr, false, true});
    EXPECT_EQ(placed, 2);
    EXPECT_EQ(tables[0].window->frameGeometry(), QRect(0, 0, 400, 301));
    EXPECT_EQ(tables[1].window->frameGeometry(), QRect(400, 0, 400, 301));
    EXPECT_EQ(tables[1].window->size(), QSize(396, 297));
    // Tiling is the other style when cascading is the default: both count as placed by the player.
    EXPECT_TRUE(tables[0].catcher->movedOrResizedByUser());
    EXPECT_TRUE(tables[1].catcher->movedOrResizedByUser());
    // The scenes' bindings are forced during the arrangement and released 100 ms later.
    EXPECT_TRUE(tables[0].scene->property("forceDelayedBindings").toBool());
    EXPECT_TRUE(waitUntil([&] { return !tables[1].scene->property("forceDelayedBindings").toBool(); }, 2000));
}

TEST_F(WindowArrangement, AutomaticAlignmentLeavesPlayerPlacedAndLoneWindows)
{
    tables[0].window->setFramePosition({10, 20});
    tables[1].window->setFramePosition({30, 40});
    tables[1].catcher->setMovedOrResizedByUser(true);
    // With the player's window left out only one remains: nothing moves.
    EXPECT_EQ(CTableWindowsArrangement::tile(forms(), {nullptr, true, true}), 0);
    EXPECT_EQ(CTableWindowsArrangement::cascade(forms(), {nullptr, true, true}), 0);
    EXPECT_EQ(tables[0].window->framePosition(), QPoint(10, 20));
}

TEST_F(WindowArrangement, CascadeUsesThePreferredSizeAndSkipsTheMainWindow)
{
    // The preferred 320 x 240 (324 x 244 with the frame) is not larger than fit(760, 760) = 760 x 571:
    // windows of 324 x 244 at steps of 40. A form inside the main window is not a table window of its own.
    QQuickWindow mainWindow;
    QQuickItem lobbyItem(mainWindow.contentItem());
    tables[0].window->setProperty("defaultWindowSize", QSize(320, 240));
    QList<QObject*> withLobby = forms();
    withLobby.insert(1, &lobbyItem);
    EXPECT_EQ(CTableWindowsArrangement::cascade(withLobby, {&mainWindow, false, true}), 2);
    EXPECT_EQ(tables[0].window->frameGeometry(), QRect(0, 0, 324, 244));
    EXPECT_EQ(tables[1].window->frameGeometry(), QRect(40, 40, 324, 244));
    EXPECT_EQ(tables[1].window->size(), QSize(320, 240));
    // Cascading is the default style: the windows count as arranged automatically.
    EXPECT_FALSE(tables[0].catcher->movedOrResizedByUser());
}

TEST_F(WindowArrangement, FormsGoneBeforeTheCallArePassedOver)
{
    QList<QObject*> list = forms();
    tables[0].window.reset();
    list.removeFirst();
    list.prepend(nullptr);
    EXPECT_EQ(CTableWindowsArrangement::tile(list, {nullptr, false, true}), 1);
    // One window alone: the cell fit(800, 800) = 800 x 601, centred: top (800 - 601) / 2 = 99.
    EXPECT_EQ(tables[1].window->frameGeometry(), QRect(0, 99, 800, 601));
}

} // namespace
