#include "ImageTestClasses.h"

#include "items/CMouseOrTouchEventsCatcher.h"
#include "items/CNativeItemWholePixelPositioneer.h"

#include <QMouseEvent>
#include <QPointingDevice>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using Poker::ui::CMouseOrTouchEventsCatcher;
using Poker::ui::CNativeItemWholePixelPositioneer;

namespace {

// An item that counts what reaches it.
class CountingItem : public QQuickItem {
public:
    int events = 0;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::TouchCancel)
            ++events;
        return QQuickItem::event(e);
    }
};

void sendMouse(QQuickItem& item, QEvent::Type type)
{
    QMouseEvent event(type, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&item, &event);
}

void sendTouch(QQuickItem& item, QEvent::Type type)
{
    QTouchEvent event(type);
    QCoreApplication::sendEvent(&item, &event);
}

} // namespace

void InputItemsTest::catcherNamesEachEventAndLetsItPass()
{
    CountingItem item;
    CMouseOrTouchEventsCatcher catcher;
    QSignalSpy pressed(&catcher, &CMouseOrTouchEventsCatcher::pressed);
    QSignalSpy released(&catcher, &CMouseOrTouchEventsCatcher::released);
    QSignalSpy canceled(&catcher, &CMouseOrTouchEventsCatcher::touchCanceled);
    QSignalSpy moved(&catcher, &CMouseOrTouchEventsCatcher::moved);
    catcher.setTarget(&item);

    sendMouse(item, QEvent::MouseButtonPress);
    sendMouse(item, QEvent::MouseMove);
    sendMouse(item, QEvent::MouseButtonDblClick);
    sendTouch(item, QEvent::TouchCancel);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(canceled.count(), 1);
    QCOMPARE(released.count(), 1); // the cancelled touch
    QCOMPARE(item.events, 2);      // the item saw them all

    QSignalSpy targetChanged(&catcher, &CMouseOrTouchEventsCatcher::targetChanged);
    catcher.setTarget(&item);
    QCOMPARE(targetChanged.count(), 0);
}

void InputItemsTest::catcherFollowsEnabled()
{
    QQuickItem item;
    CMouseOrTouchEventsCatcher catcher;
    catcher.setEnabled(false);
    QSignalSpy pressed(&catcher, &CMouseOrTouchEventsCatcher::mouseButtonPressed);
    catcher.setTarget(&item);
    sendMouse(item, QEvent::MouseButtonPress);
    QCOMPARE(pressed.count(), 0);
    catcher.setEnabled(true);
    sendMouse(item, QEvent::MouseButtonPress);
    QCOMPARE(pressed.count(), 1);
    catcher.setTarget(nullptr);
    sendMouse(item, QEvent::MouseButtonPress);
    QCOMPARE(pressed.count(), 1);
}

void InputItemsTest::wholePixel_data()
{
    QTest::addColumn<double>("parentX");
    QTest::addColumn<double>("wanted");
    QTest::addColumn<bool>("adjust");
    QTest::addColumn<double>("placed");
    QTest::newRow("off: as wanted") << 100.4 << 10.0 << false << 10.0;
    QTest::newRow("fraction taken off") << 100.4 << 10.0 << true << 9.6;
    QTest::newRow("small fraction") << 100.7 << 0.5 << true << 0.3;
    QTest::newRow("wanted below the fraction goes up") << 100.6 << 0.3 << true << 0.4;
    QTest::newRow("negative on a whole parent") << 100.0 << -5.0 << true << -4.0;
}

void InputItemsTest::wholePixel()
{
    QFETCH(double, parentX);
    QFETCH(double, wanted);
    QFETCH(bool, adjust);
    QFETCH(double, placed);
    QQuickItem root;
    QQuickItem parent;
    parent.setParentItem(&root);
    parent.setX(parentX);
    QQuickItem target;
    target.setParentItem(&parent);
    CNativeItemWholePixelPositioneer positioner;
    positioner.setAdjustPositonToWholePixel(adjust);
    positioner.setOriginalX(wanted);
    positioner.setTargetItem(&target);
    QVERIFY(qAbs(target.x() - placed) < 1e-9);
    QCOMPARE(positioner.watchedParentCount(), adjust ? std::size_t(2) : std::size_t(0));
}

void InputItemsTest::wholePixelFollowsAncestors()
{
    QQuickItem root;
    QQuickItem parent;
    parent.setParentItem(&root);
    QQuickItem target;
    target.setParentItem(&parent);
    CNativeItemWholePixelPositioneer positioner;
    positioner.setTargetItem(&target);
    positioner.setOriginalX(2);
    positioner.setAdjustPositonToWholePixel(true);
    QCOMPARE(target.x(), 2.0);

    // A move of the grandparent re-positions; a width change does not.
    root.setX(0.25);
    QVERIFY(qAbs(target.x() - 1.75) < 1e-9);
    target.setX(5);
    root.setWidth(300);
    QCOMPARE(target.x(), 5.0);

    // Off: the ancestors are released; the item stays until the next trigger.
    positioner.setAdjustPositonToWholePixel(false);
    QCOMPARE(positioner.watchedParentCount(), std::size_t(0));
    root.setX(0.5);
    QCOMPARE(target.x(), 5.0);

    // Without a parent item the reference is the origin.
    QQuickItem orphan;
    CNativeItemWholePixelPositioneer alone;
    alone.setAdjustPositonToWholePixel(true);
    alone.setOriginalX(-1);
    alone.setTargetItem(&orphan);
    QCOMPARE(orphan.x(), 0.0);
}
