#include "CPracticeTable.h"

#include "SidePots.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace velmora::practice {

const char* errorText(TableError error)
{
    switch (error) {
    case TableError::kNone: return "";
    case TableError::kNoHandInProgress: return "No hand in progress";
    case TableError::kUnknownPlayer: return "Player is not in this hand";
    case TableError::kNotYourTurn: return "Not your turn";
    case TableError::kCannotCheck: return "Cannot check facing a bet";
    case TableError::kNothingToCall: return "Nothing to call";
    case TableError::kBelowMinimum: return "Amount below the minimum";
    case TableError::kAboveMaximum: return "Amount above the maximum";
    case TableError::kRaiseNotAllowed: return "Raise not allowed";
    case TableError::kSeatTaken: return "Seat is taken";
    case TableError::kNoSuchSeat: return "No such seat";
    case TableError::kAlreadySeated: return "Player is already seated";
    case TableError::kBadBuyIn: return "Buy-in outside the table's limits";
    case TableError::kHandInProgress: return "Hand in progress";
    }
    return "";
}

CPracticeTable::CPracticeTable(TableConfig config, std::uint64_t seed)
    : m_config(std::move(config)), m_deck(seed), m_ranker(m_config.gameType),
      m_seats(static_cast<std::size_t>(std::max(m_config.seats, 2)))
{
}

// --- seats ---------------------------------------------------------------------------------------

TableError CPracticeTable::sit(int seat, PlayerId player, std::string name, Chips buyIn, bool bot)
{
    if (seat < 0 || seat >= static_cast<int>(m_seats.size()) || player == 0)
        return TableError::kNoSuchSeat;
    if (!m_seats[static_cast<std::size_t>(seat)].empty())
        return TableError::kSeatTaken;
    if (seatOf(player) != kNoSeat)
        return TableError::kAlreadySeated;
    if (buyIn < m_config.minBuyIn || buyIn > m_config.maxBuyIn)
        return TableError::kBadBuyIn;
    Seat& s = m_seats[static_cast<std::size_t>(seat)];
    s = Seat{};
    s.player = player;
    s.name = std::move(name);
    s.bot = bot;
    s.stack = buyIn;
    return TableError::kNone;
}

TableError CPracticeTable::leave(PlayerId player, std::int64_t nowMillis, Chips* cashOut)
{
    const int index = seatOf(player);
    if (index == kNoSeat)
        return TableError::kUnknownPlayer;
    Seat& s = m_seats[static_cast<std::size_t>(index)];
    if (cashOut)
        *cashOut = s.stack;
    if (!(m_handInProgress && s.inHand)) {
        s = Seat{};
        return TableError::kNone;
    }
    // What the player already put in stays in the pot; the seat is freed when the hand ends.
    s.leaving = true;
    s.stack = 0;
    if (!s.folded) {
        s.folded = true;
        m_events.push_back({EventKind::kAction, index, s.bet, ActionKind::kFold, {}, 0, 0});
        if (index == m_toAct || liveCount() <= 1 || !needsToAct(m_seats[static_cast<std::size_t>(m_toAct)]))
            advance(nowMillis);
    }
    return TableError::kNone;
}

int CPracticeTable::seatOf(PlayerId player) const
{
    if (player == 0)
        return kNoSeat;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        if (m_seats[i].player == player)
            return static_cast<int>(i);
    return kNoSeat;
}

int CPracticeTable::seatedCount() const
{
    return static_cast<int>(std::count_if(m_seats.begin(), m_seats.end(), [](const Seat& s) { return !s.empty(); }));
}

template <class Wanted>
int CPracticeTable::nextSeat(int from, Wanted wanted) const
{
    // Clockwise from the seat after `from`, ending with `from` itself.
    const int n = static_cast<int>(m_seats.size());
    for (int k = 1; k <= n; ++k) {
        const int i = ((from + k) % n + n) % n;
        if (wanted(m_seats[static_cast<std::size_t>(i)]))
            return i;
    }
    return kNoSeat;
}

int CPracticeTable::liveCount() const
{
    return static_cast<int>(std::count_if(m_seats.begin(), m_seats.end(), [](const Seat& s) { return s.live(); }));
}

int CPracticeTable::actorCount() const
{
    return static_cast<int>(std::count_if(m_seats.begin(), m_seats.end(), [](const Seat& s) { return s.canAct(); }));
}

bool CPracticeTable::needsToAct(const Seat& seat) const
{
    if (!seat.canAct() || (seat.acted && seat.bet >= m_currentBet))
        return false;
    // The last player with chips behind, with nothing to call, has nobody left to bet against.
    return seat.bet < m_currentBet || actorCount() >= 2;
}

Chips CPracticeTable::totalChips() const
{
    Chips total = 0;
    for (const Seat& s : m_seats)
        total += s.stack + s.committed;
    return total;
}

Chips CPracticeTable::potTotal() const
{
    Chips total = 0;
    for (const Seat& s : m_seats)
        total += s.committed;
    return total;
}

void CPracticeTable::event(EventKind kind, int seat, Chips amount)
{
    m_events.push_back({kind, seat, amount, ActionKind::kFold, {}, 0, 0});
}

// --- dealing -------------------------------------------------------------------------------------

bool CPracticeTable::startHand(std::int64_t nowMillis)
{
    if (m_handInProgress)
        return false;
    int players = 0;
    for (Seat& s : m_seats) {
        const bool playing = !s.empty() && s.stack > 0;
        s.bet = s.committed = 0;
        s.cards.clear();
        s.inHand = playing;
        s.folded = s.acted = false;
        players += playing ? 1 : 0;
    }
    if (players < 2)
        return false;

    m_handInProgress = true;
    m_events.clear();
    m_board.clear();
    event(EventKind::kHandStart, kNoSeat, static_cast<Chips>(++m_handNumber));
    auto inHand = [](const Seat& s) { return s.inHand; };
    m_button = nextSeat(m_button, inHand);
    // Heads-up the button posts the small blind and acts first before the flop.
    const int small = players == 2 ? m_button : nextSeat(m_button, inHand);
    const int big = nextSeat(small, inHand);
    post(small, m_config.smallBlind);
    event(EventKind::kBlind, small, m_seats[static_cast<std::size_t>(small)].bet);
    post(big, m_config.bigBlind);
    event(EventKind::kBlind, big, m_seats[static_cast<std::size_t>(big)].bet);
    m_street = Street::kPreflop;
    m_currentBet = m_config.bigBlind;
    m_lastRaise = m_config.bigBlind;

    m_deck.shuffle();
    if (!m_preset.empty())
        m_deck.putOnTop(std::exchange(m_preset, {}));
    dealHoleCards();
    m_toAct = big;
    advance(nowMillis);
    return true;
}

void CPracticeTable::post(int seat, Chips amount)
{
    Seat& s = m_seats[static_cast<std::size_t>(seat)];
    amount = std::min(amount, s.stack);
    s.stack -= amount;
    s.bet += amount;
    s.committed += amount;
}

void CPracticeTable::dealHoleCards()
{
    // One card at a time, starting left of the button, as at a real table.
    for (int round = 0; round < m_ranker.holeCardCount(); ++round)
        for (int k = 1; k <= static_cast<int>(m_seats.size()); ++k) {
            Seat& s = m_seats[static_cast<std::size_t>((m_button + k) % static_cast<int>(m_seats.size()))];
            if (s.inHand)
                s.cards.push_back(m_deck.deal());
        }
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        if (m_seats[i].inHand) {
            m_events.push_back({EventKind::kHoleCards, static_cast<int>(i), 0, ActionKind::kFold, m_seats[i].cards, 0, 0});
        }
}

void CPracticeTable::dealBoard(std::size_t count)
{
    m_deck.deal(); // burn
    TableEvent e{EventKind::kBoard, kNoSeat, 0, ActionKind::kFold, {}, 0, 0};
    for (std::size_t i = 0; i < count; ++i) {
        m_board.push_back(m_deck.deal());
        e.cards.push_back(m_board.back());
    }
    m_events.push_back(std::move(e));
}

// --- betting -------------------------------------------------------------------------------------

CPracticeTable::Choices CPracticeTable::choices() const
{
    Choices c;
    if (!m_handInProgress || m_toAct == kNoSeat)
        return c;
    const Seat& s = m_seats[static_cast<std::size_t>(m_toAct)];
    const Chips owed = std::max<Chips>(m_currentBet - s.bet, 0);
    const Chips allIn = s.bet + s.stack;
    c.canCheck = owed == 0;
    c.toCall = std::min(owed, s.stack);
    // A player who already acted may only call a raise that was too small to reopen the betting.
    c.canRaise = !s.acted && s.stack > owed && actorCount() >= 2;
    if (c.canRaise) {
        c.minRaiseTo = std::min(m_currentBet + m_lastRaise, allIn);
        c.maxRaiseTo = allIn;
        if (m_config.limit == Limit::kPotLimit)
            // Call first, then raise by the whole pot: all bets on the table plus the call.
            c.maxRaiseTo = std::min(allIn, m_currentBet + potTotal() + owed);
    }
    return c;
}

TableError CPracticeTable::act(PlayerId player, PlayerAction action, std::int64_t nowMillis)
{
    if (!m_handInProgress)
        return TableError::kNoHandInProgress;
    const int seat = seatOf(player);
    if (seat == kNoSeat || !m_seats[static_cast<std::size_t>(seat)].live())
        return TableError::kUnknownPlayer;
    if (seat != m_toAct)
        return TableError::kNotYourTurn;
    if (const TableError error = apply(seat, action); error != TableError::kNone)
        return error;
    advance(nowMillis);
    return TableError::kNone;
}

bool CPracticeTable::expire(std::int64_t nowMillis)
{
    if (!m_handInProgress || m_toAct == kNoSeat || nowMillis < m_deadline)
        return false;
    event(EventKind::kTimedOut, m_toAct);
    const bool free = choices().canCheck;
    apply(m_toAct, {free ? ActionKind::kCheck : ActionKind::kFold, 0});
    advance(nowMillis);
    return true;
}

TableError CPracticeTable::apply(int seat, PlayerAction action)
{
    Seat& s = m_seats[static_cast<std::size_t>(seat)];
    switch (action.kind) {
    case ActionKind::kFold: s.folded = true; break;
    case ActionKind::kCheck:
        if (s.bet < m_currentBet)
            return TableError::kCannotCheck;
        break;
    case ActionKind::kCall:
        if (s.bet >= m_currentBet)
            return TableError::kNothingToCall;
        post(seat, m_currentBet - s.bet);
        break;
    case ActionKind::kRaise:
        if (const TableError error = applyRaise(seat, action.amount); error != TableError::kNone)
            return error;
        break;
    }
    s.acted = true;
    m_events.push_back({EventKind::kAction, seat, s.bet, action.kind, {}, 0, 0});
    return TableError::kNone;
}

TableError CPracticeTable::applyRaise(int seat, Chips raiseTo)
{
    const Choices c = choices();
    if (!c.canRaise)
        return TableError::kRaiseNotAllowed;
    if (raiseTo > c.maxRaiseTo)
        return TableError::kAboveMaximum;
    if (raiseTo < c.minRaiseTo)
        return TableError::kBelowMinimum;
    const Chips increase = raiseTo - m_currentBet;
    if (increase >= m_lastRaise) {
        // A full raise reopens the betting for everyone else.
        m_lastRaise = increase;
        for (Seat& other : m_seats)
            other.acted = false;
    }
    post(seat, raiseTo - m_seats[static_cast<std::size_t>(seat)].bet);
    m_currentBet = std::max(m_currentBet, raiseTo);
    return TableError::kNone;
}

void CPracticeTable::advance(std::int64_t nowMillis)
{
    for (;;) {
        if (liveCount() <= 1) {
            finishHand();
            return;
        }
        const int next = nextSeat(m_toAct, [this](const Seat& s) { return needsToAct(s); });
        if (next != kNoSeat) {
            m_toAct = next;
            m_deadline = nowMillis + m_config.turnMillis;
            return;
        }
        if (m_street == Street::kRiver) {
            finishHand();
            return;
        }
        closeRound();
        m_street = static_cast<Street>(static_cast<int>(m_street) + 1);
        dealBoard(m_street == Street::kFlop ? 3 : 1);
        m_toAct = m_button;
    }
}

void CPracticeTable::closeRound()
{
    for (Seat& s : m_seats) {
        s.bet = 0;
        s.acted = false;
    }
    m_currentBet = 0;
    m_lastRaise = m_config.bigBlind;
}

// --- the end of a hand ---------------------------------------------------------------------------

void CPracticeTable::finishHand()
{
    returnUncalled();
    awardPots();
    event(EventKind::kHandEnd, kNoSeat);
    for (Seat& s : m_seats) {
        s.bet = s.committed = 0;
        if (s.leaving)
            s = Seat{};
    }
    m_handInProgress = false;
    m_toAct = kNoSeat;
}

void CPracticeTable::returnUncalled()
{
    // The part of the largest contribution that nobody matched goes back to its owner.
    int top = 0;
    for (std::size_t i = 1; i < m_seats.size(); ++i)
        if (m_seats[i].committed > m_seats[static_cast<std::size_t>(top)].committed)
            top = static_cast<int>(i);
    Chips second = 0;
    for (std::size_t i = 0; i < m_seats.size(); ++i)
        if (static_cast<int>(i) != top)
            second = std::max(second, m_seats[i].committed);
    Seat& s = m_seats[static_cast<std::size_t>(top)];
    const Chips excess = s.committed - second;
    if (excess > 0) {
        s.committed -= excess;
        s.stack += excess;
        event(EventKind::kUncalled, top, excess);
    }
}

void CPracticeTable::awardPots()
{
    std::vector<Chips> committed;
    std::vector<bool> live;
    for (const Seat& s : m_seats) {
        committed.push_back(s.committed);
        live.push_back(s.live());
    }
    std::vector<std::optional<Poker::CCombination>> hands(m_seats.size());
    if (liveCount() > 1)
        for (std::size_t i = 0; i < m_seats.size(); ++i)
            if (m_seats[i].live()) {
                hands[i] = m_ranker.best(m_seats[i].cards, m_board);
                m_events.push_back({EventKind::kShowdown, static_cast<int>(i), 0, ActionKind::kFold,
                                    m_seats[i].cards, 0, hands[i]->kind()});
            }

    const std::vector<Pot> pots = buildPots(committed, live);
    const int n = static_cast<int>(m_seats.size());
    for (std::size_t p = 0; p < pots.size(); ++p) {
        // Winners in clockwise order from the button's left, so the odd chips go to the first of them.
        std::vector<int> winners;
        for (int k = 1; k <= n; ++k) {
            const int i = (m_button + k) % n;
            if (std::find(pots[p].eligible.begin(), pots[p].eligible.end(), i) == pots[p].eligible.end())
                continue;
            const int order = winners.empty() || !hands[static_cast<std::size_t>(i)]
                                  ? 0
                                  : hands[static_cast<std::size_t>(i)]->compare(
                                        *hands[static_cast<std::size_t>(winners.front())]);
            if (order > 0)
                winners.clear();
            if (order >= 0)
                winners.push_back(i);
        }
        const Chips count = static_cast<Chips>(winners.size());
        for (std::size_t w = 0; w < winners.size(); ++w) {
            const Chips share = pots[p].amount / count + (static_cast<Chips>(w) < pots[p].amount % count ? 1 : 0);
            m_seats[static_cast<std::size_t>(winners[w])].stack += share;
            m_events.push_back({EventKind::kPotWon, winners[w], share, ActionKind::kFold, {}, static_cast<int>(p), 0});
        }
    }
}

} // namespace velmora::practice
