#include "formsmanager/CQtWindowOperations.h"

#include <QGuiApplication>
#include <QWindow>

namespace Poker::models {

bool CQtWindowOperations::isApplicationActive() const
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

bool CQtWindowOperations::isForegroundWindow(QWindow* window) const
{
    return window && (QGuiApplication::focusWindow() == window || window->isActive());
}

QWindow* CQtWindowOperations::modalWindow() const
{
    return QGuiApplication::modalWindow();
}

void CQtWindowOperations::showNormal(QWindow* window)
{
    window->showNormal();
}

void CQtWindowOperations::setWindowState(QWindow* window, Qt::WindowStates state)
{
    window->setWindowStates(state);
}

void CQtWindowOperations::raise(QWindow* window)
{
    window->raise();
}

void CQtWindowOperations::raiseAndActivate(QWindow* window)
{
    window->raise();
    window->requestActivate();
}

void CQtWindowOperations::flash(QWindow* window, bool doFlash)
{
    if (doFlash) {
        // 0: until the window is activated (the window manager's attention hint).
        window->alert(0);
        return;
    }
    // Qt withdraws the hint only through the slot its own alert timer uses.
    QMetaObject::invokeMethod(window, "_q_clearAlert", Qt::DirectConnection);
}

} // namespace Poker::models
