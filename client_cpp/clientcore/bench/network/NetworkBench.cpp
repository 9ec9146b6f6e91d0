// Speed of the network services on loopback:
//   - 1,000 look-ups of cached remote images (every one a hit) through the image downloader;
//   - 100 small downloads started together through the HTTP client, until the last has finished.
// Build: configure a Release folder with -DVEX_BENCH=ON, build clientcore_network_bench, run it.

#include "../../tests/network/TestHttpServer.h"
#include "../../tests/services_events/TestDataModel.h"

#include "clientcore/network/CFileCache.h"
#include "clientcore/network/CNetworkClient.h"
#include "clientcore/network/CNetworkRequest.h"
#include "clientcore/network/CRemoteImageDownloader.h"
#include "clientcore/network/INetworkClientEvents.h"
#include "clientcore/services/notifications/CNotificationPumpBase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <fstream>
#include <vector>

namespace {

using namespace Poker::cc;

void BM_CachedImageLookups(benchmark::State& state)
{
    const int count = int(state.range(0));
    QTemporaryDir folder;
    CFileCache cache(folder.path().toStdString().c_str(), false);
    Poker::cdm::CClientDataModel model(Poker::CMessageFactory::instance(), test::manualPasses());
    CNotificationPumpBase pump(&model, false);
    CNetworkClient client;
    CRemoteImageDownloader downloader(model, pump, client, cache);
    std::vector<QUrl> urls;
    for (int i = 0; i < count; ++i) {
        urls.emplace_back(QStringLiteral("https://images.test/lobby/banner-%1.png?v=3").arg(i));
        std::ofstream(cache.filePathFor(CFileCache::imageCacheName(urls.back()), false).toStdString()) << "png";
    }
    for (auto _ : state) {
        int hits = 0;
        for (const QUrl& url : urls)
            hits += !downloader.localFileUrl(url).isEmpty();
        if (hits != count)
            state.SkipWithError("a cached image was not found");
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CachedImageLookups)->Arg(1000)->Unit(benchmark::kMicrosecond);

struct CountingReceiver : INetworkClientEvents {
    int finished = 0;
    int failed = 0;
    void onRequestFinished(CNetworkClient&, const CNetworkRequest&, bool succeeded,
                           const vex::base::CStringUtf8&) override
    {
        ++finished;
        failed += !succeeded;
    }
};

void BM_ParallelSmallDownloads(benchmark::State& state)
{
    const int count = int(state.range(0));
    Poker::cc::test::TestHttpServer server;
    server.route("/small", {200, QByteArray(2048, 'x')});
    CNetworkClient client;
    client.setReachabilitySource([] { return int(CNetworkClient::Online); });
    CountingReceiver receiver;
    int round = 0;
    for (auto _ : state) {
        const int target = receiver.finished + count;
        for (int i = 0; i < count; ++i) {
            const QByteArray url = server.url("/small?r=" + QByteArray::number(round) + "&i=" + QByteArray::number(i));
            client.executeRequest(std::make_unique<CNetworkRequest>(CNetworkRequest::Get, url.constData()), &receiver,
                                  false, false, true, false);
        }
        while (receiver.finished < target)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        ++round;
    }
    if (receiver.failed)
        state.SkipWithError("a download failed");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ParallelSmallDownloads)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
