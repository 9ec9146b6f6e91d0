// The server connection on loopback: 300-byte messages through frame encode -> socket ->
// decode over plain TCP and TLS (the client distiller on both ends, driven from one thread),
// and the request/reply round trip through the whole client stack (server handle, connection,
// dispatcher) against the test server, with its 50th and 99th percentile.
#include "CTestServer.h"
#include "TestCertificates.h"
#include "TestMessageTypes.h"
#include "TlsLoopback.h"

#include "base/net/CSimpleSocket.h"
#include "cdm/bench/QuietBenchmarks.h"
#include "cdm/connection/CBaseClientDistiler.h"
#include "cdm/connection/CConnectionBase.h"
#include "cdm/connection/CDataModelStandIn.h"
#include "protocol/config/CLocalConnectionSettings.h"
#include "protocol/messages/CMessage.h"
#include "protocol/messages/CMessageFactory.h"
#include "protocol/serialization/CVHolder.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace Poker;
using namespace Poker::cdm;
using namespace velmora::testserver;
using vex::base::CStringUtf8;
using vex::base::net::CSimpleSocket;
using vex::base::net::ISocket;

namespace {

constexpr int kBatch = 256;

// A TestPush whose body is exactly 300 bytes at protocol 677.
std::shared_ptr<CMessage> message300()
{
    auto message = testFactory().createInstance(kTestPush, {}, 1);
    auto* text = message->fieldHolder<CVHolder<CStringUtf8>>("text");
    text->set("");
    const std::size_t rest = 300 - message->size(677);
    text->set(CStringUtf8(std::string(rest, 'x').c_str()));
    return message;
}

// Plain TCP: a connected client and accepted server socket, both non-blocking, Nagle off.
struct TcpPair {
    CSimpleSocket listener{false};
    std::unique_ptr<CSimpleSocket> client = std::make_unique<CSimpleSocket>(false);
    std::shared_ptr<ISocket> server;

    TcpPair()
    {
        listener.bind("127.0.0.1", 0);
        listener.listen();
        client->setNonBlockMode(true);
        client->connect("127.0.0.1", listener.localPort());
        for (int i = 0; i < 10000 && !(server && client->isConnected()); ++i) {
            if (!server)
                server = listener.accept();
            if (client->isConnecting())
                client->checkConnect();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        server->setNonBlockMode(true);
    }
};

void pump(benchmark::State& state, ISocket& from, ISocket& to)
{
    const auto message = message300();
    CRawClientDistiler out(&testFactory());
    CRawClientDistiler in(&testFactory());
    std::int64_t total = 0;
    for (auto _ : state) {
        int queued = 0;
        int received = 0;
        while (received < kBatch) {
            while (queued < kBatch && out.encode(*message) == CBaseClientDistiler::EncodeResult::Written)
                ++queued;
            out.flush(from);
            while (in.receive(to))
                ++received;
        }
        total += received;
    }
    state.SetItemsProcessed(total);
    state.SetBytesProcessed(total * 304);
}

void BM_FramesTcp(benchmark::State& state)
{
    TcpPair pair;
    pump(state, *pair.client, *pair.server);
}
BENCHMARK(BM_FramesTcp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FramesTls(benchmark::State& state)
{
    static testpki::Certificate root = testpki::makeCertificate({"Bench Root", {}, {}, -3600, 86400, true});
    static testpki::Certificate server =
        testpki::makeCertificate({"Bench Server", {"localhost"}, {"127.0.0.1"}}, &root);
    tlstest::TlsLoopback tls;
    tls.serverContext.setCertificate(server.identityPem());
    tls.clientContext.addTrustedCertificates(root.certificatePem());
    tls.listen();
    if (!tls.handshake("127.0.0.1")) {
        state.SkipWithError("handshake did not complete");
        return;
    }
    pump(state, *tls.client, *tls.server);
}
BENCHMARK(BM_FramesTls)->Unit(benchmark::kMillisecond)->UseRealTime();

// Request/reply through the client stack and the test server in echo mode.
void roundTrip(benchmark::State& state, bool secure)
{
    static CTestAuthority authority;
    static CPemPair certificate = authority.issueServerCertificate({"localhost"}, {"127.0.0.1"});
    CServerOptions options;
    options.tls = secure;
    options.certificatePem = certificate.certificate;
    options.privateKeyPem = certificate.privateKey;
    options.script = QJsonDocument::fromJson(R"({"steps": [{"handshake": true}], "echo": true})").object();
    CTestServer server;
    const auto port = server.start(options);

    CLocalConnectionSettings::instance().enableSimpleSocket = !secure;
    CDataModelStandIn model(testFactory());
    model.m_caCertificatePem = authority.certificatePem().c_str();
    int answers = 0;
    model.dispatcher().registerResponseHandler(
        kTestRequest, [&](IConnectionOwner&, CServerCB*, const std::shared_ptr<CMessage>&,
                          const std::shared_ptr<CMessage>&, const void*) { ++answers; });
    model.connectTo(CHttpEndpoint("127.0.0.1", port, "", "", false, false, secure));
    for (int i = 0; i < 100000 && !model.lobby().isServerVersionReceived(); ++i) {
        model.runPass();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto request = testFactory().createInstance(kTestRequest);
        request->fieldHolder<CVHolder<CStringUtf8>>("text")->set("ping");
        model.dispatcher().registerRequest(&model.lobby(), request, nullptr);
        model.lobby().sendOrHold(request);
        const int before = answers;
        while (answers == before)
            model.runPass();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["p50_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
    CLocalConnectionSettings::instance().enableSimpleSocket = false;
}

void BM_RoundTripTcp(benchmark::State& state)
{
    roundTrip(state, false);
}
BENCHMARK(BM_RoundTripTcp)->Unit(benchmark::kMicrosecond)->Iterations(5000);

void BM_RoundTripTls(benchmark::State& state)
{
    roundTrip(state, true);
}
BENCHMARK(BM_RoundTripTls)->Unit(benchmark::kMicrosecond)->Iterations(5000);

} // namespace

int main(int argc, char** argv)
{
    return Poker::cdm::bench::runQuietBenchmarks(argc, argv);
}
