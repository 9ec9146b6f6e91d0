// Speed of the image service:
//   - a load that the pixmap cache answers (the common case: a card or icon shown again);
//   - the SVG rendering of a 64x64 icon (cached renderings dropped each round, renderer kept).
// Build: configure a Release folder with -DVEX_BENCH=ON, build clientcore_images_bench, run it.

#include "clientcore/services/images/CImage.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

namespace {

using Poker::scl::CImage;
using vex::base::CStringUtf8;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

CStringUtf8 u8(const QString& text)
{
    return CStringUtf8(text.toUtf8().constData());
}

void BM_LoadCachedPng(benchmark::State& state)
{
    const QString path = folder().filePath("card.png");
    QImage picture(72, 96, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    picture.save(path);
    const CStringUtf8 key = u8(path);
    CImage image;
    image.load(key);
    for (auto _ : state) {
        benchmark::DoNotOptimize(image.load(key));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoadCachedPng);

void BM_RenderSvgIcon64(benchmark::State& state)
{
    const QString path = folder().filePath("icon.svg");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<circle cx="16" cy="16" r="14" fill="#2a7" stroke="#114" stroke-width="2"/>
<path d="M9 17 l5 5 l10 -12" fill="none" stroke="#fff" stroke-width="3"/></svg>)");
    file.close();
    CImage image;
    image.load(u8(path));
    const CStringUtf8 renderings = u8(path + " (");
    for (auto _ : state) {
        CImage::removeFromCache(renderings);
        CImage out;
        image.scaled(64, 64, out);
        benchmark::DoNotOptimize(out.pixmap().cacheKey());
    }
}
BENCHMARK(BM_RenderSvgIcon64);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
