// The practice tables spoken to with the protocol's own messages over loopback: the lobby, the
// buy-in against the account, hands dealt to people and bots, the checks on actions, the cards
// each player may see, time-outs, leaving and coming back.
#include "CAccountBook.h"
#include "CTestServer.h"
#include "LoopbackClient.h"
#include "PracticeStates.h"

#include "protocol/gamestates/CClientGameState.h"
#include "protocol/records/CAnimationEvent.h"
#include "protocol/records/CCashInfo.h"
#include "protocol/records/CTableInfo.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace velmora::testserver {
namespace {

using Poker::CAnimationEvent;
using Poker::CClientGameState;
using Poker::CMessage;
using Poker::CVHolder;
using vex::base::CStringUtf8;

constexpr std::uint64_t kDuel = 11; // heads-up against one bot
constexpr std::uint64_t kTrio = 12; // three seats, no bots
constexpr std::uint64_t kReef = 21; // Omaha with two bots

const char* const kLobby = R"({"botNames": ["Ash", "Birch"], "tables": [
  {"id": 11, "name": "Duel", "game": "holdem", "limit": "no-limit", "smallBlind": 1, "bigBlind": 2, "seats": 2,
   "minBuyIn": 40, "maxBuyIn": 200, "turnSeconds": 20, "bots": 1},
  {"id": 12, "name": "Trio", "game": "holdem", "limit": "no-limit", "smallBlind": 1, "bigBlind": 2, "seats": 3,
   "minBuyIn": 40, "maxBuyIn": 200, "turnSeconds": 20, "bots": 0},
  {"id": 21, "name": "Reef", "game": "omaha", "limit": "pot-limit", "smallBlind": 5, "bigBlind": 10, "seats": 6,
   "minBuyIn": 200, "maxBuyIn": 1000, "turnSeconds": 20, "bots": 2}]})";

constexpr std::int64_t kStartChips = 1000000;

const QJsonArray& accounts()
{
    static const QJsonArray made = [] {
    QJsonArray list;
    int id = 1001;
    for (const char* login : {"alice", "bob", "carol"})
        list.append(QJsonObject{
            {"login", login},
            {"playerId", id++},
            {"password", CStoredSecret::make(QByteArray(login) + "-pass", 1000).toJson()},
            {"balances", QJsonArray{QJsonObject{{"moneyType", "P"}, {"amount", static_cast<qint64>(kStartChips)}}}}});
    return list;
    }();
    return made;
}

CServerOptions practiceOptions(std::int64_t turnMillis = 0)
{
    CServerOptions options;
    options.script = QJsonObject{{"session", QJsonObject{{"accounts", accounts()}}}};
    CPracticeOptions practice;
    practice.lobbyJson = kLobby;
    practice.botMillis = 5;
    practice.betweenHandsMillis = 300;
    practice.varyBots = false;
    practice.tickMillis = 5;
    practice.turnMillis = turnMillis;
    options.practice = practice;
    return options;
}

const CClientGameState& stateOf(const CMessage& message)
{
    return message.fieldHolder<Poker::CSelfHolder<CClientGameState>>("gameState")->value();
}

const std::vector<CAnimationEvent>& eventsOf(const CMessage& message)
{
    return message.fieldHolder<Poker::CVecHolder<CAnimationEvent>>("events")->elements();
}

std::uint64_t answerId(const CMessage& message)
{
    return message.type().hasField("srcMsgId") ? message.fieldHolder<Poker::CIdHolder>("srcMsgId")->value() : 0;
}

// A logged-in player on its own connection.
struct Player {
    Player(std::uint16_t port, const char* login)
    {
        client.connect(port);
        EXPECT_NE(client.waitFor("ServerVersion"), nullptr);
        client.login(login, (std::string(login) + "-pass").c_str());
        const auto result = client.waitFor("LoginResult");
        EXPECT_TRUE(result && result->fieldHolder<CVHolder<int>>("resultCode")->value() == 2) << login;
    }

    // Sends a request and waits for its answer.
    std::shared_ptr<CMessage> ask(const char* type, const std::function<void(CMessage&)>& fill)
    {
        const auto request = client.send(type, fill);
        std::shared_ptr<CMessage> answer;
        client.runUntil([&] {
            for (const auto& m : client.received)
                if (answerId(*m) == request->id())
                    answer = m;
            return answer != nullptr;
        });
        return answer;
    }
    std::shared_ptr<CMessage> sitDown(std::uint64_t table, int seat, std::int64_t cash)
    {
        return ask("SitDown", [&](CMessage& m) {
            m.fieldHolder<Poker::CIdHolder>("tableId")->set(table);
            m.fieldHolder<CVHolder<int>>("seatIdx")->set(seat);
            m.fieldHolder<CVHolder<std::int64_t>>("cash")->set(cash);
            m.fieldHolder<CVHolder<unsigned>>("entryCnt")->set(1);
        });
    }
    std::shared_ptr<CMessage> play(std::uint64_t table, int action, std::int64_t funds = 0)
    {
        return ask("PlayEx", [&](CMessage& m) {
            m.fieldHolder<Poker::CIdHolder>("tableId")->set(table);
            m.fieldHolder<CVHolder<int>>("action")->set(action);
            m.fieldHolder<CVHolder<std::int64_t>>("funds")->set(funds);
        });
    }
    std::shared_ptr<CMessage> onTable(const char* type, std::uint64_t table)
    {
        return ask(type, [&](CMessage& m) { m.fieldHolder<Poker::CIdHolder>("tableId")->set(table); });
    }
    std::vector<std::shared_ptr<CMessage>> states(std::uint64_t table) const
    {
        std::vector<std::shared_ptr<CMessage>> found;
        for (const auto& m : client.received)
            if (m->typeName() == "GameState" && stateOf(*m).m_tableId == table)
                found.push_back(m);
        return found;
    }
    std::int64_t chips() const
    {
        const auto update = client.last("BalancesUpdate");
        return update ? update->fieldHolder<Poker::CVecHolder<Poker::CCashInfo>>("cashInfoList")->elements().at(0).ma : -1;
    }

    Client client;
    std::size_t seen = 0; // received messages already looked at by play()
};

int resultCode(const std::shared_ptr<CMessage>& answer)
{
    return answer && answer->typeName() == "Result" ? answer->fieldHolder<CVHolder<int>>("resultCode")->value() : -1;
}

std::string resultText(const std::shared_ptr<CMessage>& answer)
{
    return answer ? answer->fieldHolder<CVHolder<CStringUtf8>>("text")->value().c_str() : "";
}

bool myTurn(const CClientGameState& state)
{
    return state.m_tableState == kDealing && state.m_clientIdx != 255 && state.m_activeIdx == state.m_clientIdx;
}

// Every player checks or calls at each turn the states show, until `done` or the time is up.
bool playPassively(const std::vector<Player*>& players, const std::function<bool()>& done, int timeoutMs = 15000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        for (Player* p : players) {
            p->client.model.runPass();
            p->client.model.takeNotifications();
            for (; p->seen < p->client.received.size(); ++p->seen) {
                const CMessage& m = *p->client.received[p->seen];
                if (m.typeName() != "GameState" || !myTurn(stateOf(m)))
                    continue;
                const CClientGameState& s = stateOf(m);
                p->client.send("PlayEx", [&](CMessage& play) {
                    play.fieldHolder<Poker::CIdHolder>("tableId")->set(s.m_tableId);
                    play.fieldHolder<CVHolder<int>>("action")->set(s.m_availableActions.count(kActionCheck) ? kActionCheck
                                                                                                           : kActionCall);
                });
            }
        }
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

// The GameState that ended the first hand the player saw at the table; null before that.
std::shared_ptr<CMessage> showResults(const Player& p, std::uint64_t table)
{
    for (const auto& m : p.states(table))
        if (stateOf(*m).m_tableState == kShowResults)
            return m;
    return nullptr;
}

// The states of the first hand the player saw, up to the one that ended it.
std::vector<std::shared_ptr<CMessage>> firstHand(const Player& p, std::uint64_t table)
{
    std::vector<std::shared_ptr<CMessage>> states;
    for (const auto& m : p.states(table)) {
        states.push_back(m);
        if (stateOf(*m).m_tableState == kShowResults)
            break;
    }
    return states;
}

bool handEnded(const Player& p, std::uint64_t table)
{
    return showResults(p, table) != nullptr;
}

// Cards of other seats seen before the show results: every one must be hidden (-1).
void expectOnlyOwnCardsBeforeShowResults(const Player& p, std::uint64_t table)
{
    for (const auto& m : p.states(table)) {
        const CClientGameState& s = stateOf(*m);
        if (s.m_tableState == kShowResults)
            break;
        for (std::size_t i = 0; i < s.m_seats.size(); ++i)
            for (int card : s.m_seats[i].m_cards.cards()) {
                if (i == s.m_clientIdx) {
                    EXPECT_GE(card, 0) << "own card hidden at seat " << i;
                } else {
                    EXPECT_EQ(card, -1) << "another seat's card shown at seat " << i;
                }
            }
    }
}

TEST(PracticeTables, TablesListFiltersByGameAndCarriesTheLobbyFigures)
{
    CTestServer server;
    Player alice(server.start(practiceOptions()), "alice");
    const auto all = alice.ask("GetTablesList", [](CMessage& m) { m.fieldHolder<Poker::CVecHolder<int>>("gameTypes")->add(0); });
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->fieldHolder<Poker::CVecHolder<Poker::CTableInfo>>("tables")->elements().size(), 3u);

    const auto omaha = alice.ask("GetTablesList", [](CMessage& m) { m.fieldHolder<Poker::CVecHolder<int>>("gameTypes")->add('O'); });
    ASSERT_NE(omaha, nullptr);
    const auto& tables = omaha->fieldHolder<Poker::CVecHolder<Poker::CTableInfo>>("tables")->elements();
    ASSERT_EQ(tables.size(), 1u);
    const Poker::CTableInfo& reef = tables[0];
    EXPECT_EQ(reef.tableId, kReef);
    EXPECT_EQ(reef.name, "Reef");
    EXPECT_EQ(reef.gameType, 'O');
    EXPECT_EQ(reef.potType, 'P');
    EXPECT_EQ(reef.moneyType, 'P');
    EXPECT_EQ(reef.maxPlayers, 6u);
    EXPECT_EQ(reef.numPlayers, 2u); // its two bots
    // The buy-in range, in the description and in the first two cash amounts.
    EXPECT_EQ(reef.minBuyinAmount, 200);
    EXPECT_EQ(reef.maxBuyinAmount, 1000);
    EXPECT_EQ(reef.minCash, 200);
    EXPECT_EQ(reef.maxCash, 1000);
}

TEST(PracticeTables, SitDownTakesTheBuyInFromTheAccountAndLeavingGivesTheStackBack)
{
    CTestServer server;
    const std::uint16_t port = server.start(practiceOptions());
    Player alice(port, "alice");
    struct Refusal {
        std::uint64_t table;
        int seat;
        std::int64_t cash;
        const char* text;
    };
    const Refusal refusals[] = {
        {kTrio, 0, kStartChips + 1, "Not enough chips for this buy-in"},
        {kTrio, 0, 39, "Buy-in outside the table's limits"},
        {kTrio, 0, 201, "Buy-in outside the table's limits"},
        {kTrio, 3, 100, "No such seat"},
        {999, 0, 100, "No such table"},
    };
    for (const Refusal& r : refusals) {
        const auto answer = alice.sitDown(r.table, r.seat, r.cash);
        EXPECT_EQ(resultCode(answer), 1) << r.text;
        EXPECT_EQ(resultText(answer), r.text);
    }
    EXPECT_EQ(alice.chips(), -1) << "no balance moves on a refusal";

    EXPECT_EQ(resultCode(alice.sitDown(kTrio, -1, 100)), 0);
    ASSERT_TRUE(alice.client.runUntil([&] { return alice.chips() == kStartChips - 100; }));
    EXPECT_EQ(resultText(alice.sitDown(kTrio, 1, 100)), "Player is already seated");
    // Alone at the table nothing is dealt: standing up gives back the whole buy-in.
    EXPECT_EQ(resultCode(alice.onTable("LeaveTable", kTrio)), 0);
    ASSERT_TRUE(alice.client.runUntil([&] { return alice.chips() == kStartChips; }));

    // Before a login there are no chips to sit down with.
    Client stranger;
    stranger.connect(port);
    ASSERT_NE(stranger.waitFor("ServerVersion"), nullptr);
    stranger.send("SitDown", [](CMessage& m) {
        m.fieldHolder<Poker::CIdHolder>("tableId")->set(kTrio);
        m.fieldHolder<CVHolder<std::int64_t>>("cash")->set(100);
    });
    const auto refused = stranger.waitFor("Result");
    EXPECT_EQ(resultCode(refused), 3);
}

TEST(PracticeTables, WrongActionsAreRefusedAndOnlyOwnCardsAreSeenUntilTheShowdown)
{
    CTestServer server;
    const std::uint16_t port = server.start(practiceOptions());
    Player alice(port, "alice");
    Player bob(port, "bob");
    ASSERT_EQ(resultCode(alice.sitDown(kTrio, 0, 100)), 0);
    ASSERT_EQ(resultCode(bob.sitDown(kTrio, 1, 100)), 0);

    // Heads-up the button (alice, seat 0 in the first hand) posts the small blind and acts first.
    ASSERT_TRUE(alice.client.runUntil([&] {
        const auto states = alice.states(kTrio);
        return !states.empty() && myTurn(stateOf(*states.back()));
    }));
    const CClientGameState& first = stateOf(*alice.states(kTrio).back());
    EXPECT_EQ(first.m_callFunds, 1);
    EXPECT_EQ(first.m_minRaiseFunds, 4);
    EXPECT_EQ(first.m_maxRaiseFunds, 100);
    EXPECT_EQ(resultText(bob.play(kTrio, kActionCheck)), "Not your turn");
    EXPECT_EQ(resultText(alice.play(kTrio, kActionCheck)), "Cannot check facing a bet");
    EXPECT_EQ(resultText(alice.play(kTrio, kActionRaise, 3)), "Amount below the minimum");
    EXPECT_EQ(resultText(alice.play(kTrio, kActionRaise, 101)), "Amount above the maximum");
    EXPECT_EQ(resultText(alice.play(kTrio, 77)), "Unknown action");
    EXPECT_EQ(resultCode(alice.play(kTrio, kActionCall)), 0);

    alice.seen = alice.client.received.size();
    ASSERT_TRUE(playPassively({&alice, &bob}, [&] { return handEnded(alice, kTrio) && handEnded(bob, kTrio); }));
    for (Player* p : {&alice, &bob}) {
        expectOnlyOwnCardsBeforeShowResults(*p, kTrio);
        // Both went to the showdown: the show results show both hands and the whole board.
        const CClientGameState& s = stateOf(*showResults(*p, kTrio));
        EXPECT_EQ(s.m_desk.m_boardCards.size(), 5u);
        for (int seat : {0, 1}) {
            ASSERT_EQ(s.m_seats[seat].m_cards.size(), 2u);
            EXPECT_GE(s.m_seats[seat].m_cards.cards()[0], 0);
        }
        EXPECT_EQ(s.m_seats[0].m_cashAmount + s.m_seats[1].m_cashAmount, 200);
        // The pot of 4 (both blinds, called) is paid out and nothing more.
        std::int64_t paid = 0;
        for (const auto& m : firstHand(*p, kTrio))
            for (const CAnimationEvent& e : eventsOf(*m))
                paid += e.m_type == CAnimationEvent::atPotToPlayer ? e.m_funds : 0;
        EXPECT_EQ(paid, 4);
    }
}

TEST(PracticeTables, AllInMakesASidePotThatTheShowdownPaysApart)
{
    CTestServer server;
    const std::uint16_t port = server.start(practiceOptions());
    // Seated and dealt at once, so the first hand has all three: alice (button) short.
    server.withPractice([](CPracticeService& practice) {
        practice::CPracticeTable& table = *practice.lobby().find(kTrio);
        table.sit(0, 1001, "alice", 40, false);
        table.sit(1, 1002, "bob", 200, false);
        table.sit(2, 1003, "carol", 200, false);
        // Dealt from the button's left: bob K-K, carol Q-Q, alice A-A; board 7h 9s Jh 4h 2d.
        table.presetDeck({44, 40, 48, 45, 41, 49, 3, 22, 31, 38, 7, 10, 15, 1});
    });
    Player alice(port, "alice");
    Player bob(port, "bob");
    Player carol(port, "carol");
    for (Player* p : {&alice, &bob, &carol})
        ASSERT_EQ(resultCode(p->onTable("SubscribeTable", kTrio)), 0);

    auto turnOf = [&](Player& p) {
        return p.client.runUntil([&] {
            const auto states = p.states(kTrio);
            return !states.empty() && myTurn(stateOf(*states.back()));
        });
    };
    ASSERT_TRUE(turnOf(alice));
    ASSERT_EQ(resultCode(alice.play(kTrio, kActionAllIn)), 0);
    ASSERT_TRUE(turnOf(bob));
    ASSERT_EQ(resultCode(bob.play(kTrio, kActionRaise, 100)), 0);
    ASSERT_TRUE(turnOf(carol));
    ASSERT_EQ(resultCode(carol.play(kTrio, kActionCall)), 0);
    for (Player* p : {&alice, &bob, &carol})
        p->seen = p->client.received.size();
    ASSERT_TRUE(playPassively({&alice, &bob, &carol}, [&] { return handEnded(alice, kTrio); }));

    expectOnlyOwnCardsBeforeShowResults(alice, kTrio);
    // Main pot 3 x 40 to alice's aces, side pot 2 x 60 to bob's kings.
    std::map<std::pair<std::uint32_t, std::int32_t>, std::int64_t> paid; // (seat, pot) -> chips
    for (const auto& m : firstHand(alice, kTrio))
        for (const CAnimationEvent& e : eventsOf(*m))
            if (e.m_type == CAnimationEvent::atPotToPlayer)
                paid[{e.m_seatIndex, e.m_action}] += e.m_funds;
    const std::map<std::pair<std::uint32_t, std::int32_t>, std::int64_t> expected{{{0, 0}, 120}, {{1, 1}, 120}};
    EXPECT_EQ(paid, expected);
    const CClientGameState& end = stateOf(*showResults(alice, kTrio));
    EXPECT_EQ(end.m_seats[0].m_cashAmount, 120);
    EXPECT_EQ(end.m_seats[1].m_cashAmount, 220);
    EXPECT_EQ(end.m_seats[2].m_cashAmount, 100);
    EXPECT_EQ(end.m_seats[1].m_cards.cards(), (std::vector<int>{44, 45}));
    EXPECT_EQ(end.m_seats[2].m_cards.cards(), (std::vector<int>{40, 41}));
}

TEST(PracticeTables, APlayerWhoDoesNotActIsTimedOut)
{
    CTestServer server;
    Player alice(server.start(practiceOptions(300)), "alice");
    ASSERT_EQ(resultCode(alice.sitDown(kDuel, -1, 100)), 0);
    // Facing a bet the time-out folds; with nothing to call it checks.
    const bool timedOut = alice.client.runUntil([&] {
        for (const auto& m : alice.states(kDuel))
            for (const CAnimationEvent& e : eventsOf(*m))
                if (e.isTimeOutAction() && e.m_seatIndex == stateOf(*m).m_clientIdx && e.m_action == kActionFold)
                    return true;
        return false;
    }, 15000);
    EXPECT_TRUE(timedOut);
}

TEST(PracticeTables, LeavingMidHandFoldsAndADroppedConnectionFindsItsSeatAgain)
{
    CTestServer server;
    const std::uint16_t port = server.start(practiceOptions());
    Player alice(port, "alice");
    auto bob = std::make_unique<Player>(port, "bob");
    ASSERT_EQ(resultCode(alice.sitDown(kTrio, 0, 100)), 0);
    ASSERT_EQ(resultCode(bob->sitDown(kTrio, 1, 100)), 0);
    ASSERT_TRUE(alice.client.runUntil([&] {
        const auto states = alice.states(kTrio);
        return !states.empty() && myTurn(stateOf(*states.back()));
    }));

    // Bob's connection drops mid-hand; a new one selects the table and finds bob's seat and cards.
    bob.reset();
    Player back(port, "bob");
    const auto go = back.onTable("SelectTable", kTrio);
    ASSERT_TRUE(go && go->typeName() == "GoToTable");
    EXPECT_EQ(go->fieldHolder<CVHolder<int>>("seatIdx")->value(), 1);
    ASSERT_TRUE(back.client.runUntil([&] { return !back.states(kTrio).empty(); }));
    const CClientGameState& seen = stateOf(*back.states(kTrio).front());
    EXPECT_EQ(seen.m_clientIdx, 1u);
    ASSERT_EQ(seen.m_seats[1].m_cards.size(), 2u);
    EXPECT_GE(seen.m_seats[1].m_cards.cards()[0], 0);
    EXPECT_EQ(seen.m_seats[0].m_cards.cards(), (std::vector<int>{-1, -1}));

    // Alice (button, small blind 1) leaves at her turn: she folds, keeps 99, bob takes the pot.
    EXPECT_EQ(resultCode(alice.onTable("LeaveTable", kTrio)), 0);
    ASSERT_TRUE(alice.client.runUntil([&] { return alice.chips() == kStartChips - 1; }));
    ASSERT_TRUE(back.client.runUntil([&] { return handEnded(back, kTrio); }));
    const auto end = showResults(back, kTrio);
    // The fold closes the betting: it comes with the show-down state before the results.
    bool folded = false;
    for (const auto& m : back.states(kTrio))
        for (const CAnimationEvent& e : eventsOf(*m))
            folded = folded || (e.m_type == CAnimationEvent::atPlayerAction && e.m_seatIndex == 0 &&
                                e.m_action == kActionFold);
    EXPECT_TRUE(folded);
    EXPECT_EQ(stateOf(*end).m_seats[1].m_cashAmount, 101);
    EXPECT_EQ(stateOf(*end).m_seats[1].m_cards.size(), 2u);
    EXPECT_EQ(stateOf(*end).m_seats[0].m_playerId, 0u) << "the seat was freed";

    // She comes back to the same table with a new buy-in.
    EXPECT_EQ(resultCode(alice.sitDown(kTrio, 0, 50)), 0);
    ASSERT_TRUE(alice.client.runUntil([&] { return alice.chips() == kStartChips - 51; }));
}

TEST(PracticeTables, TwoTablesAtOnceEachWithItsOwnSeat)
{
    CTestServer server;
    Player alice(server.start(practiceOptions()), "alice");
    ASSERT_EQ(resultCode(alice.sitDown(kDuel, -1, 100)), 0);
    ASSERT_EQ(resultCode(alice.sitDown(kReef, 4, 500)), 0);
    // The end of a hand she was dealt into (the bots' hand under way when she sat has none).
    auto playedHand = [&](std::uint64_t table) -> std::shared_ptr<CMessage> {
        for (const auto& m : alice.states(table)) {
            const CClientGameState& s = stateOf(*m);
            if (s.m_tableState == kShowResults && s.m_clientIdx < s.m_seats.size() &&
                s.m_seats[s.m_clientIdx].m_cards.size() > 0)
                return m;
        }
        return nullptr;
    };
    alice.seen = alice.client.received.size();
    ASSERT_TRUE(playPassively({&alice}, [&] { return playedHand(kDuel) && playedHand(kReef); }));
    EXPECT_EQ(stateOf(*playedHand(kDuel)).m_clientIdx, 1u);
    const CClientGameState& omaha = stateOf(*playedHand(kReef));
    EXPECT_EQ(omaha.m_clientIdx, 4u);
    EXPECT_EQ(omaha.m_seats[4].m_cards.size(), 4u) << "four hole cards at Omaha";
    expectOnlyOwnCardsBeforeShowResults(alice, kReef);
}

} // namespace
} // namespace velmora::testserver
