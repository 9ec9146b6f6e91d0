#include "protocol/gamestates/CCasinoClientGameState.h"

#include "protocol/gamestates/GameStateText.h"
#include "protocol/gamestates/GameStateVocabulary.h"

namespace Poker {

using vex::base::CStringUtf8;

void CCasinoClientGameState::appendHeader(CStringUtf8& out, const char* className) const
{
    out.append(className).append("( tableState=").append(m_tableState);
    out.append(" gameType=").append(gs::gameTypeKey(m_gameType)).append('\n');
    out.append("cash=").append(m_clientSeat.m_cashAmount).append("  bet=").append(m_clientSeat.m_betAmount);
    out.append(" won=").append(m_won).append('\n');
}

void CCasinoClientGameState::appendActionsIdsAndPause(CStringUtf8& out) const
{
    appendAvailableActions(out);
    out.append('\n');
    out.append("gameId=").append(m_gameId).append("   tableId=").append(m_tableId).append('\n');
    out.append("tablePauseType=").append(m_tablePauseType);
    const std::pair<const char*, double> timers[] = {{"   pausedSec=", m_pausedSec},
                                                     {"   pauseDurSec=", m_pauseDurSec},
                                                     {"   secPerMove=", m_secPerMove},
                                                     {"   secRemains=", m_secRemains}};
    for (const auto& [tag, value] : timers) {
        out.append(tag);
        gs::appendDouble(out, value);
    }
    out.append('\n');
}

void CCasinoClientGameState::appendPossibleBets(CStringUtf8& out, KeyOf betTypeKey) const
{
    out.append("possibleBetTypes=[");
    for (std::uint32_t type : m_possibleBetTypes)
        out.append(betTypeKey(static_cast<std::int32_t>(type))).append(',');
    out.append("]\npossibleBetAmounts=[");
    for (Funds amount : m_possibleBetAmounts)
        out.append(amount).append(',');
    out.append("]\n");
}

} // namespace Poker
