#pragma once

#include "crash/CCrashDumpUploader.h"

#include <functional>

class QObject;

namespace Poker::common {

// The boxes of the crash-dump upload on Linux: a small modal Qt Quick window (text, title, OK
// and an optional Cancel button with the translated captions) shown before any other window
// exists, waited for in a local event loop. Closing the window counts as Cancel. Needs a GUI
// application object; when the window cannot be made the question is answered with Cancel.
class CQuickCrashDumpDialogs : public ICrashDumpDialogs {
public:
    bool askQuestion(const QString& text, const QString& title, const QString& okCaption,
                     const QString& cancelCaption) override;
    void showInformation(const QString& text, const QString& title, const QString& okCaption) override;
    void showWarning(const QString& text, const QString& title, const QString& okCaption) override;

    // Runs with the box's window once it is shown (tests press its buttons through it).
    std::function<void(QObject* window)> onShown;

private:
    bool show(const QString& text, const QString& title, const QString& okCaption, const QString& cancelCaption,
              bool warning);
};

} // namespace Poker::common
