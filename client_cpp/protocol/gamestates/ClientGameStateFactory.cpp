#include "protocol/gamestates/ClientGameStateFactory.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "protocol/gamestates/CBig2ClientGameState.h"
#include "protocol/gamestates/CClientGameState.h"
#include "protocol/gamestates/CRummyClientGameState.h"
#include "protocol/gamestates/CTeenPattiClientGameState.h"
#include "protocol/gamestates/CallBreakClientGameState.h"
#include "protocol/gamestates/GameStateVocabulary.h"
#include "protocol/games/CGameParameters.h"

namespace Poker {

namespace {

using Maker = std::unique_ptr<CClientGameStateBase> (*)(std::uint64_t);

template <class State>
std::unique_ptr<CClientGameStateBase> make(std::uint64_t seatCount)
{
    return std::make_unique<State>(seatCount);
}

// Game-type codes (inclusive ranges) and the class that serves them.
struct Row {
    std::int32_t first;
    std::int32_t last;
    Maker maker;
};
constexpr Row kRows[] = {
    {'6', '6', &make<CClientGameState>},
    {'B', 'U', &make<CClientGameState>},
    {'X', 'a', &make<CClientGameState>},
    {'f', 'h', &make<CClientGameState>},
    {'?', 'A', &make<CRummyClientGameState>},
    {'V', 'W', &make<CRummyClientGameState>},
    {'b', 'b', &make<CallBreakClientGameState>},
    {'c', 'd', &make<CBig2ClientGameState>},
    {'7', '7', &make<CTeenPattiClientGameState>},
};

} // namespace

std::unique_ptr<CClientGameStateBase> createClientGameState(std::int32_t gameType, std::uint64_t seatCount)
{
    // The rules of the game keep the type as given; that code decides the class.
    const std::int32_t code = CGameParameters(gameType).gameType;
    for (const Row& row : kRows)
        if (code >= row.first && code <= row.last)
            return row.maker(seatCount);
    throw vex::base::ELogicError(
        vex::base::format("Error while create clientGameState: gameType=%1", gs::gameTypeKey(code)));
}

} // namespace Poker
