#pragma once

#include "protocol/converters/CValueTextConverter.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Poker {

// The names of the permission numbers the server grants ("CPermissionConverter"): the named
// system, table, tournament and casino-group permissions, then one "show tab" permission
// per game type of kGameTabGameTypes, composed from the game type vocabulary. The client's
// permission checks test numbers and never need this converter.
CValueTextConverter& permissionConverter();

// Fills the permission converter. The game type vocabulary must be registered first: the
// composed keys and texts are taken from it at the time of the call.
void registerPermissionTable();

// The game types that have a lobby tab permission, ascending.
extern const std::array<std::int32_t, 50> kGameTabGameTypes;

// The permission that shows the lobby tab of a game type: the game type plus 200, or none
// when that leaves the tab permissions' range 200..399 (compared unsigned).
std::optional<std::int32_t> gameTabPermission(std::int32_t gameType) noexcept;

} // namespace Poker
