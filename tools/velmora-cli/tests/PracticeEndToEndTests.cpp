// The client's data model playing at the in-process practice server over loopback: hands go
// through the request senders, the game-state intake and the games store, and a stored hand
// played back from its start ends in the state the server sent last.
#include "CTestServer.h"
#include "PracticeStates.h"

#include "cdm/engine/CClientDataModel.h"
#include "cdm/games/CGamePlaybackCursor.h"
#include "cdm/games/CGamePlaybackStep.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CLocalConnectionSettings.h"
#include "protocol/gamestates/CClientGameState.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CIdHolder.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVHolder.h"
#include "protocol/serialization/CVecHolder.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "TestMessageTypes.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace velmora::testserver {
namespace {

using Poker::CClientGameState;
using Poker::CMessage;
using Poker::cdm::CClientDataModel;

constexpr std::uint64_t kTrio = 12;

const char* const kLobby = R"({"botNames": ["Ash"], "tables": [
  {"id": 12, "name": "Trio", "game": "holdem", "limit": "no-limit", "smallBlind": 1, "bigBlind": 2, "seats": 3,
   "minBuyIn": 40, "maxBuyIn": 200, "turnSeconds": 20, "bots": 0},
  {"id": 13, "name": "Duo", "game": "holdem", "limit": "no-limit", "smallBlind": 1, "bigBlind": 2, "seats": 2,
   "minBuyIn": 40, "maxBuyIn": 200, "turnSeconds": 20, "bots": 1},
  {"id": 14, "name": "Pair", "game": "holdem", "limit": "no-limit", "smallBlind": 1, "bigBlind": 2, "seats": 2,
   "minBuyIn": 40, "maxBuyIn": 200, "turnSeconds": 20, "bots": 1}]})";

CServerOptions practiceServer(std::int64_t turnMillis, std::int64_t betweenHandsMillis)
{
    CServerOptions options;
    options.script = QJsonObject{{"session", QJsonObject{}}};
    CPracticeOptions practice;
    practice.lobbyJson = kLobby;
    practice.varyBots = false;
    practice.tickMillis = 5;
    practice.botMillis = 5;
    practice.turnMillis = turnMillis;
    practice.betweenHandsMillis = betweenHandsMillis;
    options.practice = practice;
    return options;
}

// A data model stepped on the test's thread, logged in as one of the default accounts.
struct Player {
    explicit Player(std::uint16_t port, const char* login)
    {
        Poker::CMessageFactory& factory = Poker::CMessageFactory::instance();
        Poker::cdm::registerConnectionMessageTypes(factory);
        registerTestMessageTypes(factory);
        Poker::CLocalConnectionSettings::instance().enableSimpleSocket = true;
        CClientDataModel::Options options;
        options.startWorker = false;
        model = std::make_unique<CClientDataModel>(factory, options, vex::base::CStringUtf8(), vex::base::CStringUtf8());
        model->setClientIdentity("1.0.0.0", "en", "");
        model->login(vex::base::CStringUtf8(login), vex::base::CStringUtf8((std::string(login) + "-pass").c_str()), {},
                     '_', false, nullptr);
        model->connectToLobby(Poker::CHttpEndpoint("127.0.0.1", port, "", "", false, false, false));
    }

    void pass()
    {
        model->runPass();
        for (const auto& n : model->notifications().takeAll()) {
            if (n->type() != Poker::cdm::ntMessageReceived || !n->m_message)
                continue;
            received.push_back(n->m_message->typeName().c_str());
            if (n->m_message->typeName() == "GameState")
                states.push_back(n->m_message);
        }
    }
    bool hasReceived(const char* typeName) const
    {
        return std::find(received.begin(), received.end(), typeName) != received.end();
    }
    bool ready() const { return model->session().isLoggedIn() && model->m_clientConfigured; }
    const CClientGameState* last() const
    {
        return states.empty() ? nullptr
                              : &states.back()->fieldHolder<Poker::CSelfHolder<CClientGameState>>("gameState")->value();
    }
    bool myTurn() const
    {
        const CClientGameState* s = last();
        return s && s->m_tableState == kDealing && s->m_clientIdx != 255 && s->m_activeIdx == s->m_clientIdx;
    }

    std::unique_ptr<CClientDataModel> model;
    std::vector<std::shared_ptr<CMessage>> states;
    std::vector<std::string> received; // the type names of every message, in order
};

// Deals the hand of the players just seated. The lobby's clock would deal it too, but a tick that
// found the table empty first waits the pause between hands.
void dealNow(CPracticeService& service, practice::CPracticeTable& table)
{
    table.startHand(service.nowMillis());
    service.changed(table);
}

bool runUntil(const std::vector<Player*>& players, const std::function<bool()>& done, int timeoutMs = 15000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        for (Player* p : players)
            p->pass();
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// Logs the player in, opens Trio, then seats the players and deals (defined below).
void openAndDeal(CTestServer& server, Player& p, const std::function<void(practice::CPracticeTable&)>& seat);

TEST(PracticeEndToEnd, AnAllInHandIsStoredAndPlaysBackToTheSameEnd)
{
    CTestServer server;
    const std::uint16_t port = server.start(practiceServer(0, 60000));
    // alice (button, short) and bob seated and dealt once alice watches the table: alice A-A all in
    // for 40, bob K-K calls. Dealt at once: the lobby's clock may have found the table empty first and
    // would then wait the pause between hands.
    Player alice(port, "alice");
    openAndDeal(server, alice, [](practice::CPracticeTable& table) {
        table.sit(0, 1001, "alice", 40, false);
        table.sit(1, 1002, "bob", 200, false);
        table.presetDeck({45, 48, 44, 49, 3, 22, 31, 38, 7, 10, 15, 1});
    });
    ASSERT_TRUE(runUntil({&alice}, [&] { return alice.myTurn(); }));
    alice.model->requestPlayAction(kTrio, 0, kActionAllIn, 0, {}, &alice);
    ASSERT_TRUE(runUntil({&alice}, [&] { return alice.last() && alice.last()->m_activeIdx == 1; }));
    server.withPractice([](CPracticeService& service) {
        practice::CPracticeTable& table = *service.lobby().find(kTrio);
        // bob's seat is covered by the server's own tests; here he calls from the server's side.
        table.act(1002, {practice::ActionKind::kCall, 0}, service.nowMillis());
        service.changed(table);
    });
    ASSERT_TRUE(runUntil({&alice}, [&] { return alice.last() && alice.last()->m_tableState == kShowResults; }));

    const CClientGameState& end = *alice.last();
    const std::uint64_t gameId = end.m_gameId;
    Poker::cdm::CGamesStore& games = alice.model->games();
    ASSERT_TRUE(games.hasGame(gameId));
    const Poker::cdm::CGameInfo info = games.getGameInfo(gameId);
    ASSERT_FALSE(info.m_winners.empty());
    EXPECT_EQ(std::string(info.m_winners.front().c_str()), "alice");
    EXPECT_EQ(end.m_seats[0].m_cashAmount, 80);
    EXPECT_EQ(end.m_seats[1].m_cashAmount, 160);

    // Played back from its first stored state, the hand ends where the server left it.
    Poker::cdm::CGamePlaybackCursor cursor(gameId, false);
    cursor.m_notify = false;
    Poker::cdm::CGamePlaybackStep step;
    std::shared_ptr<const Poker::CClientGameStateBase> reached;
    int steps = 0;
    while (games.nextPlaybackStep(cursor, step, false) && steps < 10000) {
        reached = step.m_after;
        ++steps;
    }
    ASSERT_NE(reached, nullptr);
    EXPECT_GT(steps, 5);
    EXPECT_TRUE(reached->isEqual(end));
}

const CClientGameState& stateOf(const CMessage& message)
{
    return message.fieldHolder<Poker::CSelfHolder<CClientGameState>>("gameState")->value();
}

// Hands at `table` that ended with the player dealt in, and whether one had the player timed out.
int handsPlayed(const Player& p, std::uint64_t table, bool* timedOut = nullptr)
{
    int hands = 0;
    for (const auto& m : p.states) {
        const CClientGameState& s = stateOf(*m);
        if (s.m_tableId != table)
            continue;
        for (const auto& e : m->fieldHolder<Poker::CVecHolder<Poker::CAnimationEvent>>("events")->elements())
            if (timedOut && e.isTimeOutAction() && e.m_seatIndex == s.m_clientIdx)
                *timedOut = true;
        hands += s.m_tableState == kShowResults && s.m_clientIdx < s.m_seats.size() &&
                 s.m_seats[s.m_clientIdx].m_cards.size() > 0;
    }
    return hands;
}

TEST(PracticeEndToEnd, TwoTablesTimeOutsLeavingAndComingBack)
{
    CTestServer server;
    Player alice(server.start(practiceServer(200, 50)), "alice");
    ASSERT_TRUE(runUntil({&alice}, [&] { return alice.ready(); }));
    for (std::uint64_t table : {13u, 14u}) {
        alice.model->requestSelectTable(table, 0, {}, &alice);
        alice.model->requestSitDown(table, 1, -1, 100, {}, {}, false, 0, {}, &alice);
    }
    // She never acts: each turn of hers times out, and both tables go on dealing.
    bool timedOut = false;
    ASSERT_TRUE(runUntil({&alice}, [&] {
        return handsPlayed(alice, 13, &timedOut) >= 1 && handsPlayed(alice, 14, &timedOut) >= 1 && timedOut;
    }));
    std::size_t stored = 0;
    for (const auto& m : alice.states)
        stored += alice.model->games().hasGame(stateOf(*m).m_gameId) ? 1 : 0;
    EXPECT_GT(stored, 0u);

    // Leaving table 14 stops its states; sitting down again brings them back with her seat.
    alice.model->requestUnsubscribeTable(14, 0, 95, &alice);
    runUntil({&alice}, [] { return false; }, 300); // the answer, and states already on their way
    const std::size_t before = alice.states.size();
    ASSERT_TRUE(runUntil({&alice}, [&] { return handsPlayed(alice, 13) >= 2; }));
    for (std::size_t i = before; i < alice.states.size(); ++i)
        EXPECT_NE(stateOf(*alice.states[i]).m_tableId, 14u) << "a state of a table left";
    const int playedAt14 = handsPlayed(alice, 14);
    alice.model->requestSelectTable(14, 0, {}, &alice);
    alice.model->requestSitDown(14, 1, -1, 100, {}, {}, false, 0, {}, &alice);
    ASSERT_TRUE(runUntil({&alice}, [&] { return handsPlayed(alice, 14) > playedAt14; }));
}

// Every state a playback of the game from its start presents, in order. The seconds left to act
// depend on when a state was made, so they are left out.
std::vector<std::unique_ptr<Poker::CClientGameStateBase>> playedBack(Poker::cdm::CGamesStore& games,
                                                                     std::uint64_t gameId)
{
    Poker::cdm::CGamePlaybackCursor cursor(gameId, false);
    cursor.m_notify = false;
    Poker::cdm::CGamePlaybackStep step;
    std::vector<std::unique_ptr<Poker::CClientGameStateBase>> states;
    for (int i = 0; i < 10000 && games.nextPlaybackStep(cursor, step, false); ++i) {
        if (step.m_event.m_type == Poker::cdm::CGamePlaybackStep::kEndData)
            break;
        states.push_back(step.m_after->clone());
        states.back()->m_secRemains = 0;
    }
    return states;
}

bool samePlayback(const std::vector<std::unique_ptr<Poker::CClientGameStateBase>>& a,
                  const std::vector<std::unique_ptr<Poker::CClientGameStateBase>>& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) { return x->isEqual(*y); });
}

// Card codes: rank * 4 + suit, ranks 2 (0) to ace (12), suits c d h s.
constexpr int kAc = 48, kAd = 49, kKc = 44, kKd = 45, kQc = 40, kQd = 41;
constexpr int k2c = 0, k7d = 21, k9h = 30, k3s = 7, k4d = 9, k5c = 12, k6c = 16, k8c = 24;

// The show-results state of the first hand the player saw dealt at a table; null until it came.
const CClientGameState* firstHandResults(const Player& p, std::uint64_t tableId)
{
    std::uint64_t gameId = 0;
    for (const auto& m : p.states) {
        const CClientGameState& s = stateOf(*m);
        if (s.m_tableId != tableId || s.m_gameId == 0)
            continue;
        gameId = gameId == 0 ? s.m_gameId : gameId;
        if (s.m_gameId == gameId && s.m_tableState == kShowResults)
            return &s;
    }
    return nullptr;
}

// Opens Trio for the player, seats the given players from the server's side and deals, so that
// the player sees the hand from its first state.
void openAndDeal(CTestServer& server, Player& p, const std::function<void(practice::CPracticeTable&)>& seat)
{
    ASSERT_TRUE(runUntil({&p}, [&] { return p.ready(); }));
    p.model->requestSelectTable(kTrio, 0, {}, &p);
    ASSERT_TRUE(runUntil({&p}, [&] { return p.last() != nullptr; }));
    server.withPractice([&](CPracticeService& service) {
        practice::CPracticeTable& table = *service.lobby().find(kTrio);
        seat(table);
        dealNow(service, table);
    });
}

// Three-handed at Trio: alice (button, 200) all in, bob (small blind, 40) and carol (big blind,
// 200) call from the server's side. Bob's aces take the main pot of 3 x 40, alice's kings the
// side pot of 2 x 160; the board 2c 7d 9h 3s 4d makes neither a straight nor a flush.
CClientGameState playSidePotHand(CTestServer& server, Player& alice)
{
    openAndDeal(server, alice, [](practice::CPracticeTable& table) {
        table.sit(0, 1001, "alice", 200, false);
        table.sit(1, 1002, "bob", 40, false);
        table.sit(2, 1003, "carol", 200, false);
        // Hole cards from the button's left (bob, carol, alice) twice, then burn and board.
        table.presetDeck({kAc, kQc, kKc, kAd, kQd, kKd, k5c, k2c, k7d, k9h, k6c, k3s, k8c, k4d});
    });
    EXPECT_TRUE(runUntil({&alice}, [&] { return alice.myTurn(); }));
    alice.model->requestPlayAction(kTrio, 0, kActionAllIn, 0, {}, &alice);
    EXPECT_TRUE(runUntil({&alice}, [&] { return alice.last() && alice.last()->m_activeIdx == 1; }));
    server.withPractice([](CPracticeService& service) {
        practice::CPracticeTable& table = *service.lobby().find(kTrio);
        for (practice::PlayerId caller : {1002u, 1003u}) {
            table.act(caller, {practice::ActionKind::kCall, 0}, service.nowMillis());
            service.changed(table);
        }
    });
    EXPECT_TRUE(runUntil({&alice}, [&] { return firstHandResults(alice, kTrio) != nullptr; }));
    const CClientGameState* end = firstHandResults(alice, kTrio);
    return end ? *end : CClientGameState();
}

TEST(PracticeEndToEnd, AShowDownWithASidePotPaysEachPotToItsBestHand)
{
    CTestServer server;
    Player alice(server.start(practiceServer(0, 60000)), "alice");
    const CClientGameState end = playSidePotHand(server, alice);
    ASSERT_EQ(end.m_tableState, kShowResults);
    EXPECT_EQ(end.m_seats[0].m_cashAmount, 320);
    EXPECT_EQ(end.m_seats[1].m_cashAmount, 120);
    EXPECT_EQ(end.m_seats[2].m_cashAmount, 0);
    // The show-down pays pot 0 to bob and pot 1 to alice.
    std::vector<std::vector<std::int64_t>> wins; // seat, funds, pot
    for (const auto& m : alice.states)
        if (&stateOf(*m) == firstHandResults(alice, kTrio))
            for (const auto& e : m->fieldHolder<Poker::CVecHolder<Poker::CAnimationEvent>>("events")->elements())
                if (e.m_type == Poker::CAnimationEvent::atPlayerWon)
                    wins.push_back({static_cast<std::int64_t>(e.m_seatIndex), e.m_funds, e.m_action});
    EXPECT_EQ(wins, (std::vector<std::vector<std::int64_t>>{{1, 120, 0}, {0, 320, 1}}));

    Poker::cdm::CGamesStore& games = alice.model->games();
    const Poker::cdm::CGameInfo info = games.getGameInfo(end.m_gameId);
    ASSERT_EQ(info.m_gameId, end.m_gameId);
    EXPECT_EQ(info.m_winners, (std::vector<vex::base::CStringUtf8>{"bob", "alice"}));
    // The 440 in the pot less what another player won.
    EXPECT_EQ(info.m_playerPot, 440 - 120);
    EXPECT_EQ(info.m_handCards.cards(), (std::vector<int>{kKc, kKd}));
    EXPECT_EQ(info.m_tableCards.cards(), (std::vector<int>{k2c, k7d, k9h, k3s, k4d}));
    EXPECT_TRUE(info.m_replayReady && info.m_played);
    const auto played = playedBack(games, end.m_gameId);
    ASSERT_FALSE(played.empty());
    CClientGameState last = end;
    last.m_secRemains = 0;
    EXPECT_TRUE(played.back()->isEqual(last));

    // The server's replay of the hand, stored over the live one, plays back the same states.
    alice.model->requestGameReplay(end.m_gameId, &alice);
    ASSERT_TRUE(runUntil({&alice}, [&] { return alice.hasReceived("GameReplay"); }));
    EXPECT_TRUE(samePlayback(playedBack(games, end.m_gameId), played));
}

TEST(PracticeEndToEnd, AnotherSessionFindsTheHandInTheHandsListAndReplaysIt)
{
    CTestServer server;
    const std::uint16_t port = server.start(practiceServer(0, 60000));
    Player alice(port, "alice");
    const CClientGameState end = playSidePotHand(server, alice);
    ASSERT_EQ(end.m_tableState, kShowResults);
    const auto live = playedBack(alice.model->games(), end.m_gameId);

    Player later(port, "alice");
    ASSERT_TRUE(runUntil({&later}, [&] { return later.ready(); }));
    ASSERT_TRUE(later.model->requestHandsListForReplay(kTrio, 10, 0, &later));
    ASSERT_TRUE(runUntil({&later}, [&] { return later.hasReceived("HandsListForReplay"); }));
    Poker::cdm::CGamesStore& games = later.model->games();
    const Poker::cdm::CGameInfo listed = games.getGameInfo(end.m_gameId);
    ASSERT_EQ(listed.m_gameId, end.m_gameId);
    EXPECT_TRUE(listed.m_replayReady && listed.m_played);
    EXPECT_EQ(listed.m_tablePot, 440);
    EXPECT_EQ(listed.m_playerPot, 320); // what alice won
    EXPECT_EQ(listed.m_handCards.cards(), (std::vector<int>{kKc, kKd}));
    EXPECT_EQ(listed.m_tableCards.cards(), (std::vector<int>{k2c, k7d, k9h, k3s, k4d}));
    EXPECT_EQ(later.model->tables().getTableDescription(kTrio).name, "Trio");
    EXPECT_TRUE(games.isGameMissing(end.m_gameId)); // listed, not dealt here

    later.model->requestGameReplay(end.m_gameId, &later);
    ASSERT_TRUE(runUntil({&later}, [&] { return later.hasReceived("GameReplay"); }));
    EXPECT_FALSE(games.isGameMissing(end.m_gameId));
    EXPECT_TRUE(samePlayback(playedBack(games, end.m_gameId), live));

    // The hands history names the winners as the server lists them.
    Player third(port, "alice");
    ASSERT_TRUE(runUntil({&third}, [&] { return third.ready(); }));
    auto history = third.model->newRequest(138); // GetHandsHistory
    history->fieldHolder<Poker::CIdHolder>("tableId")->set(kTrio);
    third.model->registerAndSend(history, &third);
    ASSERT_TRUE(runUntil({&third}, [&] { return third.hasReceived("HandsHistory"); }));
    const Poker::cdm::CGameInfo fromHistory = third.model->games().getGameInfo(end.m_gameId);
    EXPECT_EQ(fromHistory.m_winners, (std::vector<vex::base::CStringUtf8>{"bob", "alice"}));
    EXPECT_EQ(fromHistory.m_tablePot, 440);
    EXPECT_TRUE(fromHistory.m_replayReady);

    // A hand she was not dealt (there is none with this id) is refused.
    later.model->requestGameReplay(end.m_gameId + 1, &later);
    ASSERT_TRUE(runUntil({&later}, [&] { return !later.model->isRequestPending(457); }));
    EXPECT_FALSE(games.hasGame(end.m_gameId + 1));
}

TEST(PracticeEndToEnd, AFoldBeforeTheFlopEndsTheHandForTheOtherPlayer)
{
    CTestServer server;
    Player alice(server.start(practiceServer(0, 60000)), "alice");
    // Heads-up alice has the button and the small blind and acts first.
    openAndDeal(server, alice, [](practice::CPracticeTable& table) {
        table.sit(0, 1001, "alice", 200, false);
        table.sit(1, 1002, "bob", 200, false);
    });
    ASSERT_TRUE(runUntil({&alice}, [&] { return alice.myTurn(); }));
    alice.model->requestPlayAction(kTrio, 0, kActionFold, 0, {}, &alice);
    ASSERT_TRUE(runUntil({&alice}, [&] { return firstHandResults(alice, kTrio) != nullptr; }));

    const CClientGameState& end = *firstHandResults(alice, kTrio);
    EXPECT_EQ(end.m_seats[0].m_cashAmount, 199);
    EXPECT_EQ(end.m_seats[1].m_cashAmount, 201);
    EXPECT_TRUE(end.m_desk.m_boardCards.empty());
    Poker::cdm::CGamesStore& games = alice.model->games();
    const Poker::cdm::CGameInfo info = games.getGameInfo(end.m_gameId);
    ASSERT_EQ(info.m_gameId, end.m_gameId);
    EXPECT_EQ(info.m_winners, (std::vector<vex::base::CStringUtf8>{"bob"}));
    EXPECT_EQ(info.m_handCards.size(), 2u);
    EXPECT_TRUE(info.m_tableCards.cards().empty());
    EXPECT_TRUE(info.m_replayReady && info.m_played);
    // Her fold is among the events the games store keeps for the hand.
    bool folded = false;
    for (const auto& stored : games.storedStates(end.m_gameId))
        for (const Poker::CAnimationEvent& e : stored->m_events)
            folded = folded || (e.m_type == Poker::CAnimationEvent::atPlayerAction && e.m_seatIndex == 0 &&
                                e.m_action == kActionFold);
    EXPECT_TRUE(folded);
    const auto played = playedBack(games, end.m_gameId);
    ASSERT_FALSE(played.empty());
    CClientGameState last = end;
    last.m_secRemains = 0;
    EXPECT_TRUE(played.back()->isEqual(last));
}

// Registration in the practice server's sit-and-go through the data model: accepted once and
// recorded in the tournaments store; a second registration, a withdrawal without an entry and an
// unknown tournament are refused with the server's reason and change nothing.
TEST(PracticeEndToEnd, TournamentRegistrationAndItsRefusals)
{
    CTestServer server;
    const std::uint16_t port = server.start(practiceServer(0, 60000));
    Player alice(port, "alice");
    ASSERT_TRUE(runUntil({&alice}, [&] { return alice.ready(); }));
    CClientDataModel& model = *alice.model;
    int token = 0;
    // The answer to the next request of `token`: its result code and text.
    const auto answer = [&](const std::function<void()>& send) {
        send();
        std::pair<int, std::string> outcome{-1, ""};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (outcome.first < 0 && std::chrono::steady_clock::now() < deadline) {
            model.runPass();
            for (const auto& n : model.notifications().takeAll())
                if (n->type() == Poker::cdm::ntResponse && n->m_requester == &token && n->m_message &&
                    n->m_message->typeName() == "Result")
                    outcome = {n->m_message->fieldHolder<Poker::CVHolder<int>>("resultCode")->value(),
                               n->m_message->fieldHolder<Poker::CVHolder<vex::base::CStringUtf8>>("text")->value().c_str()};
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return outcome;
    };
    model.requestTournamentsList(0, nullptr);
    std::uint64_t sitAndGo = 0;
    ASSERT_TRUE(runUntil({&alice}, [&] {
        for (const Poker::CTournamentInfo& t : model.tournaments().getTournamentsList())
            if (t.tournamentType == 'S' && t.state == 'G')
                sitAndGo = t.tournamentId;
        return sitAndGo != 0;
    }));
    const auto enter = [&] { model.requestRegisterInTournament(sitAndGo, {}, 1, {}, &token, {}, 0); };
    const auto withdraw = [&] { model.requestUnregisterInTournament(sitAndGo, 0, &token); };

    EXPECT_EQ(answer(enter), std::make_pair(0, std::string()));
    EXPECT_TRUE(model.isRegisteredInTournament(sitAndGo));
    EXPECT_EQ(answer(enter), std::make_pair(1, std::string("Already registered")));
    EXPECT_TRUE(model.isRegisteredInTournament(sitAndGo));
    EXPECT_EQ(answer(withdraw), std::make_pair(0, std::string()));
    EXPECT_FALSE(model.isRegisteredInTournament(sitAndGo));
    EXPECT_EQ(answer(withdraw), std::make_pair(1, std::string("Not registered")));
    EXPECT_EQ(answer([&] { model.requestRegisterInTournament(77, {}, 1, {}, &token, {}, 0); }),
              std::make_pair(1, std::string("No such tournament")));
    EXPECT_TRUE(model.tournaments().getPlayerTournamentIds(model.account().playerId()).empty());
}

} // namespace
} // namespace velmora::testserver
