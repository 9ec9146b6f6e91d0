#pragma once

#include "base/CStringUtf8.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <utility>
#include <vector>

namespace Poker::common {

// Game-type codes (the character of a game type) of the switched-on games, in the lobby's order.
// Cached per process; a list that came out empty is computed again at the next call.
const std::vector<std::int32_t>& enabledGameTypes();
bool isGameTypeEnabled(std::int32_t gameType);
const std::vector<std::int32_t>& holdemGameTypes();
const std::vector<std::int32_t>& omahaGameTypes();
const std::vector<std::int32_t>& studGameTypes();
const std::vector<std::int32_t>& drawGameTypes();
const std::vector<std::int32_t>& chineseGameTypes();
const std::vector<std::int32_t>& rummyGameTypes();
// Groups 1 hold'em, 2 omaha, 3 stud, 4 draw, 5 chinese, 6 rummy, 7 other, when a game of it is on.
std::vector<std::int32_t> enabledGameGroups();

// The hand-card sorting rule: Omaha kinds with `omaha`, hold'em kinds and Courchevel with `holdem`.
bool isGameTypeInGroups(std::int32_t gameType, bool omaha, bool holdem);
bool sortsHandCardsInHistory(std::int32_t gameType);

// Highest code first, unless a card is unknown (-1): then the order stays.
void sortUnlessMinusOne(std::vector<std::int32_t>& cards);
void sortUnlessMinusOne(std::vector<std::pair<std::int32_t, std::int32_t>>& cards);

// "id % 1000/id.png"; the full path puts "avatars/" below the base folder when it is not there.
vex::base::CStringUtf8 avatarSubPath(std::uint64_t avatarId);
vex::base::CStringUtf8 avatarPath(const vex::base::CStringUtf8& baseFolder, std::uint64_t avatarId);
inline bool hasAvatar(std::uint64_t avatarId) { return avatarId != 0; }

// 64 lower-case hexadecimal digits of the SHA-256 digest of the text's bytes.
vex::base::CStringUtf8 sha256Hex(const vex::base::CStringUtf8& text);

bool documentsLocation(QString& folder);
bool picturesLocation(QString& folder);

// "YYYY-MM-DD hh:mm:ss" (UTC) to a date-time, optionally in local time; null for the null date.
QDateTime parseUtcDateTime(const vex::base::CStringUtf8& text, bool toLocal);
vex::base::CStringUtf8 formatUtcDateTime(const QDateTime& value, bool toUtc);

// The URL's scheme when it is made of letters only, else empty.
QString urlScheme(const QString& url);
void openUrlWithBusyCursor(const QUrl& url);

// The first letter or digit of the name, upper-cased (else the first character).
QString nameInitial(const QString& name);
// Halves away from zero, through a signed 32-bit value.
std::uint32_t roundToUInt(double value);

const vex::base::CStringUtf8& clientVersion();
// The version without its build number: "25.12.2".
const vex::base::CStringUtf8& clientShortVersion();

} // namespace Poker::common
