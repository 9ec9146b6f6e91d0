// The data model's worker on loopback: from a server message written to the socket to its
// ntMessageReceived taken off the notification queue by the external worker (where the
// notification pump sits), one message at a time, with the 50th and 99th percentile; and the
// worker's CPU use while the connection is idle.
#include "TestMessageTypes.h"

#include "base/net/CSimpleSocket.h"
#include "cdm/bench/QuietBenchmarks.h"
#include "cdm/connection/CBaseClientDistiler.h"
#include "cdm/connection/ConnectionMessageTypes.h"
#include "cdm/engine/CClientDataModel.h"
#include "cdm/notifications/CNotification.h"
#include "cdm/engine/IExternalWorker.h"
#include "protocol/config/CHttpEndpoint.h"
#include "protocol/config/CLocalConnectionSettings.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CVHolder.h"


#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

using namespace Poker;
using namespace Poker::cdm;
using vex::base::CStringUtf8;
using vex::base::net::CSimpleSocket;
using vex::base::net::ISocket;
using Clock = std::chrono::steady_clock;

namespace {

// Stands where the notification pump sits: takes the queue once per pass and stamps the time
// at which each TestPush announcement was taken.
class Stamper : public IExternalWorker {
public:
    explicit Stamper(CClientDataModel& model) : m_model(model) {}
    void step() override
    {
        for (const auto& n : m_model.notifications().takeAll()) {
            if (n->type() == ntMessageReceived && n->m_message && n->m_message->typeId() == velmora::testserver::kTestPush) {
                m_takenAt.store(Clock::now().time_since_epoch().count());
                ++m_taken;
            }
        }
    }
    std::atomic<int> m_taken{0};
    std::atomic<Clock::rep> m_takenAt{0};

private:
    CClientDataModel& m_model;
};

struct Loopback {
    CSimpleSocket listener{false};
    std::shared_ptr<ISocket> server;
    CRawClientDistiler codec{&CMessageFactory::instance()};
    CClientDataModel model{CMessageFactory::instance()};
    Stamper stamper{model};

    bool open()
    {
        listener.bind("127.0.0.1", 0);
        listener.listen();
        CLocalConnectionSettings::instance().enableSimpleSocket = true;
        model.setExternalWorker(&stamper);
        model.connectToLobby(CHttpEndpoint("127.0.0.1", listener.localPort(), "", "", false, false, false));
        for (int i = 0; i < 5000 && !server; ++i) {
            server = listener.accept();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!server)
            return false;
        server->setNonBlockMode(true);
        auto version = CMessageFactory::instance().createInstance(kServerVersion);
        version->fieldHolder<CVHolder<CStringUtf8>>("version")->set("bench");
        version->fieldHolder<CVHolder<unsigned>>("protocolVersion")->set(677);
        codec.write(*server, *version);
        for (int i = 0; i < 5000 && !model.lobby().isServerVersionReceived(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return model.lobby().isServerVersionReceived();
    }
    ~Loopback()
    {
        model.setExternalWorker(nullptr);
        CLocalConnectionSettings::instance().enableSimpleSocket = false;
    }
};

void BM_SocketToNotification(benchmark::State& state)
{
    Loopback loop;
    if (!loop.open()) {
        state.SkipWithError("no handshake");
        return;
    }
    auto push = CMessageFactory::instance().createInstance(velmora::testserver::kTestPush);
    push->fieldHolder<CVHolder<CStringUtf8>>("text")->set("news");
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const int before = loop.stamper.m_taken;
        const auto sent = Clock::now();
        loop.codec.write(*loop.server, *push);
        while (loop.stamper.m_taken == before)
            std::this_thread::yield();
        const Clock::time_point taken{Clock::duration{loop.stamper.m_takenAt.load()}};
        micros.push_back(std::chrono::duration<double, std::micro>(taken - sent).count());
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["p50_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
        state.counters["max_us"] = micros.back();
    }
}
BENCHMARK(BM_SocketToNotification)->Unit(benchmark::kMicrosecond)->Iterations(100000)->UseRealTime();

// CPU time of the whole process (the benchmark thread only sleeps) per second of an idle
// connection, and the passes the worker ran in that second.
void BM_IdleWorker(benchmark::State& state)
{
    Loopback loop;
    if (!loop.open()) {
        state.SkipWithError("no handshake");
        return;
    }
    double cpuMsPerSecond = 0;
    double passesPerSecond = 0;
    for (auto _ : state) {
        const std::uint64_t passes = loop.model.passCount();
        const std::clock_t cpu = std::clock();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        cpuMsPerSecond = (std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC / 2;
        passesPerSecond = static_cast<double>(loop.model.passCount() - passes) / 2;
    }
    state.counters["cpu_ms_per_s"] = cpuMsPerSecond;
    state.counters["passes_per_s"] = passesPerSecond;
}
BENCHMARK(BM_IdleWorker)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    velmora::testserver::registerTestMessageTypes(CMessageFactory::instance());
    return Poker::cdm::bench::runQuietBenchmarks(argc, argv);
}
