// Event application of the poker state: bets, antes and pots moving between seats and the
// board, Chinese hands regrouped, lower board rows shown.
#include "protocol/gamestates/CClientGameState.h"

#include "protocol/gamestates/GameStateEventSteps.h"
#include "protocol/gamestates/GameStateWire.h"
#include "protocol/records/CAnimationEvent.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace Poker {

namespace {

using E = CAnimationEvent;

constexpr std::int32_t kChinesePlay = 21;
constexpr std::int32_t kPotToCash = 12;
// A pot index beyond what a one-byte pot count can carry is not a pot.
constexpr std::uint64_t kMaxPots = 255;

Funds value(const E& e, std::size_t i)
{
    return static_cast<Funds>(e.m_extraData[i]);
}

// Visits the further targets of a combined event in tuples of `width` values.
template <class Visit>
void eachTuple(const E& e, std::size_t width, Visit&& visit)
{
    for (std::size_t i = 0; i + width <= e.m_extraData.size(); i += width)
        visit(i);
}

// The target of a poker state's events is a poker state: the exact type is checked first, as
// it costs a comparison where the full cast walks the class hierarchy (and throws
// std::bad_cast for a state of another game).
const CClientGameState& pokerTarget(const CClientGameStateBase& target)
{
    if (typeid(target) == typeid(CClientGameState))
        return static_cast<const CClientGameState&>(target);
    return dynamic_cast<const CClientGameState&>(target);
}

} // namespace

void CClientGameState::regroupFromTarget(std::uint64_t seat, const CClientGameState& t)
{
    // Looked at through const access first: most deals regroup nothing, and a seat shared
    // with other states is copied only when its hand is regrouped.
    const CCardsSet& current = gs::at(std::as_const(m_seats), seat).m_cards;
    const CCardsSet& theirs = gs::at(t.m_seats, seat).m_cards;
    // A hand without groups (every game but Chinese poker) has nothing to regroup by.
    if (theirs.cardGroupCount() == 0)
        return;
    const std::uint64_t total = theirs.chineseHandCardsTotalCnt();
    if (current.chineseHandCardsTotalCnt() >= total || current.size() < total)
        return;
    CClientSeat& mine = seatAt(seat);
    CCardsSet regrouped;
    for (std::size_t g = 0; g < 3; ++g)
        regrouped.appendCards(theirs.groupCards(g));
    for (std::size_t g = 0; g < 3; ++g)
        regrouped.setChineseHandSize(g, theirs.cardGroupSize(g));
    mine.setCards(regrouped);
}

void CClientGameState::collectBets()
{
    m_collectedBets = 0;
    // Only seats with a bet are touched (and so copied when shared).
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        if (const Funds bet = std::as_const(m_seats)[i].m_betAmount; bet != 0) {
            m_collectedBets += bet;
            m_seats[i].clearBet();
        }
    m_maxBet = 0;
}

void CClientGameState::collectAntes()
{
    m_collectedBets = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        if (const Funds ante = std::as_const(m_seats)[i].m_anteAmount; ante != 0) {
            m_collectedBets += ante;
            m_seats[i].clearAnte();
        }
}

void CClientGameState::collectSingleBet(CClientSeat& seat)
{
    m_collectedBets = seat.m_betAmount;
    seat.clearBet();
}

void CClientGameState::potToPlayerOrRake(const CAnimationEvent& e, const CClientGameState& t, bool combined)
{
    auto payFrom = [&](std::int64_t pot, Funds funds) {
        if (pot < 0 || static_cast<std::uint64_t>(pot) >= kMaxPots)
            return;
        const auto i = static_cast<std::size_t>(pot);
        if (m_sidePots.size() <= i)
            m_sidePots.resize(i + 1, 0);
        m_sidePots[i] = i < t.m_sidePots.size() ? t.m_sidePots[i] : 0;
        if (funds > 0)
            m_desk.moveFundsFromPot(std::min(m_desk.m_pot, funds));
    };
    payFrom(e.m_action, e.m_funds);
    if (!combined)
        return;
    if (e.m_type == E::atPotToPlayer)
        eachTuple(e, 5, [&](std::size_t i) { payFrom(value(e, i + 2), value(e, i + 1)); });
    else
        eachTuple(e, 3, [&](std::size_t i) { payFrom(value(e, i + 2), value(e, i + 1)); });
}

void CClientGameState::showRows(const CClientGameState& t)
{
    const bool shown = (t.m_flags & tfRunMoreThanOnce) || t.m_desk.hasRowCards(1);
    m_flags = shown ? (m_flags | tfRunMoreThanOnce) : (m_flags & ~std::uint32_t{tfRunMoreThanOnce});
    if (!shown)
        return;
    // An empty lower row starts with the board cards it shares with the target's row.
    for (int row = 1; row <= CDesk::kRowCount; ++row) {
        if (m_desk.hasRowCards(row))
            continue;
        const auto& theirs = t.m_desk.rowCards(row);
        const auto& board = m_desk.m_boardCards;
        for (std::size_t k = 0; k < board.size() && k < theirs.size() && board[k] == theirs[k]; ++k)
            m_desk.addRowCard(row, board[k]);
    }
    if (boardRowsCount() < t.boardRowsCount())
        m_LowerRowsN = t.boardRowsCount();
}

void CClientGameState::applyEventBegin(const Events& events, std::size_t index, const CClientGameStateBase& target,
                                       bool combined, bool immediate)
{
    const CClientGameState& t = pokerTarget(target);
    if (index >= events.size())
        return;
    const E& e = events[index];
    // The base is called only for the events it has a case for; for the others its whole
    // work is the turn timers.
    if (gs::isIn(gs::kBaseBeginEvents, e.m_type))
        CClientGameStateBase::applyEventBegin(events, index, target, combined, immediate);
    else
        gs::takeTurnTimers(*this, t);
    switch (e.m_type) {
    case E::atCardToPlayer:
        regroupFromTarget(eventSeatIndex(e), t);
        if (combined)
            for (std::uint64_t seat : e.m_extraData)
                regroupFromTarget(seat, t);
        break;
    case E::atCardToTable:
        showRows(t);
        break;
    case E::atBetsToPot:
        if (immediate)
            collectBets();
        break;
    case E::atChangeBet:
    case E::atChangeAnte:
        eventSeat(e).subtractCash(e.m_funds);
        // Further targets count here with or without the combined flag.
        eachTuple(e, 2, [&](std::size_t i) { seatAt(e.m_extraData[i + 1]).subtractCash(value(e, i)); });
        break;
    case E::atPotToPlayer:
    case E::atPotToRake:
        potToPlayerOrRake(e, t, combined);
        break;
    case E::atPlayerAction:
        if (e.m_action == kChinesePlay)
            regroupFromTarget(eventSeatIndex(e), t);
        break;
    case E::atSingleBetToPot:
        if (immediate) {
            collectSingleBet(eventSeat(e));
            m_maxBet = t.m_maxBet;
        }
        break;
    case E::atBetToWinner:
        eventSeat(e).subtractBet(e.m_funds);
        if (combined)
            eachTuple(e, 3, [&](std::size_t i) { seatAt(e.m_extraData[i]).subtractBet(value(e, i + 1)); });
        break;
    case E::atBetToRake:
        m_tableState = t.m_tableState;
        eventSeat(e).subtractBet(e.m_funds);
        if (combined)
            eachTuple(e, 2, [&](std::size_t i) { seatAt(e.m_extraData[i]).subtractBet(value(e, i + 1)); });
        break;
    case E::atAnteToPot:
        if (immediate)
            collectAntes();
        break;
    default:
        break;
    }
    m_flags &= ~std::uint32_t{tfA};
}

void CClientGameState::applyEventEnd(const Events& events, std::size_t index, const CClientGameStateBase& target,
                                     bool combined, bool immediate)
{
    const CClientGameState& t = pokerTarget(target);
    if (index >= events.size())
        return;
    const E& e = events[index];
    // As at the begin phase: for the events the base has no case for, its work is the check
    // of the event's seat.
    if (gs::isIn(gs::kBaseEndEvents, e.m_type))
        CClientGameStateBase::applyEventEnd(events, index, target, combined, immediate);
    else
        gs::checkEventSeat(e, m_seats.size());
    switch (e.m_type) {
    case E::atCardToTable: {
        const bool shown = (t.m_flags & tfRunMoreThanOnce) || t.m_desk.hasRowCards(1);
        m_flags = shown ? (m_flags | tfRunMoreThanOnce) : (m_flags & ~std::uint32_t{tfRunMoreThanOnce});
        break;
    }
    case E::atBetsToPot:
        if (immediate)
            collectBets();
        addCollectedToPot();
        break;
    case E::atChangeBet: {
        CClientSeat& s = eventSeat(e);
        s.addBet(e.m_funds);
        m_maxBet = std::max(t.m_maxBet, s.m_betAmount);
        eachTuple(e, 2, [&](std::size_t i) {
            CClientSeat& other = seatAt(e.m_extraData[i + 1]);
            other.addBet(value(e, i));
            m_maxBet = std::max(m_maxBet, other.m_betAmount);
        });
        break;
    }
    case E::atPotToPlayer:
        eventSeat(e).addBet(e.m_funds);
        if (combined)
            eachTuple(e, 5, [&](std::size_t i) { seatAt(e.m_extraData[i]).addBet(value(e, i + 1)); });
        break;
    case E::atPotToRake:
        m_desk.addRake(e.m_funds);
        if (combined)
            eachTuple(e, 3, [&](std::size_t i) { m_desk.addRake(value(e, i + 1)); });
        // The board of a hand run several times takes its final rows from the target.
        if (t.m_desk.m_boardCards.size() == m_desk.m_boardCards.size()) {
            m_desk.clearCards();
            m_desk.m_boardCards = t.m_desk.m_boardCards;
            m_desk.m_rows = t.m_desk.m_rows;
        }
        break;
    case E::atSingleBetToPot:
        if (immediate) {
            collectSingleBet(eventSeat(e));
            m_maxBet = t.m_maxBet;
        }
        addCollectedToPot();
        break;
    case kPotToCash: {
        CClientSeat& s = eventSeat(e);
        s.subtractBet(e.m_extraFunds);
        s.addCash(e.m_funds);
        if (combined)
            eachTuple(e, 3, [&](std::size_t i) {
                CClientSeat& other = seatAt(e.m_extraData[i]);
                other.subtractBet(value(e, i + 1));
                other.addCash(value(e, i + 1));
            });
        break;
    }
    case E::atAnteToPot:
        if (immediate)
            collectAntes();
        addCollectedToPot();
        break;
    case E::atChangeAnte:
        eventSeat(e).addAnte(e.m_funds);
        eachTuple(e, 2, [&](std::size_t i) { seatAt(e.m_extraData[i + 1]).addAnte(value(e, i)); });
        break;
    default:
        break;
    }
}

} // namespace Poker
