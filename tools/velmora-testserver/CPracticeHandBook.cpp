#include "CPracticeHandBook.h"

#include "PracticeStates.h"

#include "base/CDateTime.h"

#include <algorithm>

namespace velmora::testserver {

using namespace practice;

CPracticeHandBook::Hand* CPracticeHandBook::open(const CPracticeTable& table, std::uint64_t gameId)
{
    const auto known = m_hands.find(gameId);
    if (known != m_hands.end())
        return known->second.get();
    auto hand = std::make_unique<Hand>();
    hand->gameId = gameId;
    hand->table = practiceTableInfo(table);
    hand->start = vex::base::CDateTime::now().text();
    const auto& seats = table.seats();
    for (std::size_t i = 0; i < seats.size(); ++i)
        if (seats[i].inHand && !seats[i].bot)
            hand->parts[seats[i].player].seat = static_cast<int>(i);
    if (hand->parts.empty())
        return nullptr; // bots only: nobody will ask
    Hand* result = hand.get();
    m_hands.emplace(gameId, std::move(hand));
    m_order.push_back(gameId);
    while (m_order.size() > m_capacity) {
        m_hands.erase(m_order.front());
        m_order.pop_front();
    }
    return result;
}

void CPracticeHandBook::close(Hand& hand, const CPracticeTable& table)
{
    hand.end = vex::base::CDateTime::now().text();
    hand.board = table.board();
    const auto& seats = table.seats();
    for (auto& [player, part] : hand.parts)
        if (part.seat != kNoSeat && static_cast<std::size_t>(part.seat) < seats.size())
            part.cards = seats[static_cast<std::size_t>(part.seat)].cards;
    for (const TableEvent& e : table.events()) {
        if (e.kind != EventKind::kPotWon || e.seat == kNoSeat)
            continue;
        hand.pot += e.amount;
        const CPracticeTable::Seat& seat = seats[static_cast<std::size_t>(e.seat)];
        const vex::base::CStringUtf8 name(seat.name.data(), seat.name.size());
        if (std::find(hand.winners.begin(), hand.winners.end(), name) == hand.winners.end())
            hand.winners.push_back(name);
        for (auto& [player, part] : hand.parts)
            if (part.seat == e.seat)
                part.won += e.amount;
    }
}

void CPracticeHandBook::record(const CPracticeTable& table, std::int32_t tableState, const Events& events,
                               std::int64_t nowMillis)
{
    if (tableState == kWaitStart || table.handNumber() == 0)
        return;
    Hand* hand = open(table, practiceGameId(table.config().id, table.handNumber()));
    if (!hand || hand->finished())
        return;
    // The hand's steps as its players were sent them (the results follow a show-down state).
    const ClosingEvents closing = tableState == kShowResults ? splitClosingEvents(events) : ClosingEvents{};
    for (auto& [player, part] : hand->parts) {
        if (tableState == kShowResults) {
            part.steps.push_back({practiceShowDownState(table, player, nowMillis), closing.showDown});
            part.steps.push_back({practiceClientState(table, tableState, player, nowMillis), closing.results});
        } else {
            part.steps.push_back({practiceClientState(table, tableState, player, nowMillis), events});
        }
    }
    if (tableState == kShowResults)
        close(*hand, table);
}

const CPracticeHandBook::Hand* CPracticeHandBook::find(std::uint64_t gameId) const
{
    const auto it = m_hands.find(gameId);
    return it == m_hands.end() ? nullptr : it->second.get();
}

std::vector<const CPracticeHandBook::Hand*> CPracticeHandBook::handsOf(PlayerId player, std::uint64_t tableId) const
{
    std::vector<const Hand*> hands;
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        const Hand& hand = *m_hands.at(*it);
        if ((tableId == 0 || hand.table.tableId == tableId) && hand.parts.count(player) != 0)
            hands.push_back(&hand);
    }
    return hands;
}

} // namespace velmora::testserver
