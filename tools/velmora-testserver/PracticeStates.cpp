#include "PracticeStates.h"

#include "SidePots.h"

#include "protocol/cards/CardCodes.h"

#include <algorithm>
#include <utility>

namespace velmora::testserver {

using Poker::CAnimationEvent;
using namespace practice;

namespace {

using Events = std::vector<CAnimationEvent>;

constexpr std::uint64_t kNoIndex = Poker::CClientGameStateBase::kNoSeat;

std::uint64_t indexOf(int seat)
{
    return seat == kNoSeat ? kNoIndex : static_cast<std::uint64_t>(seat);
}

vex::base::CStringUtf8 utf8(const std::string& text)
{
    return vex::base::CStringUtf8(text.data(), text.size());
}

CAnimationEvent seatEvent(std::int32_t type, int seat, Chips funds = 0, std::int32_t action = 0)
{
    CAnimationEvent e(type);
    e.m_seatIndex = static_cast<std::uint32_t>(seat);
    e.m_funds = funds;
    e.m_action = action;
    return e;
}

// The seats whose cards the show results may show: those that showed down in the hand.
std::vector<bool> shownSeats(const CPracticeTable& table)
{
    std::vector<bool> shown(table.seats().size(), false);
    for (const TableEvent& e : table.events())
        if (e.kind == EventKind::kShowdown)
            shown[static_cast<std::size_t>(e.seat)] = true;
    return shown;
}

void fillSeat(Poker::CClientSeat& out, const CPracticeTable::Seat& seat, bool dealing, bool showCards)
{
    out.m_playerId = seat.player;
    out.m_playerNick = utf8(seat.name);
    out.m_displayName = out.m_playerNick;
    out.m_entryCnt = 1;
    out.m_cashAmount = seat.stack;
    if (dealing) {
        out.m_betAmount = seat.bet;
        Poker::CCardsSet::CardList cards = seat.cards;
        if (!showCards)
            std::fill(cards.begin(), cards.end(), Poker::kHiddenCard);
        out.m_cards.setCards(std::move(cards));
        out.setFlag(Poker::CBaseSeat::fInDeal, seat.inHand);
        out.setFlag2(Poker::CBaseSeat::f2MadeFold, seat.inHand && seat.folded);
        out.setFlag2(Poker::CBaseSeat::f2AllIn, seat.live() && seat.stack == 0);
    }
    // Every seat travels complete: the client never has to fill one from an older state.
    out.markChanged();
}

// What the player to act may do, in the state's action fields (the viewer's turn only).
void fillChoices(Poker::CClientGameState& state, const CPracticeTable& table)
{
    const CPracticeTable::Choices c = table.choices();
    state.m_availableActions = {kActionFold, c.canCheck ? kActionCheck : kActionCall};
    state.m_callFunds = c.toCall;
    if (c.canRaise) {
        state.m_availableActions.insert(state.m_maxBet == 0 ? kActionBet : kActionRaise);
        state.m_availableActions.insert(kActionAllIn);
        state.m_minRaiseFunds = c.minRaiseTo;
        state.m_maxRaiseFunds = c.maxRaiseTo;
        state.m_stepFunds = 1;
    }
}

} // namespace

std::uint64_t practiceGameId(std::uint64_t tableId, std::uint64_t handNumber)
{
    return (tableId << 24) + handNumber;
}

Poker::CTableInfo practiceTableInfo(const CPracticeTable& table)
{
    const TableConfig& config = table.config();
    Poker::CTableInfo info;
    info.tableId = config.id;
    info.tournamentId = config.tournamentId;
    info.flags = Poker::CTableFlagsMixin::kPractice;
    info.gameType = config.gameType;
    info.name = utf8(config.name);
    info.smallBlind = config.smallBlind;
    info.bigBlind = config.bigBlind;
    info.potType = config.limit == Limit::kNoLimit ? 'U' : 'P';
    info.moneyType = kPracticeMoneyType;
    info.maxPlayers = static_cast<std::uint64_t>(config.seats);
    info.minBuyinAmount = config.minBuyIn;
    info.maxBuyinAmount = config.maxBuyIn;
    info.numPlayers = static_cast<std::uint64_t>(table.seatedCount());
    // A cash table's lobby record carries its buy-in range in the first two cash amounts.
    info.minCash = config.minBuyIn;
    info.maxCash = config.maxBuyIn;
    info.handsPlayed = static_cast<std::uint32_t>(table.handNumber());
    info.tableState = table.handInProgress() ? kDealing : kWaitStart;
    info.secPerMove = static_cast<std::uint32_t>(config.turnMillis / 1000);
    return info;
}

std::vector<Poker::CTablePlayerInfo> practiceSeatedPlayers(const CPracticeTable& table)
{
    std::vector<Poker::CTablePlayerInfo> players;
    for (std::size_t i = 0; i < table.seats().size(); ++i) {
        const CPracticeTable::Seat& seat = table.seats()[i];
        if (seat.empty())
            continue;
        Poker::CTablePlayerInfo player;
        player.playerId = seat.player;
        player.playerNick = utf8(seat.name);
        player.displayName = player.playerNick;
        player.cash = seat.stack + seat.committed;
        player.seatIdx = i;
        players.push_back(std::move(player));
    }
    return players;
}

Poker::CClientGameState practiceClientState(const CPracticeTable& table, std::int32_t tableState, PlayerId viewer,
                                            std::int64_t nowMillis)
{
    const TableConfig& config = table.config();
    const auto& seats = table.seats();
    const bool dealing = tableState != kWaitStart;
    Poker::CClientGameState state(seats.size());
    state.m_tableState = tableState;
    state.m_gameType = config.gameType;
    state.m_potType = config.limit == Limit::kNoLimit ? 'U' : 'P';
    state.m_SB = config.smallBlind;
    state.m_BB = config.bigBlind;
    state.m_tableId = config.id;
    state.m_gameId = dealing ? practiceGameId(config.id, table.handNumber()) : 0;
    state.m_dealerIdx = indexOf(table.button());
    state.m_clientIdx = indexOf(table.seatOf(viewer));
    state.m_secPerMove = static_cast<double>(config.turnMillis) / 1000.0;
    const std::vector<bool> shown = tableState == kShowResults ? shownSeats(table) : std::vector<bool>(seats.size());

    std::vector<Chips> inPot;
    std::vector<bool> live;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const CPracticeTable::Seat& seat = seats[i];
        if (!seat.empty())
            fillSeat(state.m_seats[i], seat, dealing, shown[i] || static_cast<int>(i) == table.seatOf(viewer));
        else
            state.m_seats[i].markChanged();
        inPot.push_back(seat.committed - seat.bet);
        live.push_back(seat.live());
        state.m_maxBet = std::max(state.m_maxBet, dealing ? seat.bet : 0);
    }
    if (tableState == kDealing) {
        state.m_desk.m_boardCards = table.board();
        state.m_roundN = static_cast<std::uint32_t>(table.street());
        state.m_activeIdx = indexOf(table.toAct());
        state.m_secRemains = std::max<double>(0.0, static_cast<double>(table.deadline() - nowMillis) / 1000.0);
        state.m_sidePots.clear();
        for (const Pot& pot : buildPots(inPot, live)) {
            state.m_sidePots.push_back(pot.amount);
            state.m_desk.m_pot += pot.amount;
        }
        if (state.m_sidePots.empty())
            state.m_sidePots.push_back(0);
        if (state.m_activeIdx != kNoIndex && state.m_activeIdx == state.m_clientIdx)
            fillChoices(state, table);
    } else if (tableState == kShowResults) {
        state.m_desk.m_boardCards = table.board();
        // The pot the hand was played for (what its winners shared), which the client's hand
        // summary starts from.
        for (const TableEvent& e : table.events())
            if (e.kind == EventKind::kPotWon)
                state.m_desk.m_pot += e.amount;
        for (std::size_t i = 0; i < seats.size(); ++i)
            if (shown[i] && table.board().size() >= 3)
                state.m_seats[i].setHighCombinationName(0, table.ranker().best(seats[i].cards, table.board()).description());
    }
    return state;
}

ClosingEvents splitClosingEvents(const std::vector<Poker::CAnimationEvent>& events)
{
    constexpr Poker::Funds kShowDownPauseMillis = 500;
    const auto isResult = [](const Poker::CAnimationEvent& e) {
        return (e.m_type == Poker::CAnimationEvent::atPlayerAction && e.m_action == kActionShowCards) ||
               e.m_type == Poker::CAnimationEvent::atPotToPlayer;
    };
    const auto results = std::find_if(events.begin(), events.end(), isResult);
    ClosingEvents closing{{events.begin(), results}, {results, events.end()}};
    closing.showDown.push_back(Poker::CAnimationEvent::makePauseEvent(kShowDownPauseMillis));
    return closing;
}

Poker::CClientGameState practiceShowDownState(const CPracticeTable& table, PlayerId viewer, std::int64_t nowMillis)
{
    // As the last betting state: only the viewer's own cards; the results turn the others.
    Poker::CClientGameState state = practiceClientState(table, kDealing, viewer, nowMillis);
    state.m_tableState = kShowDown;
    state.m_desk.m_pot = 0;
    state.m_sidePots.assign(1, 0);
    for (const TableEvent& e : table.events()) {
        if (e.kind != EventKind::kPotWon && e.kind != EventKind::kUncalled)
            continue;
        const auto pot = static_cast<std::size_t>(e.kind == EventKind::kPotWon ? std::max(e.pot, 0) : 0);
        if (state.m_sidePots.size() <= pot)
            state.m_sidePots.resize(pot + 1, 0);
        state.m_sidePots[pot] += e.amount;
        state.m_desk.m_pot += e.amount;
    }
    return state;
}

// --- the narrator ---------------------------------------------------------------------------------

void CHandNarrator::start(const CPracticeTable& table)
{
    m_hand = table.handNumber();
    m_told = 0;
    m_bets.assign(table.seats().size(), 0);
    m_roundBet = 0;
    m_blinds = 0;
    m_timedOut = false;
    m_ended = false;
    m_active = kNoSeat;
}

void CHandNarrator::collectBets(Events& out)
{
    if (std::all_of(m_bets.begin(), m_bets.end(), [](Chips bet) { return bet == 0; }))
        return;
    out.emplace_back(CAnimationEvent::atBetsToPot);
    std::fill(m_bets.begin(), m_bets.end(), 0);
    m_roundBet = 0;
}

std::vector<CAnimationEvent> CHandNarrator::narrate(const CPracticeTable& table)
{
    Events out;
    m_ended = false;
    if (table.handNumber() == 0)
        return out;
    if (table.handNumber() != m_hand)
        start(table);
    const auto& events = table.events();
    while (m_told < events.size()) {
        if (events[m_told].kind == EventKind::kHoleCards) {
            std::size_t last = m_told;
            while (last < events.size() && events[last].kind == EventKind::kHoleCards)
                ++last;
            dealHoleCards(table, m_told, last, out);
            m_told = last;
            continue;
        }
        narrateOne(table, events[m_told++], out);
    }
    // The turn passes on: say whose it is now.
    const int active = table.handInProgress() ? table.toAct() : kNoSeat;
    if (active != m_active && active != kNoSeat)
        out.push_back(seatEvent(CAnimationEvent::atChangeActive, active));
    m_active = active;
    return out;
}

void CHandNarrator::dealHoleCards(const CPracticeTable& table, std::size_t first, std::size_t last, Events& out)
{
    // One card a seat a round, from the button's left, as the engine dealt them.
    const int n = static_cast<int>(table.seats().size());
    std::vector<int> cardsOf(table.seats().size(), 0);
    std::size_t most = 0;
    for (std::size_t k = first; k < last; ++k) {
        const TableEvent& e = table.events()[k];
        cardsOf[static_cast<std::size_t>(e.seat)] = static_cast<int>(e.cards.size());
        most = std::max(most, e.cards.size());
    }
    for (std::size_t round = 0; round < most; ++round)
        for (int k = 1; k <= n; ++k) {
            const int seat = (table.button() + k) % n;
            if (static_cast<std::size_t>(cardsOf[static_cast<std::size_t>(seat)]) > round)
                out.push_back(seatEvent(CAnimationEvent::atCardToPlayer, seat));
        }
}

void CHandNarrator::narrateOne(const CPracticeTable& table, const TableEvent& e, Events& out)
{
    const auto seat = static_cast<std::size_t>(std::max(e.seat, 0));
    switch (e.kind) {
    case EventKind::kHandStart: out.push_back(seatEvent(CAnimationEvent::atChangeDealer, table.button())); break;
    case EventKind::kBlind: {
        const Chips put = e.amount - m_bets[seat];
        out.push_back(seatEvent(CAnimationEvent::atPlayerAction, e.seat, put,
                                m_blinds++ == 0 ? kActionSmallBlind : kActionBigBlind));
        out.push_back(seatEvent(CAnimationEvent::atChangeBet, e.seat, put));
        m_bets[seat] = e.amount;
        m_roundBet = std::max(m_roundBet, e.amount);
        break;
    }
    case EventKind::kTimedOut: m_timedOut = true; break;
    case EventKind::kAction: {
        const Chips put = e.amount - m_bets[seat];
        static constexpr int kValues[] = {kActionFold, kActionCheck, kActionCall, kActionRaise};
        int value = kValues[static_cast<int>(e.action)];
        if (e.action == ActionKind::kRaise && m_roundBet == 0)
            value = kActionBet;
        CAnimationEvent action = seatEvent(CAnimationEvent::atPlayerAction, e.seat, put, value);
        if (std::exchange(m_timedOut, false))
            action.m_highCMnemoU = "TO";
        out.push_back(std::move(action));
        if (put > 0)
            out.push_back(seatEvent(CAnimationEvent::atChangeBet, e.seat, put));
        m_bets[seat] = e.amount;
        m_roundBet = std::max(m_roundBet, e.amount);
        break;
    }
    case EventKind::kBoard:
        collectBets(out);
        for (std::size_t i = 0; i < e.cards.size(); ++i)
            out.emplace_back(CAnimationEvent::atCardToTable); // row 0: the main board
        break;
    case EventKind::kUncalled:
        collectBets(out);
        out.push_back(CAnimationEvent::makePotToPlayerEvent(static_cast<std::uint32_t>(e.seat), e.amount, 0, 0, true));
        out.push_back(seatEvent(CAnimationEvent::atPotToCash, e.seat, e.amount));
        out.back().m_extraFunds = e.amount;
        out.back().m_highCMnemoU = "UB";
        break;
    case EventKind::kShowdown:
        collectBets(out);
        out.push_back(seatEvent(CAnimationEvent::atPlayerAction, e.seat, 0, kActionShowCards));
        break;
    case EventKind::kPotWon:
        collectBets(out);
        out.push_back(CAnimationEvent::makePotToPlayerEvent(static_cast<std::uint32_t>(e.seat), e.amount, e.pot, 0, false));
        out.push_back(seatEvent(CAnimationEvent::atPlayerWon, e.seat, e.amount, e.pot));
        out.push_back(seatEvent(CAnimationEvent::atPotToCash, e.seat, e.amount));
        out.back().m_extraFunds = e.amount;
        break;
    case EventKind::kHandEnd:
        collectBets(out);
        m_ended = true;
        break;
    case EventKind::kHoleCards: break; // dealt in rounds by dealHoleCards
    }
}

} // namespace velmora::testserver
