#pragma once

#include "clientcore/app/CForegroundQueueBase.h"
#include "config/CSingleton.h"

namespace Poker::models {

// The process-wide queue of table windows waiting for the player; the window work is the forms
// manager's (foreground test, raising, flashing).
class CForegroundFormsQueue : public Poker::gui::CForegroundQueueBase,
                              public Poker::common::CSingleton<CForegroundFormsQueue> {
public:
    CForegroundFormsQueue() = default;

protected:
    bool isFormActive(QObject* form, bool checkChildMessageBoxes) override;
    void activateForm(QObject* form, bool activateApplication) override;
    void blinkForm(QObject* form, bool doBlink) override;
    std::uint32_t bringToFrontDelayMs() override;
};

} // namespace Poker::models
