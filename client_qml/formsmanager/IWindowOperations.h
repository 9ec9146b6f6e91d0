#pragma once

#include <Qt>

class QWindow;

namespace Poker::models {

// The native window calls the forms manager makes: raising, activating, flashing and the
// foreground test. The Qt implementation asks the window system through QWindow and
// QGuiApplication; tests put a recording fake in its place, since an offscreen platform never
// activates anything. GUI thread only.
class IWindowOperations {
public:
    virtual ~IWindowOperations() = default;

    virtual bool isApplicationActive() const = 0;
    // The window holds the input focus of the desktop.
    virtual bool isForegroundWindow(QWindow* window) const = 0;
    // The application's modal window, or null.
    virtual QWindow* modalWindow() const = 0;
    virtual void showNormal(QWindow* window) = 0;
    virtual void setWindowState(QWindow* window, Qt::WindowStates state) = 0;
    // To the top of the z-order without taking the focus.
    virtual void raise(QWindow* window) = 0;
    // To the top and asking for the focus.
    virtual void raiseAndActivate(QWindow* window) = 0;
    // Flashing the task bar entry until the window is activated, or stopping it.
    virtual void flash(QWindow* window, bool doFlash) = 0;
};

} // namespace Poker::models
