#pragma once

#include "PracticeTypes.h"

#include <QByteArray>

#include <string>
#include <vector>

namespace velmora::practice {

struct LobbyFile {
    std::vector<TableConfig> tables;
    std::vector<std::string> botNames;
};

// Reads a lobby file: {"botNames": [...], "tables": [{"id", "name", "game": "holdem"|"omaha",
// "limit": "no-limit"|"pot-limit", "smallBlind", "bigBlind", "seats", "minBuyIn", "maxBuyIn",
// "turnSeconds", "bots"}]}. A table the engine could not deal (unknown game, blinds out of
// order, seats outside 2..10, a buy-in range that does not cover one big blind, a repeated id)
// raises std::runtime_error naming the table, so a bad file stops the server at start-up.
LobbyFile readLobbyFile(const QByteArray& json);
// The lobby compiled into the server (tables.json beside this file).
QByteArray defaultLobbyJson();

} // namespace velmora::practice
