#pragma once

#include <QtGlobal>

class QMessageLogContext;
class QString;

namespace Poker::startup {

// Installs qtMessageHandler and keeps the handler it replaces.
void installMessageHandler();

// Hands the message to the replaced handler first; info and warning messages then become
// crash-report breadcrumbs; critical and fatal ones a crash-report message, a breadcrumb and a log
// line (after a fatal one it pauses 1500 ms so the report can leave). Any thread.
void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text);

} // namespace Poker::startup
