// CGamesStore: storing one received game state.
#include "cdm/games/CGamesStore.h"

#include "base/Clock.h"
#include "cdm/games/EventNormalisation.h"
#include "protocol/gamestates/CClientGameState.h"
#include "protocol/gamestates/CRummyClientGameState.h"
#include "protocol/gamestates/CTeenPattiClientGameState.h"

#include <algorithm>

namespace Poker::cdm {

using Lock = vex::base::CCriticalSectionLocker;

namespace {

constexpr std::int32_t kChangeBet = 4;
constexpr std::int32_t kPotToPlayer = 7;
constexpr std::int32_t kPlayerAction = 9;
constexpr std::int32_t kPlayerWin = 10;
constexpr std::int32_t kDealerSelected = 17;
constexpr std::int32_t kChangeAnte = 24;
constexpr std::uint32_t kSelectDealerFlag = 0x40;
constexpr std::int32_t kChangeDealer = 5;
constexpr std::int32_t kBombPotStateChanged = 45;
constexpr std::int32_t kBombPotStarts = 3;
constexpr std::int32_t kCucuruchoActive = 51;
constexpr std::int32_t kCashDropActivated = 52;
constexpr std::int64_t kOpeningStep = 1000; // milliseconds between the opening states

enum class Family { Poker, Rummy, TeenPatti, Other };

Family familyOf(const CClientGameStateBase& state)
{
    if (dynamic_cast<const CClientGameState*>(&state))
        return Family::Poker;
    if (dynamic_cast<const CRummyClientGameState*>(&state))
        return Family::Rummy;
    if (dynamic_cast<const CTeenPattiClientGameState*>(&state))
        return Family::TeenPatti;
    return Family::Other;
}

constexpr std::int32_t kRummySelectDealer = 1;
constexpr std::int32_t kRummyWaitForStart = 5;

// A hand whose first state comes with the events that open it (blinds, button, deal): the table
// is shown as it was before them. Each game family says in its own way that the hand begins.
bool opensHand(const CClientGameStateBase& state, const std::vector<CAnimationEvent>& events,
               const CClientGameStateBase& previous)
{
    const Family family = familyOf(state);
    if (family == Family::Other || familyOf(previous) != family)
        return false;
    if ((state.m_flags & kSelectDealerFlag) != 0)
        return true;
    switch (family) {
    case Family::Poker:
        return state.m_roundN == 0 || std::any_of(events.begin(), events.end(), [](const CAnimationEvent& e) {
                   return (e.m_type == kBombPotStateChanged && e.m_action == kBombPotStarts) ||
                          e.m_type == kCucuruchoActive || e.m_type == kCashDropActivated;
               });
    case Family::Rummy:
        return state.m_roundN == 0 ||
               static_cast<const CRummyClientGameState&>(state).m_rummyTableState == kRummySelectDealer;
    case Family::TeenPatti:
        return state.m_roundN == 1 || static_cast<const CTeenPattiClientGameState&>(state).m_teenPattiTableState == 1;
    case Family::Other: break;
    }
    return false;
}

// The table before the hand's events, waiting for the hand or dealing it.
std::unique_ptr<CClientGameStateBase> beforeTheDeal(const CClientGameStateBase& state, bool waiting)
{
    std::unique_ptr<CClientGameStateBase> copy = state.clone();
    switch (familyOf(state)) {
    case Family::Poker:
        // Nobody's turn, no cards, pots, bets or board.
        copy->resetActiveSeat();
        copy->clearSeatCards();
        copy->clearPot();
        for (CClientSeat& seat : copy->m_seats) {
            seat.m_betAmount = 0;
            seat.markChanged();
        }
        copy->clearBoard();
        copy->resetRound();
        break;
    case Family::Rummy: {
        // Nobody's turn, no cards, no open deck, no wild joker.
        auto& rummy = static_cast<CRummyClientGameState&>(*copy);
        rummy.resetActiveSeat();
        rummy.clearSeatCards();
        rummy.m_openDeck.clear();
        rummy.clearWildJoker();
        if (waiting)
            rummy.setRummyTableState(kRummyWaitForStart);
        break;
    }
    case Family::TeenPatti:
    case Family::Other:
        copy->clearBoard();
        break;
    }
    if (waiting)
        copy->resetTableState();
    return copy;
}

// The blinds and antes the events post go back to the stacks (rummy has none), and the button
// stays where the previous game left it.
void undoOpeningEvents(CClientGameStateBase& state, const std::vector<CAnimationEvent>& events,
                       const CClientGameStateBase& previous)
{
    const bool stakes = familyOf(state) != Family::Rummy;
    for (const CAnimationEvent& e : events) {
        if (stakes && (e.m_type == kChangeBet || e.m_type == kChangeAnte) && e.m_funds > 0 &&
            e.m_seatIndex < state.m_seats.size()) {
            state.m_seats[e.m_seatIndex].m_cashAmount += e.m_funds;
            state.m_seats[e.m_seatIndex].markChanged();
        } else if (e.m_type == kChangeDealer) {
            state.m_dealerIdx = previous.m_gameId != 0 ? previous.m_dealerIdx : CClientGameStateBase::kNoSeat;
        }
    }
}

// An empty state of the same game family and seat count.
std::shared_ptr<const CClientGameStateBase> emptyStateLike(const CClientGameStateBase& state)
{
    const std::size_t seats = state.m_seats.size();
    switch (familyOf(state)) {
    case Family::Poker: return std::make_shared<CClientGameState>(seats);
    case Family::Rummy: return std::make_shared<CRummyClientGameState>(seats);
    case Family::TeenPatti: return std::make_shared<CTeenPattiClientGameState>(seats);
    case Family::Other: break;
    }
    return std::make_shared<CClientGameStateBase>(seats);
}

std::size_t boardCardCount(const CCardsSet& main, const std::array<CCardsSet, 3>& rows, std::size_t rowCount)
{
    std::size_t n = main.cards().size();
    for (std::size_t r = 0; r < rowCount; ++r)
        n += rows[r].cards().size();
    return n;
}

} // namespace

void CGamesStore::addReceivedState(const Events& events, CClientGameStateBase& state)
{
    if (state.m_gameId == 0)
        return;
    Lock lock(m_lock);
    CGameInfo& record = findOrCreateGameInfo(state.m_gameId, &state);
    takeClientSeat(record, state);
    takeBoards(record, state);

    // Seats the server sent as unchanged (player id 1) are the previous state's seats.
    const StatePtr previous = previousState(record, state);
    if (previous && previous->m_gameId != 0)
        for (std::size_t i = 0; i < state.m_seats.size() && i < previous->m_seats.size(); ++i)
            if (state.m_seats[i].m_playerId == CClientSeat::kUnchangedPlayerId)
                state.m_seats[i] = previous->m_seats[i];

    addEntry(record, events, state, previous ? *previous : *emptyStateLike(state));
    updatePots(record, events, state);
    if (state.m_tableState == 3) {
        record.m_replayReady = true;
        if (const auto* poker = dynamic_cast<const CClientGameState*>(&state)) {
            record.m_highCombinationName = poker->m_highCName;
            record.m_lowCombinationName = poker->m_lowCName;
        }
    }
    if (state.m_flags & kSelectDealerFlag)
        record.m_selectDealerGame = true;
    if (state.m_tableState >= 1 && state.m_tableState <= 3)
        updateWinners(record, events, state);
    if (state.m_tableState != 0)
        record.m_played = true;
    m_newestGame[{state.m_tableId, state.m_playerEntryIdx}] = state.m_gameId;
}

CGamesStore::StatePtr CGamesStore::previousState(const CGameInfo& record, const CClientGameStateBase& state) const
{
    if (!record.m_states.empty())
        return record.m_states.back()->m_state;
    // The first state of a game follows the newest state of the table's previous game.
    const auto newest = m_newestGame.find({state.m_tableId, state.m_playerEntryIdx});
    if (newest != m_newestGame.end() && newest->second != state.m_gameId)
        if (const CGameInfo* before = find(newest->second)) {
            std::int64_t tick = 0;
            if (StatePtr last = before->lastState(false, 0, tick))
                return last;
        }
    return emptyStateLike(state);
}

void CGamesStore::takeClientSeat(CGameInfo& record, const CClientGameStateBase& state) const
{
    if (state.m_clientIdx >= state.m_seats.size())
        return;
    const CClientSeat& seat = state.m_seats[state.m_clientIdx];
    record.m_clientPlayerId = seat.m_playerId;
    record.m_clientPlayerEntryIdx = static_cast<std::uint32_t>(seat.m_playerEntryIdx);
    if (record.m_handCards.cards().size() < seat.m_cards.cards().size())
        record.m_handCards = seat.m_cards;
}

void CGamesStore::takeBoards(CGameInfo& record, const CClientGameStateBase& state) const
{
    const std::size_t rows = std::min<std::size_t>(m_links.lowerRowsNumber(state.m_tableId), 3);
    std::array<CCardsSet, 3> stateRows;
    for (std::size_t r = 0; r < rows; ++r)
        stateRows[r] = CCardsSet(state.m_desk.m_rows[r].toVector());
    const CCardsSet board(state.m_desk.m_boardCards.toVector());
    if (boardCardCount(record.m_tableCards, record.m_extraBoardRows, rows) >= boardCardCount(board, stateRows, rows))
        return;
    record.m_tableCards = board;
    for (std::size_t r = 0; r < rows; ++r)
        record.m_extraBoardRows[r] = stateRows[r];
}

void CGamesStore::addEntry(CGameInfo& record, const Events& events, const CClientGameStateBase& state,
                           const CClientGameStateBase& previous)
{
    auto entry = std::make_shared<CReceivedGameState>();
    entry->m_tick = now();
    entry->m_state = state.clone();
    for (const CAnimationEvent& e : events) {
        // A player's action plays before the bet it made, when the server sent them the other way.
        auto bet = entry->m_events.end();
        if (e.m_type == kPlayerAction)
            bet = std::find_if(entry->m_events.begin(), entry->m_events.end(), [&](const CAnimationEvent& b) {
                return (b.m_type == kChangeBet || b.m_type == kChangeAnte) && b.m_seatIndex == e.m_seatIndex &&
                       b.m_funds == e.m_funds;
            });
        entry->m_events.insert(bet, e);
    }
    touch(record, entry->m_tick);
    const CClientGameStateBase* before = &previous;
    std::unique_ptr<CClientGameStateBase> opening;
    if (record.m_states.empty() && !events.empty() && state.m_tableState == 1 &&
        opensHand(state, events, previous)) {
        opening = addOpeningStates(record, *entry, events, previous);
        before = opening.get();
    }
    // The first state of a game without opening states has nothing before it to animate from.
    if (record.m_states.empty())
        entry->m_events.clear();
    else
        normaliseEvents(entry->m_events, state, *before, m_links.animationOptions());
    record.m_states.push_back(std::move(entry));
}

void CGamesStore::touch(CGameInfo& record, std::int64_t tick) const
{
    if (record.m_lastUpdate.text() == vex::base::CDateTime::nullDateTime())
        record.m_lastUpdate = record.m_start;
    else {
        record.m_lastUpdate = vex::base::CDateTime::now();
        record.m_lastUpdate -= std::chrono::milliseconds(std::max<std::int64_t>(now() - tick, 0));
    }
}

std::unique_ptr<CClientGameStateBase> CGamesStore::addOpeningStates(CGameInfo& record, const CReceivedGameState& entry,
                                                                    const Events& events,
                                                                    const CClientGameStateBase& previous)
{
    std::unique_ptr<CClientGameStateBase> waiting = beforeTheDeal(*entry.m_state, true);
    std::unique_ptr<CClientGameStateBase> dealing = beforeTheDeal(*entry.m_state, false);
    undoOpeningEvents(*waiting, events, previous);
    undoOpeningEvents(*dealing, events, previous);
    for (int step = 2; step >= 1; --step) {
        auto opening = std::make_shared<CReceivedGameState>();
        opening->m_tick = entry.m_tick - step * kOpeningStep;
        opening->m_state = (step == 2 ? *waiting : *dealing).clone();
        touch(record, opening->m_tick);
        record.m_states.push_back(std::move(opening));
    }
    // The state the hand's events start from.
    return dealing;
}

void CGamesStore::updatePots(CGameInfo& record, const Events& events, const CClientGameStateBase& state) const
{
    const bool hideRake = m_links.hideRakeInPots();
    for (const CAnimationEvent& e : events) {
        if (e.m_type != kPotToPlayer)
            continue;
        if (e.isUncalledBet())
            record.m_playerPot -= e.m_funds;
        else if (hideRake)
            record.m_playerPot -= e.m_extraFunds;
    }
    const std::int64_t boardPot = state.m_desk.m_pot - (hideRake ? state.m_desk.m_rake : 0);
    record.m_playerPot = std::max<std::int64_t>(record.m_playerPot, boardPot);
}

void CGamesStore::updateWinners(CGameInfo& record, const Events& events, const CClientGameStateBase& state) const
{
    const std::uint64_t me = m_links.loggedInPlayerId();
    for (const CAnimationEvent& e : events) {
        const bool wins = e.m_type == kPlayerWin || (e.m_type == kDealerSelected && record.m_selectDealerGame);
        if (!wins || e.m_seatIndex >= state.m_seats.size())
            continue;
        const CClientSeat& seat = state.m_seats[e.m_seatIndex];
        const vex::base::CStringUtf8 name = m_links.playerName(seat);
        if (std::find(record.m_winners.begin(), record.m_winners.end(), name) == record.m_winners.end())
            record.m_winners.push_back(name);
        // What another player won is not in the client's pot.
        if (me != 0 && me != seat.m_playerId)
            record.m_playerPot -= e.m_funds;
    }
}

} // namespace Poker::cdm
