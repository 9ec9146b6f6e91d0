#pragma once

#include "formsmanager/IWindowOperations.h"

namespace Poker::models {

// The window calls through Qt: the window manager decides about focus and stacking, so raising
// asks (raise, requestActivate) instead of forcing the foreground as a Windows build would.
class CQtWindowOperations : public IWindowOperations {
public:
    bool isApplicationActive() const override;
    bool isForegroundWindow(QWindow* window) const override;
    QWindow* modalWindow() const override;
    void showNormal(QWindow* window) override;
    void setWindowState(QWindow* window, Qt::WindowStates state) override;
    void raise(QWindow* window) override;
    void raiseAndActivate(QWindow* window) override;
    void flash(QWindow* window, bool doFlash) override;
};

} // namespace Poker::models
