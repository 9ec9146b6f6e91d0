#include "clientcore/services/sounds/CSoundsManagerProxy.h"

#include "clientcore/services/sounds/CSoundsManagerPlayingThread.h"

#include <QFileOpenEvent>

namespace Poker::cc {

bool CSoundsManagerProxy::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        m_thread->playInThread(static_cast<QFileOpenEvent*>(event)->url());
        return true;
    }
    if (event->type() == QEvent::Close && m_thread->stopInThread())
        return true;
    return QObject::event(event);
}

} // namespace Poker::cc
