// The data model at the practice tables. BM_PracticeHands: the in-process practice server and
// one client (the data model on its worker, decisions taken where the notification pump sits)
// play hands on four tables over loopback; hands a second, and the client's CPU per hand (the
// process's CPU less the server thread's). BM_DataModelMemory: the heap the data model holds
// once eight tables are open and its games store is full (500 games), fed the practice engine's
// own hands message by message.
#include "CPracticeBot.h"
#include "CTestServer.h"
#include "PracticeStates.h"
#include "TestMessageTypes.h"

#include "cdm/bench/QuietBenchmarks.h"
#include "cdm/connection/CDispatcher.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CLocalConnectionSettings.h"
#include "protocol/gamestates/CClientGameState.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CSelfHolder.h"
#include "protocol/serialization/CVecHolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <ctime>
#include <set>
#include <thread>

using namespace Poker;
using namespace Poker::cdm;
using namespace velmora;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kHands = 1000;
constexpr std::uint64_t kPlayer = 1001; // alice

// Four three-handed tables, two bots at each; deep stacks so nobody busts in a thousand hands.
QByteArray benchLobby()
{
    QJsonArray tables;
    for (int id = 21; id <= 24; ++id)
        tables.append(QJsonObject{{"id", id}, {"name", QString::number(id)}, {"game", "holdem"}, {"limit", "no-limit"},
                                  {"smallBlind", 1}, {"bigBlind", 2}, {"seats", 3}, {"minBuyIn", 40},
                                  {"maxBuyIn", 100000}, {"turnSeconds", 60}, {"bots", 2}});
    return QJsonDocument(QJsonObject{{"botNames", QJsonArray{"Ash", "Bo"}}, {"tables", tables}}).toJson();
}

double cpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Bytes the heap hands out now.
double heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

const CClientGameState& stateOf(const CMessage& message)
{
    return message.fieldHolder<CSelfHolder<CClientGameState>>("gameState")->value();
}

// Check when free, call up to ten big blinds, else fold: the stack lasts the whole run.
int decide(const CClientGameState& s)
{
    if (s.m_availableActions.count(testserver::kActionCheck))
        return testserver::kActionCheck;
    return s.m_callFunds <= 20 ? testserver::kActionCall : testserver::kActionFold;
}

void BM_PracticeHands(benchmark::State& state)
{
    for (auto _ : state) {
        testserver::CTestServer server;
        testserver::CServerOptions options;
        options.script = QJsonObject{{"session", QJsonObject{}}};
        options.recordFrames = false;
        testserver::CPracticeOptions practice;
        practice.lobbyJson = benchLobby();
        practice.varyBots = false;
        practice.tickMillis = 1;
        practice.botMillis = 0;
        practice.betweenHandsMillis = 0;
        options.practice = practice;
        const std::uint16_t port = server.start(options);

        CClientDataModel model(CMessageFactory::instance());
        model.setClientIdentity("1.0.0.0", "en", "");
        model.login("alice", "alice-pass", {}, '_', false, nullptr);
        model.connectToLobby(CHttpEndpoint("127.0.0.1", port, "", "", false, false, false));
        for (int i = 0; i < 20000 && !(model.session().isLoggedIn() && model.m_clientConfigured); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!model.session().isLoggedIn()) {
            state.SkipWithError("no login");
            return;
        }
        for (std::uint64_t table = 21; table <= 24; ++table) {
            model.requestSelectTable(table, 0, {}, nullptr);
            model.requestSitDown(table, 1, -1, 50000, {}, {}, false, 0, {}, nullptr);
        }

        double serverCpuStart = 0;
        server.withPractice([&](testserver::CPracticeService&) { serverCpuStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID); });
        const double processCpuStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const auto started = Clock::now();
        std::set<std::uint64_t> played; // games that reached their results with the player dealt in
        while (played.size() < kHands && Clock::now() - started < std::chrono::minutes(5)) {
            for (const auto& n : model.notifications().takeAll()) {
                if (n->type() != ntMessageReceived || !n->m_message || n->m_message->typeName() != "GameState")
                    continue;
                const CClientGameState& s = stateOf(*n->m_message);
                const bool seated = s.m_clientIdx < s.m_seats.size();
                if (seated && s.m_tableState == testserver::kShowResults && s.m_seats[s.m_clientIdx].m_cards.size() > 0)
                    played.insert(s.m_gameId);
                if (seated && s.m_tableState == testserver::kDealing && s.m_activeIdx == s.m_clientIdx)
                    model.requestPlayAction(s.m_tableId, 0, decide(s), 0, {}, nullptr);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        double serverCpuEnd = 0;
        server.withPractice([&](testserver::CPracticeService&) { serverCpuEnd = cpuSeconds(CLOCK_THREAD_CPUTIME_ID); });
        const double serverCpu = serverCpuEnd - serverCpuStart;
        const double clientCpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processCpuStart - serverCpu;
        const auto hands = static_cast<double>(played.size());
        state.counters["hands"] = hands;
        state.counters["hands_per_s"] = hands / seconds;
        state.counters["client_cpu_ms_per_hand"] = hands > 0 ? clientCpu * 1000 / hands : 0;
        state.counters["server_cpu_ms_per_hand"] = hands > 0 ? serverCpu * 1000 / hands : 0;
        state.counters["games_stored"] = static_cast<double>(model.games().gameCount());
    }
}
BENCHMARK(BM_PracticeHands)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// One table of the practice engine whose states reach the data model as the server would send
// them to the player on seat 0: six seats, bots deciding every seat's play.
struct FedTable {
    practice::CPracticeTable table;
    testserver::CHandNarrator narrator;

    explicit FedTable(std::uint64_t id) : table(config(id), id)
    {
        for (int seat = 0; seat < 6; ++seat)
            table.sit(seat, seat == 0 ? kPlayer : 5000 + id * 10 + static_cast<std::uint64_t>(seat),
                      std::string(1, static_cast<char>('a' + seat)), 1000000000, seat != 0);
    }
    static practice::TableConfig config(std::uint64_t id)
    {
        practice::TableConfig c;
        c.id = id;
        c.name = std::to_string(id);
        c.seats = 6;
        c.maxBuyIn = 1000000000;
        return c;
    }
    void send(CClientDataModel& model)
    {
        const std::vector<CAnimationEvent> events = narrator.narrate(table);
        const std::int32_t tableState = table.handInProgress() ? testserver::kDealing
                                        : narrator.handEnded() ? testserver::kShowResults
                                                               : testserver::kWaitStart;
        auto message = CMessageFactory::instance().createInstance(22); // GameState
        message->fieldHolder<CSelfHolder<CClientGameState>>("gameState")
            ->set(testserver::practiceClientState(table, tableState, kPlayer, 0));
        for (const CAnimationEvent& e : events)
            message->fieldHolder<CVecHolder<CAnimationEvent>>("events")->add(e);
        model.dispatcher().dispatch(&model.lobby(), message);
    }
    void playHand(CClientDataModel& model)
    {
        table.startHand(0);
        send(model);
        while (table.handInProgress()) {
            const practice::PlayerId player = table.seats()[static_cast<std::size_t>(table.toAct())].player;
            table.act(player, practice::CPracticeBot::decide(table), 0);
            send(model);
        }
    }
};

void BM_DataModelMemory(benchmark::State& state)
{
    for (auto _ : state) {
        malloc_trim(0);
        const double beforeModel = heapBytes();
        auto model = std::make_unique<CClientDataModel>(CMessageFactory::instance(), CClientDataModel::Options{false});
        model->setServerProtocolVersion(677);
        std::vector<std::unique_ptr<FedTable>> tables;
        for (std::uint64_t id = 101; id <= 108; ++id) {
            // Held (no connection), the SelectTable keeps the table open for the intake.
            model->requestSelectTable(id, 0, {}, nullptr);
            tables.push_back(std::make_unique<FedTable>(id));
        }
        model->notifications().takeAll();
        const double empty = heapBytes();
        std::size_t hands = 0;
        std::size_t states = 0;
        while (hands < 600) {
            for (auto& t : tables)
                t->playHand(*model);
            hands += tables.size();
            model->notifications().takeAll();
        }
        for (std::uint64_t id = 101; id <= 108; ++id)
            for (std::uint64_t hand = 1; hand <= hands / tables.size(); ++hand)
                states += model->games().stateCount(testserver::practiceGameId(id, hand));
        malloc_trim(0);
        const double loaded = heapBytes();
        state.counters["model_empty_kb"] = (empty - beforeModel) / 1024;
        state.counters["games_stored"] = static_cast<double>(model->games().gameCount());
        state.counters["states_stored"] = static_cast<double>(states);
        state.counters["heap_delta_mb"] = (loaded - empty) / (1024 * 1024);
        state.counters["kb_per_game"] = (loaded - empty) / 1024 / static_cast<double>(model->games().gameCount());
    }
}
BENCHMARK(BM_DataModelMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    CMessageFactory& factory = CMessageFactory::instance();
    registerConnectionMessageTypes(factory);
    testserver::registerTestMessageTypes(factory);
    CLocalConnectionSettings::instance().enableSimpleSocket = true;
    return Poker::cdm::bench::runQuietBenchmarks(argc, argv);
}
