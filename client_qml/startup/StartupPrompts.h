#pragma once

#include <QString>

namespace vex::base::logging {
class CLogger;
}

namespace Poker::startup {

// The product name in start-up texts and box titles.
inline constexpr const char* kProductName = "Velmora";

// The log category of the start-up code ("Main.Application").
vex::base::logging::CLogger& startupLog();

// Start-up boxes block until someone answers; scripted runs and tests switch them off
// (--no-prompts): the box text then goes to standard error and the default answer is taken.
void setPromptsEnabled(bool enabled);
bool promptsEnabled();

// A critical box with an Ok button.
void showCriticalBox(const QString& text);
// A question with Yes and No; without prompts the answer is No.
bool askYesNo(const QString& text);

// Logs and reports the failure, then shows it: a critical box, or with offerDownload a question
// whose Yes opens the installer download page in the browser.
void showStartupError(const QString& text, bool offerDownload);

// The page the player downloads the client from (host from the build's settings).
QString installerDownloadUrl();

} // namespace Poker::startup
