#include "SimpleRule.h"

#include "protocol/gamestates/CClientGameState.h"

#include <algorithm>

namespace velmora::cli {

namespace {
enum Action : int { kFold = 1, kCheck = 2, kCall = 3, kBet = 8, kRaise = 9 };
}

std::pair<int, std::int64_t> simpleRule(const Poker::CClientGameState& state)
{
    const auto& seat = state.m_seats[state.m_clientIdx];
    const auto& cards = seat.m_cards.cards();
    const bool strongStart = state.m_desk.m_boardCards.empty() && cards.size() >= 2 &&
                             ((cards[0] >> 2) == (cards[1] >> 2) || ((cards[0] >> 2) >= 9 && (cards[1] >> 2) >= 9));
    const auto& can = state.m_availableActions;
    if (strongStart && state.m_maxBet <= state.m_BB && (can.count(kRaise) || can.count(kBet)))
        return {can.count(kRaise) ? kRaise : kBet, state.m_minRaiseFunds};
    if (can.count(kCheck))
        return {kCheck, 0};
    if (state.m_callFunds <= std::max<std::int64_t>(4 * state.m_BB, seat.m_cashAmount / 10))
        return {kCall, 0};
    return {kFold, 0};
}

} // namespace velmora::cli
