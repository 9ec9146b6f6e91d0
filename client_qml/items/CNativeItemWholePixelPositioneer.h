#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace Poker::ui {

// Places an item at a wanted position in its parent and, when asked, nudges it by less than one
// unit so that its top-left corner falls on a whole global unit (sharp small pictures). Every
// ancestor is watched, since each one's move changes the item's global position.
class CNativeItemWholePixelPositioneer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* targetItem READ targetItem WRITE setTargetItem NOTIFY targetItemChanged)
    Q_PROPERTY(double originalX READ originalX WRITE setOriginalX NOTIFY originalXChanged)
    Q_PROPERTY(double originalY READ originalY WRITE setOriginalY NOTIFY originalYChanged)
    Q_PROPERTY(bool adjustPositonToWholePixel READ adjustPositonToWholePixel WRITE setAdjustPositonToWholePixel
                   NOTIFY adjustPositonToWholePixelChanged)

public:
    explicit CNativeItemWholePixelPositioneer(QObject* parent = nullptr);

    QQuickItem* targetItem() const { return m_targetItem.data(); }
    double originalX() const { return m_originalX; }
    double originalY() const { return m_originalY; }
    bool adjustPositonToWholePixel() const { return m_adjust; }
    void setTargetItem(QQuickItem* item);
    void setOriginalX(double x);
    void setOriginalY(double y);
    void setAdjustPositonToWholePixel(bool adjust);
    std::size_t watchedParentCount() const { return m_watchedParents.size(); }

public slots:
    void processParents();

signals:
    void targetItemChanged();
    void originalXChanged();
    void originalYChanged();
    void adjustPositonToWholePixelChanged();

private:
    void updatePosition();
    bool isWatched(const QQuickItem* item) const;

    QPointer<QQuickItem> m_targetItem;
    double m_originalX = 0;
    double m_originalY = 0;
    bool m_adjust = false;
    std::vector<QPointer<QQuickItem>> m_watchedParents;
};

} // namespace Poker::ui
