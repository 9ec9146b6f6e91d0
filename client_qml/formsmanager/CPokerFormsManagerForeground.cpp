// Bringing forms to the foreground, flashing them, and placing new windows.
//
// The Windows build forces the foreground (SetForegroundWindow with attached input and a zero
// foreground-lock time-out, topmost toggling for a raise without activation). Under X11 and
// Wayland the window manager owns focus and stacking, so here a form asks for them through Qt:
// raise() and requestActivate(), QWindow::alert() in place of FlashWindowEx, showNormal() for
// iconic windows, and the focus window of the application as the foreground test.
#include "formsmanager/CPokerFormsManager.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QWindow>

namespace Poker::models {

QWindow* CPokerFormsManager::windowOfForm(QObject* form)
{
    if (auto* window = qobject_cast<QWindow*>(form))
        return window;
    if (auto* item = qobject_cast<QQuickItem*>(form))
        return item->window();
    return nullptr;
}

bool CPokerFormsManager::isFormForeground(QObject* form, bool checkChildMessageBoxes)
{
    IWindowOperations& ops = *m_windowOperations;
    if (!form || !ops.isApplicationActive())
        return false;
    QWindow* window = qobject_cast<QWindow*>(form);
    if (window) {
        QWindow* modal = checkChildMessageBoxes ? ops.modalWindow() : nullptr;
        if (modal && modal->transientParent() == window)
            window = modal;
    } else if (auto* item = qobject_cast<QQuickItem*>(form)) {
        if (!item->isVisible())
            return false;
        window = item->window();
    }
    return window && window->isExposed() && ops.isForegroundWindow(window);
}

void CPokerFormsManager::makeFormForeground(QObject* form, bool activateApplication)
{
    if (!form)
        return;
    if (host().idiom() != UiIdiom::Desktop)
        QMetaObject::invokeMethod(form, "makeForeground", Qt::DirectConnection);
    QWindow* window = windowOfForm(form);
    if (!window)
        return;
    IWindowOperations& ops = *m_windowOperations;
    for (QWindow* parent = window->transientParent(); parent; parent = parent->transientParent()) {
        if (!parent->isVisible())
            ops.showNormal(parent);
    }
    if (!window->isVisible() && window->handle())
        ops.showNormal(window);

    const Qt::WindowStates state = window->windowStates();
    if (window->handle()) {
        if (state.testFlag(Qt::WindowMinimized)) {
            // An iconic window is only restored, as the task bar would do.
            ops.setWindowState(window, state & ~Qt::WindowMinimized);
            return;
        }
        if (!activateApplication) {
            ops.raise(window);
            return;
        }
    } else if (!activateApplication) {
        return;
    }
    if (state.testFlag(Qt::WindowMinimized))
        ops.setWindowState(window, (state & ~Qt::WindowMinimized) | Qt::WindowActive);
    else
        ops.raiseAndActivate(window);
}

void CPokerFormsManager::blinkForm(QObject* form, bool doBlink)
{
    QWindow* window = windowOfForm(form);
    if (window && window->handle())
        m_windowOperations->flash(window, doBlink);
}

void CPokerFormsManager::moveToLastFocusScreen(QObject* form)
{
    QWindow* lastFocus = m_lastFocusWindow.data();
    if (host().idiom() != UiIdiom::Desktop || !form || !lastFocus || !lastFocus->screen())
        return;
    QWindow* window = qobject_cast<QWindow*>(form);
    if (!window)
        window = form->property("topWindow").value<QWindow*>();
    QScreen* screen = lastFocus->screen();
    if (!window || window->transientParent() || window->screen() == screen)
        return;
    window->setScreen(screen);
    window->setFramePosition(centredFramePosition(screen->availableGeometry(), window->frameGeometry().size()));
}

QPoint CPokerFormsManager::centredFramePosition(const QRect& available, const QSize& frame)
{
    // Integer division truncates toward zero: a frame wider than the area keeps its odd pixel on the left.
    return {available.x() + (available.width() - frame.width()) / 2,
            available.y() + (available.height() - frame.height()) / 2};
}

} // namespace Poker::models
