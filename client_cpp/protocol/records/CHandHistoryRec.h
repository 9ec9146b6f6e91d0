#pragma once

#include "base/CStringUtf8.h"
#include "protocol/cards/CCardsSet.h"
#include "protocol/money/Funds.h"
#include "protocol/records/CTableInfoBase.h"
#include "protocol/serialization/Record.h"
#include <vector>

#include <cstdint>

namespace Poker {

// One played hand as the hand-history list shows it. The table-flag word of the
// mixin travels from protocol 235.
class CHandHistoryRec : public Record<CHandHistoryRec>, public CTableFlagsMixin {
public:
    std::uint64_t tableId = 0;
    vex::base::CStringUtf8 tableName;
    std::uint64_t tournamentId = 0;
    std::int32_t gameType = 0;
    std::int32_t potType = 0;
    std::int32_t moneyType = kMoneyTypeNone;
    Funds smallBlind = 0;
    Funds bigBlind = 0;
    std::uint32_t maxPlayers = 0;
    char rit = '_';
    std::uint32_t rummyPoolType = 0;
    std::uint32_t anonymousMode = 0;
    std::uint64_t gameId = 0;
    vex::base::CStringUtf8 gameStart;
    vex::base::CStringUtf8 gameEnd;
    vex::base::CStringUtf8 result;
    Funds playerPot = 0;
    Funds tablePot = 0;
    bool replayReady = false;
    bool isWin = false;
    std::uint32_t rank = 0;
    CCardsSet tableCards;
    CCardsSet handCards;
    std::vector<vex::base::CStringUtf8> winners;
    bool rabbitHuntingPerformed = false;
};
extern template struct RecordCodec<CHandHistoryRec>;

} // namespace Poker
