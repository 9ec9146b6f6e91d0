#include "items/CNativeItemWholePixelPositioneer.h"

#include <algorithm>
#include <cmath>

namespace Poker::ui {

namespace {

// The coordinate that puts the global corner on a whole unit, moving by less than one.
double snapped(double wanted, double fraction)
{
    return wanted >= fraction ? wanted - fraction : wanted + 1 - fraction;
}

} // namespace

CNativeItemWholePixelPositioneer::CNativeItemWholePixelPositioneer(QObject* parent)
    : QObject(parent)
{
}

void CNativeItemWholePixelPositioneer::setTargetItem(QQuickItem* item)
{
    if (m_targetItem.data() == item)
        return;
    if (m_targetItem)
        disconnect(m_targetItem, nullptr, this, nullptr);
    m_targetItem = item;
    emit targetItemChanged();
    if (item)
        connect(item, &QQuickItem::parentChanged, this, &CNativeItemWholePixelPositioneer::processParents);
    processParents();
    updatePosition();
}

void CNativeItemWholePixelPositioneer::setOriginalX(double x)
{
    if (!(m_originalX != x))
        return;
    m_originalX = x;
    emit originalXChanged();
    updatePosition();
}

void CNativeItemWholePixelPositioneer::setOriginalY(double y)
{
    if (!(m_originalY != y))
        return;
    m_originalY = y;
    emit originalYChanged();
    updatePosition();
}

void CNativeItemWholePixelPositioneer::setAdjustPositonToWholePixel(bool adjust)
{
    if (m_adjust == adjust)
        return;
    m_adjust = adjust;
    emit adjustPositonToWholePixelChanged();
    processParents();
}

bool CNativeItemWholePixelPositioneer::isWatched(const QQuickItem* item) const
{
    return std::any_of(m_watchedParents.begin(), m_watchedParents.end(),
                       [item](const QPointer<QQuickItem>& watched) { return watched && watched.data() == item; });
}

void CNativeItemWholePixelPositioneer::processParents()
{
    std::vector<QPointer<QQuickItem>> ancestors;
    if (m_targetItem && m_adjust) {
        for (QQuickItem* item = m_targetItem->parentItem(); item; item = item->parentItem()) {
            if (!isWatched(item)) {
                connect(item, &QQuickItem::parentChanged, this, &CNativeItemWholePixelPositioneer::processParents);
                connect(item, &QQuickItem::xChanged, this, &CNativeItemWholePixelPositioneer::updatePosition);
                connect(item, &QQuickItem::yChanged, this, &CNativeItemWholePixelPositioneer::updatePosition);
            }
            ancestors.emplace_back(item);
        }
    }
    std::vector<QPointer<QQuickItem>> released;
    for (const QPointer<QQuickItem>& watched : m_watchedParents)
        if (watched && std::find(ancestors.begin(), ancestors.end(), watched) == ancestors.end())
            released.push_back(watched);
    m_watchedParents = std::move(ancestors);
    for (const QPointer<QQuickItem>& item : released) {
        if (!item)
            continue;
        disconnect(item, &QQuickItem::parentChanged, this, &CNativeItemWholePixelPositioneer::processParents);
        disconnect(item, &QQuickItem::xChanged, this, &CNativeItemWholePixelPositioneer::updatePosition);
        disconnect(item, &QQuickItem::yChanged, this, &CNativeItemWholePixelPositioneer::updatePosition);
    }
}

void CNativeItemWholePixelPositioneer::updatePosition()
{
    if (!m_targetItem)
        return;
    const QQuickItem* parent = m_targetItem->parentItem();
    const QPointF global = parent ? parent->mapToGlobal(QPointF(m_originalX, m_originalY)) : QPointF(0, 0);
    const double fx = global.x() - std::trunc(global.x());
    const double fy = global.y() - std::trunc(global.y());
    m_targetItem->setX(m_adjust ? snapped(m_originalX, fx) : m_originalX);
    m_targetItem->setY(m_adjust ? snapped(m_originalY, fy) : m_originalY);
}

} // namespace Poker::ui
