#pragma once

// A 9-seat hold'em hand as the server sends it: about 40 game-state messages, each the
// state after a step and the hand events that lead to it, written at protocol 676 (the
// events behind a var-uint count). Shared by the replay test and the replay benchmark.

#include "protocol/gamestates/CClientGameState.h"
#include "protocol/records/CAnimationEvent.h"
#include "protocol/serialization/Codecs.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Poker::test {

inline constexpr std::uint32_t kVersion = 676;
inline constexpr int kSeats = 9;
inline constexpr std::size_t kClient = 4;
using Events = CClientGameStateBase::Events;

class HandScript {
public:
    HandScript() : m_truth(kSeats)
    {
        m_truth.m_gameType = 'H';
        m_truth.m_potType = 'U';
        m_truth.m_SB = 50;
        m_truth.m_BB = 100;
        m_truth.m_gameId = 987654321;
        m_truth.m_tableId = 5555;
        m_truth.m_clientIdx = kClient;
        for (int i = 0; i < kSeats; ++i) {
            CClientSeat& s = m_truth.m_seats[static_cast<std::size_t>(i)];
            s.m_playerId = 5000 + static_cast<std::uint64_t>(i);
            s.m_playerNick = ("player" + std::to_string(i)).c_str();
            s.m_displayName = s.m_playerNick;
            s.m_cashAmount = 10000;
            s.m_entryCnt = 1;
            s.m_flags = CBaseSeat::fInDeal | CBaseSeat::fChanged;
        }
    }

    // One message: the events, then the state they lead to, written as the server would.
    void step(Events events, const std::function<void(CClientGameState&)>& change)
    {
        // After the first message a seat travels only when it changed.
        if (!m_messages.empty())
            for (auto& s : m_truth.m_seats)
                s.m_flags &= ~std::uint32_t{CBaseSeat::fChanged};
        change(m_truth);
        COutStream out(static_cast<int>(kVersion));
        m_truth.write(out);
        codec::VarUInt<std::uint32_t>::write(out, static_cast<std::uint32_t>(events.size()));
        for (const auto& e : events)
            e.write(out);
        m_messages.emplace_back(out.bytes());
    }

    void bet(std::size_t seat, Funds amount)
    {
        step({CAnimationEvent::makeChangeBetEvent(static_cast<std::uint32_t>(seat), amount)},
             [&](CClientGameState& g) {
                 g.m_seats[seat].moveCashToBet(amount);
                 g.m_activeIdx = (seat + 1) % kSeats;
                 g.m_maxBet = std::max(g.m_maxBet, g.m_seats[seat].m_betAmount);
             });
    }

    void collect()
    {
        step({CAnimationEvent(CAnimationEvent::atBetsToPot)}, [](CClientGameState& g) {
            for (auto& s : g.m_seats) {
                if (s.m_betAmount == 0)
                    continue;
                g.m_desk.m_pot += s.m_betAmount;
                g.m_sidePots[0] += s.m_betAmount;
                s.clearBet();
            }
            g.m_maxBet = 0;
        });
    }

    void board(std::vector<int> cards)
    {
        Events events;
        // The action of a card to the table names the row: 0 is the main board.
        events.assign(cards.size(), CAnimationEvent(CAnimationEvent::atCardToTable));
        step(events, [&](CClientGameState& g) {
            for (int c : cards)
                g.m_desk.m_boardCards.push_back(c);
            ++g.m_roundN;
        });
    }

    const std::vector<std::string>& messages() const { return m_messages; }
    const CClientGameState& truth() const { return m_truth; }

private:
    CClientGameState m_truth;
    std::vector<std::string> m_messages;
};

inline std::vector<std::string> holdemHand()
{
    HandScript h;
    h.step({CAnimationEvent::makeChangeDealerEvent(0)}, [](CClientGameState& g) { g.m_dealerIdx = 0; });
    h.bet(1, 50);
    h.bet(2, 100);
    // Two hole cards to every seat; only the client's are known.
    Events deal;
    for (int round = 0; round < 2; ++round)
        for (std::uint32_t seat = 0; seat < kSeats; ++seat)
            deal.push_back(CAnimationEvent::makeCardToPlayerEvent(seat));
    h.step(deal, [](CClientGameState& g) {
        for (std::size_t seat = 0; seat < kSeats; ++seat)
            g.m_seats[seat].setCards(seat == kClient ? CCardsSet({48, 49}) : CCardsSet({-1, -1}));
    });
    for (std::size_t seat = 3; seat < kSeats; ++seat)
        h.bet(seat, 100);
    h.bet(0, 100);
    h.bet(1, 50);
    h.collect();
    h.board({0, 21, 34});
    for (std::size_t seat = 1; seat < kSeats; ++seat)
        h.bet(seat, seat % 3 == 0 ? 200 : 0);
    h.collect();
    h.board({40});
    for (std::size_t seat = 1; seat < 6; ++seat)
        h.bet(seat, 300);
    h.collect();
    h.board({51});
    for (std::size_t seat = 1; seat < 5; ++seat)
        h.bet(seat, 0);
    h.bet(kClient, 400);
    h.bet(1, 400);
    h.collect();
    auto showdown = CAnimationEvent(CAnimationEvent::atPlayerAction);
    showdown.m_seatIndex = kClient;
    showdown.m_action = 10;
    h.step({showdown}, [](CClientGameState& g) { g.m_seats[kClient].setHighCombinationName(0, "a pair of Aces"); });
    const Funds pot = h.truth().m_desk.m_pot;
    auto toCash = CAnimationEvent(12);
    toCash.m_seatIndex = kClient;
    toCash.m_funds = pot;
    toCash.m_extraFunds = pot;
    h.step({CAnimationEvent::makePotToPlayerEvent(kClient, pot, 0, 0, false), toCash}, [&](CClientGameState& g) {
        g.m_seats[kClient].addCash(pot);
        g.m_desk.m_pot = 0;
        g.m_sidePots[0] = 0;
    });
    return h.messages();
}


// One message read back: the state and its events.
inline void readHandMessage(const std::string& message, CClientGameState& state, CClientGameStateBase::Events& events)
{
    CInStream in(message.data(), static_cast<int>(message.size()), static_cast<int>(kVersion));
    state.read(in);
    std::uint32_t count = 0;
    codec::VarUInt<std::uint32_t>::read(in, count);
    events.resize(count);
    for (auto& e : events)
        e.read(in);
}

} // namespace Poker::test
