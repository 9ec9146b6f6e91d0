#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace Poker::ui {

// Reports the mouse and touch events that reach an item as signals, leaving the events to the item.
// A cancelled touch counts as a release.
class CMouseOrTouchEventsCatcher : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)

public:
    explicit CMouseOrTouchEventsCatcher(QObject* parent = nullptr);

    bool enabled() const { return m_enabled; }
    QQuickItem* target() const { return m_target.data(); }
    void setEnabled(bool enabled);
    void setTarget(QQuickItem* target);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void targetChanged();
    void enabledChanged();
    void mouseButtonPressed();
    void mouseButtonReleased();
    void mouseMoved();
    void touchBegan();
    void touchEnded();
    void touchCanceled();
    void touchUpdated();
    void pressed();
    void moved();
    void released();

private:
    QPointer<QQuickItem> m_target;
    bool m_enabled = true;
};

} // namespace Poker::ui
