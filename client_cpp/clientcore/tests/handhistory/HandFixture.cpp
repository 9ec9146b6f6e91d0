#include "HandFixture.h"

#include <fstream>
#include <iterator>

namespace hhtest {

namespace {

constexpr std::uint64_t kTableId = 48211;

bool movesChips(std::int32_t code) { return code == kCall || code == kSmallBlind || code == kBigBlind || code == kBet || code == kRaise; }

// Card codes: rank * 4 + suit, ranks 2..A as 0..12, suits c d h s as 0..3.
constexpr int cardCode(int rank, char suit)
{
    const int s = suit == 'c' ? 0 : suit == 'd' ? 1 : suit == 'h' ? 2 : 3;
    return (rank - 2) * 4 + s;
}
constexpr int kAce = 14, kKing = 13, kQueen = 12, kJack = 11;

} // namespace

HandBuilder::HandBuilder(std::uint64_t gameId, const std::vector<Player>& players, std::size_t seats,
                         std::size_t dealer, std::size_t client)
    : m_state(seats)
{
    m_state.m_gameId = gameId;
    m_state.m_tableId = kTableId;
    m_state.m_gameType = 'H';
    m_state.m_potType = 'U';
    m_state.m_tableState = 1;
    m_state.m_dealerIdx = dealer;
    m_state.m_clientIdx = client;
    for (std::size_t i = 0; i < players.size(); ++i) {
        CClientSeat& seat = m_state.m_seats[i];
        seat.m_playerId = players[i].id;
        seat.m_playerNick = players[i].nick.c_str();
        seat.m_cashAmount = players[i].cash;
        seat.m_flags = CBaseSeat::fInDeal;
    }
}

void HandBuilder::act(std::size_t seat, std::int32_t code, Funds amount)
{
    CAnimationEvent action(CAnimationEvent::atPlayerAction);
    action.m_seatIndex = static_cast<std::uint32_t>(seat);
    action.m_action = code;
    action.m_funds = amount;
    m_pending.push_back(action);
    if (!movesChips(code) || amount <= 0)
        return;
    m_pending.push_back(CAnimationEvent::makeChangeBetEvent(static_cast<std::uint32_t>(seat), amount));
    CClientSeat& s = m_state.m_seats[seat];
    s.m_cashAmount -= amount;
    s.m_betAmount += amount;
    if (s.m_cashAmount == 0)
        s.m_flags2 |= CBaseSeat::f2AllIn;
}

void HandBuilder::collect(std::vector<Funds> sidePots)
{
    for (std::size_t i = 0; i < m_state.m_seats.size(); ++i) {
        m_state.m_desk.m_pot += m_state.m_seats[i].m_betAmount;
        m_state.m_seats[i].m_betAmount = 0;
    }
    m_state.m_sidePots = sidePots.empty() ? std::vector<Funds>{m_state.m_desk.m_pot} : std::move(sidePots);
    ++m_state.m_roundN;
}

void HandBuilder::deal(std::size_t seat, std::vector<int> cards)
{
    m_state.m_seats[seat].m_cards = CCardsSet(std::move(cards));
}

void HandBuilder::board(std::vector<int> cards) { m_state.m_desk.m_boardCards = std::move(cards); }

void HandBuilder::award(std::size_t seat, Funds amount, std::int32_t pot, bool uncalled)
{
    CAnimationEvent e = CAnimationEvent::makePotToPlayerEvent(static_cast<std::uint32_t>(seat), amount, pot, 0, uncalled);
    m_pending.push_back(e);
    m_state.m_seats[seat].m_cashAmount += amount;
}

void HandBuilder::commit()
{
    m_stored.emplace_back(m_pending, m_state);
    m_pending.clear();
}

void HandBuilder::feed(cdm::CGamesStore& store, std::size_t end, std::size_t begin) const
{
    for (std::size_t i = begin; i < m_stored.size() && i < end; ++i) {
        const auto& [events, state] = m_stored[i];
        CClientGameState copy = state;
        store.addReceivedState(events, copy);
    }
}

cdm::CGameInfo TestContext::gameInfo(std::uint64_t gameId)
{
    cdm::CGameInfo info = m_store.getGameInfo(gameId);
    const auto start = starts.find(gameId);
    if (start != starts.end())
        info.m_start = vex::base::CDateTime(start->second.c_str());
    return info;
}

CCurrencyInfo TestContext::currencyInfo(std::int32_t moneyType) const
{
    CCurrencyInfo info;
    info.moneyType = moneyType;
    info.precision = 2;
    info.precisionForShow = 2;
    info.digitGroupSeparator = ",";
    info.digitGroupingType = '3';
    return info;
}

CTableInfoPermanent sunsetTable()
{
    CTableInfoPermanent table;
    table.tableId = kTableId;
    table.name = "Sunset 6";
    table.gameType = 'H';
    table.potType = 'U';
    table.moneyType = 'R';
    table.smallBlind = 50;
    table.bigBlind = 100;
    table.maxPlayers = 4;
    return table;
}

HandBuilder goldenFirstHand(std::uint64_t gameId)
{
    HandBuilder h(gameId, {{"Alice", 1001, 20000}, {"Bob", 1002, 5000}, {"Carol", 1003, 300000}}, 4, 0, 2);
    const int hidden = -1;
    h.commit(); // the clean start of the hand
    h.act(1, kSmallBlind, 50);
    h.act(2, kBigBlind, 100);
    h.deal(0, {hidden, hidden});
    h.deal(1, {hidden, hidden});
    h.deal(2, {cardCode(kKing, 'h'), cardCode(kKing, 'd')});
    h.commit();
    h.act(0, kRaise, 300);
    h.act(1, kCall, 250);
    h.act(2, kCall, 200);
    h.collect();
    h.commit();
    h.board({cardCode(kAce, 'h'), cardCode(7, 'd'), cardCode(2, 'c')});
    h.commit();
    h.act(1, kBet, 4700);
    h.act(2, kCall, 4700);
    h.act(0, kCall, 4700);
    h.collect({15000});
    h.commit();
    h.board({cardCode(kAce, 'h'), cardCode(7, 'd'), cardCode(2, 'c'), cardCode(kKing, 's')});
    h.commit();
    h.act(2, kBet, 5000);
    h.act(0, kCall, 5000);
    h.collect({15000, 10000});
    h.commit();
    h.board({cardCode(kAce, 'h'), cardCode(7, 'd'), cardCode(2, 'c'), cardCode(kKing, 's'), cardCode(3, 'h')});
    h.commit();
    h.act(2, kCheck);
    h.act(0, kCheck);
    h.commit();
    // Show-down: the rake comes off the pots.
    h.setTableState(2);
    h.state().m_desk.m_pot = 24850;
    h.state().m_desk.m_rake = 150;
    h.state().m_sidePots = {14900, 9950};
    h.state().m_rakes = {100, 50};
    h.commit();
    h.act(2, kShow);
    h.act(0, kMuck);
    h.act(1, kShow);
    h.deal(1, {cardCode(kAce, 'd'), cardCode(kAce, 's')});
    h.commit();
    h.setTableState(3);
    h.award(1, 14900, 0);
    h.award(2, 9950, 1);
    h.state().m_desk.m_pot = 0;
    h.commit();
    return h;
}

HandBuilder goldenSecondHand()
{
    HandBuilder h(777002, {{"Alice", 1001, 10000}, {"Bob", 1002, 14900}, {"Carol", 1003, 299950}}, 4, 1, 2);
    const int hidden = -1;
    h.commit();
    h.act(2, kSmallBlind, 50);
    h.act(0, kBigBlind, 100);
    h.deal(0, {hidden, hidden});
    h.deal(1, {hidden, hidden});
    h.deal(2, {cardCode(kQueen, 's'), cardCode(kJack, 'c')});
    h.commit();
    h.act(1, kFold);
    h.act(2, kFold);
    h.collect();
    h.commit();
    h.setTableState(2);
    h.commit();
    h.setTableState(3);
    h.award(0, 50, 0, true);
    h.award(0, 100, 0);
    h.state().m_desk.m_pot = 0;
    h.commit();
    return h;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace hhtest
