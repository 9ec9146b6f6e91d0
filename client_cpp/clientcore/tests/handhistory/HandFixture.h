#pragma once

// Scripted hold'em hands fed into a games store the way the data model stores received game
// states, and a context that answers for the data model around the writer.
#include "cdm/games/CGamesStore.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/notifications/CNotificationQueue.h"
#include "clientcore/handhistory/IHandHistoryContext.h"
#include "protocol/gamestates/CClientGameState.h"
#include "protocol/records/CTableInfoPermanent.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace hhtest {

using namespace Poker;

struct Player {
    std::string nick;
    std::uint64_t id;
    Funds cash;
};

// Action and event codes as the server sends them.
enum : std::int32_t {
    kFold = 1,
    kCheck = 2,
    kCall = 3,
    kSmallBlind = 6,
    kBigBlind = 7,
    kBet = 8,
    kRaise = 9,
    kShow = 10,
    kMuck = 11,
    kSitOut = 13,
};

// Builds one hand as the sequence of stored states, each with the events that led to it.
class HandBuilder {
public:
    // Players take seats 0, 1, ... of a table with `seats` seats; `client` is the player's own seat.
    HandBuilder(std::uint64_t gameId, const std::vector<Player>& players, std::size_t seats, std::size_t dealer,
                std::size_t client);

    CClientGameState& state() { return m_state; }
    // A player's action; a chip-moving action also moves `amount` from stack to bet.
    void act(std::size_t seat, std::int32_t code, Funds amount = 0);
    // Every seat's bet into the pot (and the side pots as given).
    void collect(std::vector<Funds> sidePots = {});
    void deal(std::size_t seat, std::vector<int> cards);
    void board(std::vector<int> cards);
    void award(std::size_t seat, Funds amount, std::int32_t pot, bool uncalled = false);
    void setTableState(std::int32_t tableState) { m_state.m_tableState = tableState; }
    // Stores the state with the events since the last commit.
    void commit();

    // Stores the states [begin, end) (all by default) as the data model stores received ones.
    void feed(cdm::CGamesStore& store, std::size_t end = SIZE_MAX, std::size_t begin = 0) const;
    std::size_t stateCount() const { return m_stored.size(); }
    // A stored state and the events that led to it, to change a scripted hand.
    std::pair<cdm::CGamesStore::Events, CClientGameState>& stored(std::size_t i) { return m_stored.at(i); }
    std::uint64_t gameId() const { return m_state.m_gameId; }

private:
    CClientGameState m_state;
    cdm::CGamesStore::Events m_pending;
    std::vector<std::pair<cdm::CGamesStore::Events, CClientGameState>> m_stored;
};

class TestContext : public Poker::cc::IHandHistoryContext {
public:
    TestContext() : m_store(m_queue, m_links, 50000) {}

    cdm::CGamesStore& games() override { return m_store; }
    cdm::CGameInfo gameInfo(std::uint64_t gameId) override;
    CCurrencyInfo currencyInfo(std::int32_t moneyType) const override;
    vex::base::CStringUtf8 utcNow() const override { return now; }
    std::vector<CPlayerInTournamentInfo> tournamentPlayers(std::uint64_t) const override { return players; }
    std::vector<std::uint64_t> playerTableIds(std::uint64_t) const override { return tableIds; }

    std::vector<CPlayerInTournamentInfo> players;
    std::vector<std::uint64_t> tableIds;

    std::map<std::uint64_t, std::string> starts; // start time per game id
    vex::base::CStringUtf8 now = "2026-03-07 09:10:00";

private:
    cdm::CNotificationQueue m_queue;
    cdm::IGamesStoreLinks m_links;
    cdm::CGamesStore m_store;
};

// The cash table of the scripted hands: "Sunset 6", no-limit hold'em, 0.50/1 real money, 4 seats.
CTableInfoPermanent sunsetTable();

// The two hands of the golden file (see data/golden-two-hands.txt).
HandBuilder goldenFirstHand(std::uint64_t gameId = 777001);
HandBuilder goldenSecondHand();

std::string readFile(const std::string& path);

} // namespace hhtest
