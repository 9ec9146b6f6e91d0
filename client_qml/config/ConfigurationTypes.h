#pragma once

// What the generated property class needs: the sub-objects and the value types of the table.
#include "config/CPokerGamesConfiguration.h"
#include "config/CPokerStakesConfiguration.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace Poker::common {

// A default sort column of a lobby list: {"sortRole": role, "ascendingOrder": true}.
inline QVariantMap sortOrder(const char* role)
{
    return {{QStringLiteral("sortRole"), QString::fromLatin1(role)}, {QStringLiteral("ascendingOrder"), true}};
}

} // namespace Poker::common
