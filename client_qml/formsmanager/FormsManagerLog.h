#pragma once

#include <QString>

namespace Poker::models::formslog {

// Info lines of the category "Client.PokerFormsManager".
void info(const QString& text);
// A breadcrumb of the category "PokerFormsManager" at level info.
void breadcrumb(const QString& text);

} // namespace Poker::models::formslog
