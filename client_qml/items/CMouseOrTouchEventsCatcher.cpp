#include "items/CMouseOrTouchEventsCatcher.h"

#include <QEvent>
#include <QtDebug>

namespace Poker::ui {

CMouseOrTouchEventsCatcher::CMouseOrTouchEventsCatcher(QObject* parent)
    : QObject(parent)
{
    using C = CMouseOrTouchEventsCatcher;
    connect(this, &C::mouseButtonPressed, this, &C::pressed, Qt::DirectConnection);
    connect(this, &C::touchBegan, this, &C::pressed, Qt::DirectConnection);
    connect(this, &C::mouseMoved, this, &C::moved, Qt::DirectConnection);
    connect(this, &C::touchUpdated, this, &C::moved, Qt::DirectConnection);
    connect(this, &C::mouseButtonReleased, this, &C::released, Qt::DirectConnection);
    connect(this, &C::touchCanceled, this, &C::released, Qt::DirectConnection);
    connect(this, &C::touchEnded, this, &C::released, Qt::DirectConnection);
}

void CMouseOrTouchEventsCatcher::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (m_target) {
        if (enabled)
            m_target->installEventFilter(this);
        else
            m_target->removeEventFilter(this);
    }
    emit enabledChanged();
}

void CMouseOrTouchEventsCatcher::setTarget(QQuickItem* target)
{
    if (m_target.data() == target)
        return;
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    if (target && m_enabled) {
        target->installEventFilter(this);
        qDebug() << "event filter installed to" << target->metaObject()->className();
    }
    emit targetChanged();
}

bool CMouseOrTouchEventsCatcher::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: emit mouseButtonPressed(); break;
    case QEvent::MouseButtonRelease: emit mouseButtonReleased(); break;
    case QEvent::MouseMove: emit mouseMoved(); break;
    case QEvent::TouchBegin: emit touchBegan(); break;
    case QEvent::TouchUpdate: emit touchUpdated(); break;
    case QEvent::TouchEnd: emit touchEnded(); break;
    case QEvent::TouchCancel: emit touchCanceled(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Poker::ui
