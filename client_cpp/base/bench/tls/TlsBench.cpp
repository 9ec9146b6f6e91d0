// Loopback TLS: handshake time and bulk throughput of the library's own client and
// server sockets, both driven from one thread as the connection worker drives them.
#include "TestPki.h"
#include "TlsLoopback.h"

#include "base/config/CSSLInitializer.h"
#include "base/config/CSocketInitializer.h"
#include "base/net/CMemoryBuffer.h"

#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace vex::base;
using namespace vex::base::net;
using tlstest::TlsLoopback;

namespace {

struct Fixture {
    Fixture()
    {
        sockets.init();
        ssl.init();
    }
    config::CSocketInitializer sockets;
    config::CSSLInitializer ssl;
    testpki::Certificate root = testpki::makeCertificate({"Bench Root", {}, {}, -3600, 86400, true});
    testpki::Certificate server = testpki::makeCertificate({"Bench Server", {"localhost"}, {"127.0.0.1"}}, &root);

    std::unique_ptr<TlsLoopback> loopback(const char* protocol = "TLSv1_2")
    {
        auto tls = std::make_unique<TlsLoopback>(protocol, protocol);
        tls->serverContext.setCertificate(server.identityPem());
        tls->clientContext.addTrustedCertificates(root.certificatePem());
        tls->listen();
        return tls;
    }
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

void BM_TlsHandshake(benchmark::State& state)
{
    auto tls = fixture().loopback();
    for (auto _ : state) {
        if (!tls->handshake("127.0.0.1"))
            state.SkipWithError("handshake did not complete");
        tls->client->disconnect();
        tls->server.reset();
        tls->client.reset();
    }
}
BENCHMARK(BM_TlsHandshake)->Unit(benchmark::kMicrosecond);

// Moves `size` bytes from one socket to the other through memory buffers.
void transfer(ISocket& from, ISocket& to, const std::vector<std::uint8_t>& block, std::size_t size,
              CMemoryBuffer& out, CMemoryBuffer& in)
{
    std::size_t queued = 0;
    std::size_t received = 0;
    while (received < size) {
        if (queued < size && out.unreadSize() < block.size()) {
            out.compact();
            const std::size_t chunk = std::min(block.size(), size - queued);
            out.append(block.data(), chunk);
            queued += chunk;
        }
        if (!out.isEmpty())
            from.send(out);
        if (to.receive(in) > 0) {
            received += in.unreadSize();
            in.consume(in.unreadSize());
            in.compact();
        }
    }
}

void setNoDelay(ISocket& socket, bool on)
{
    const int value = on ? 1 : 0;
    ::setsockopt(static_cast<int>(socket.handle()), IPPROTO_TCP, TCP_NODELAY, &value, sizeof(value));
}

// Argument 1 switches Nagle's algorithm off on both sockets (the library leaves it on).
void runThroughput(benchmark::State& state, ISocket& from, ISocket& to)
{
    setNoDelay(from, state.range(1) != 0);
    setNoDelay(to, state.range(1) != 0);
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    const std::vector<std::uint8_t> block(64 * 1024, 0x5A);
    CMemoryBuffer out;
    CMemoryBuffer in;
    for (auto _ : state)
        transfer(from, to, block, size, out, in);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_TlsThroughput(benchmark::State& state)
{
    auto tls = fixture().loopback();
    if (!tls->handshake("127.0.0.1")) {
        state.SkipWithError("handshake did not complete");
        return;
    }
    runThroughput(state, *tls->client, *tls->server);
}
BENCHMARK(BM_TlsThroughput)->ArgsProduct({{1 << 20, 16 << 20}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_PlainThroughput(benchmark::State& state)
{
    fixture();
    CSimpleSocket listener(false);
    listener.setNonBlockMode(true);
    listener.bind("127.0.0.1", 0);
    listener.listen();
    CSimpleSocket client(false);
    client.setNonBlockMode(true);
    client.connect("127.0.0.1", listener.localPort());
    std::shared_ptr<ISocket> server;
    while (!server || !client.checkConnect())
        if (!server)
            server = listener.accept();
    runThroughput(state, client, *server);
}
BENCHMARK(BM_PlainThroughput)->ArgsProduct({{16 << 20}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
